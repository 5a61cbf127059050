#pragma once
// The program's picture, drawn here rather than loaded: a rev-counter dial
// with its red zone, the program's name and a line under it, on a gradient
// in the program's colours. It fills whatever rectangle it is given, from
// the main form's strip to the About box's and the firmware dialog's
// picture.
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

namespace common::gauges {

struct PictureLook {
  QString name;          // the program's name, the picture's title
  QString subtitle;      // the smaller line under it
  QColor top, bottom;    // the gradient from the top left to the bottom right
  QColor text;           // the name, the subtitle and the dial's scale
  QColor accent;         // the needle, the red zone and the underline
};

void PaintProgramPicture(QPainter& p, const QRect& area, const PictureLook& look);

// A child window that shows the picture over its whole client area.
class ProgramPicture : public QWidget {
  Q_OBJECT
 public:
  ProgramPicture(const PictureLook& look, QWidget* parent);
  const PictureLook& Look() const { return look_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  PictureLook look_;
};

}  // namespace common::gauges
