#pragma once
// Small instruments that the trim pages draw into their own painter: a
// round dial with a scale and a needle, and a vertical bar meter. They are
// plain value holders with a Draw, like the value box.
#include <QString>

#include "platform/Gdi.h"

class QPainter;

namespace v9 {

struct TrimDial {
  QString Caption;
  double ScaleStart = 0;
  double ScaleEnd = 1;
  int Divisions = 10;
  // Every label is its scale value divided by this.
  double LabelDivisor = 1.0;
  double Value = 0;
  platform::COLORREF Face = platform::RGB(40, 40, 40);

  // The needle's angle in degrees (0 pointing right, counter-clockwise):
  // 225 at the scale's start to -45 at its end, kept on the scale.
  double NeedleAngle() const;
  void Draw(QPainter& p, int left, int top, int right, int bottom) const;
};

struct TrimBar {
  QString Caption;
  double FullScale = 1;
  double Value = 0;
  platform::COLORREF Colour = platform::RGB(255, 0, 0);
  int Decimals = 2;

  // The filled share of the bar, 0..1.
  double Fill() const;
  void Draw(QPainter& p, int left, int top, int right, int bottom) const;
};

}  // namespace v9
