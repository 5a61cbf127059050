#include "common/shell/AboutBox.h"

#include <QPainter>
#include <QPushButton>

namespace common::shell {

AboutBox::AboutBox(const AboutLayout& layout, Painter paint, QWidget* parent)
    : QDialog(parent), paint_(std::move(paint)) {
  setWindowTitle(layout.title);
  setFixedSize(layout.size);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setGeometry(layout.okButton);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (paint_) paint_(p, *this);
}

}  // namespace common::shell
