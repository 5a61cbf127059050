#pragma once
// A program's information box: a fixed-size dialog with OK at the bottom
// right and the program's picture; the program draws its own lines.
#include <QDialog>
#include <QRect>
#include <functional>

#include "common/gauges/ProgramPicture.h"

class QPainter;

namespace common::shell {

struct AboutLayout {
  QString title;
  QSize size;
  QRect okButton;
  QRect picture;  // where the program's picture stands
};

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  using Painter = std::function<void(QPainter&, QWidget&)>;
  AboutBox(const AboutLayout& layout, const gauges::PictureLook& look, Painter paint, QWidget* parent = nullptr);

  gauges::ProgramPicture* Picture = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Painter paint_;
};

}  // namespace common::shell
