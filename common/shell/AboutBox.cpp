/*
 * Fixes the dialog's size, places the picture and a default OK button that accepts the dialog, and
 * passes each paint event to the program's callback.
 */
#include "common/shell/AboutBox.h"

#include <QPainter>
#include <QPushButton>

namespace common::shell {

AboutBox::AboutBox(const AboutLayout& layout, const gauges::PictureLook& look, Painter paint, QWidget* parent)
    : QDialog(parent), paint_(std::move(paint)) {
  setWindowTitle(layout.title);
  setFixedSize(layout.size);
  Picture = new gauges::ProgramPicture(look, this);
  Picture->setGeometry(layout.picture);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setGeometry(layout.okButton);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Calling an empty std::function throws, so a box without a painter draws no lines.
  if (paint_) paint_(p, *this);
}

}  // namespace common::shell
