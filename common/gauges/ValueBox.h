#pragma once
// The value box: a short wide black box with a caption, a large value and
// a horizontal bar in the value's colour. It is never a window of its own:
// the owner keeps it as a member, sets every field before each paint and
// has it draw into the owner's painter. After Draw, Text holds the value
// text, so the owner sets the caption again before the next Draw.
#include <QString>

#include "common/gauges/ShownState.h"
#include "platform/Gdi.h"

class QPainter;

namespace common::gauges {

class ValueBox {
 public:
  // 0: the value as a whole number ("%.0f"); otherwise with exactly two
  // decimals, cut.
  int TwoDecimals = 0;
  // Divides the full scale's reach (the owners set 1.0).
  double ScaleDivisor = 1.0;
  double Value = 0;
  // The value at which the bar fills the whole width.
  double FullScale = 0;
  // On entry to Draw the caption; afterwards the value text.
  QString Text;
  // Colour of the bar and of the corner patch.
  platform::COLORREF Colour = 0;

  // Where everything of one Draw goes, for a rectangle (right and bottom
  // exclusive) and the current fields.
  struct Layout {
    int left, top, right, bottom;          // the framed box
    int barLeft, barTop, barRight, barBottom;  // the bar (empty when right <= left)
    int captionX, captionY, captionHeight;
    int valueX, valueY, valueHeight;
    int patchLeft, patchTop, patchRight, patchBottom;
    QString valueText;
  };
  Layout Arrange(int left, int top, int right, int bottom) const;

  // The value as the box shows it: "%.0f", or "%f" cut after the second
  // decimal (-0.004 gives "-0.00").
  static QString ValueText(double value, bool twoDecimals);

  // Paints the box into the rectangle; the text colour is the painter's
  // current pen colour (the owners set white). Leaves the value text in
  // Text.
  void Draw(QPainter& painter, int left, int top, int right, int bottom);
  // What a draw into the rectangle shows.
  ShownState Shown(int left, int top, int right, int bottom) const;
};

}  // namespace common::gauges
