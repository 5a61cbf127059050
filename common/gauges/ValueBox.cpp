/*
 * Lays out and paints a captioned value with a bar, all sized from the rectangle's height and
 * width. Arrange computes every position from the current fields without painting, and Draw paints
 * that layout. Since Draw replaces the caption in Text, Shown has to be called while Text still
 * holds the caption, or its state would carry the value text instead.
 */
#include "common/gauges/ValueBox.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"
#include "common/gauges/BarMeter.h"
#include "common/gauges/PaintHelpers.h"

namespace common::gauges {

using platform::COLORREF;
using platform::RGB;

QString ValueBox::ValueText(double value, bool twoDecimals) {
  if (!twoDecimals) return platform::QFormat("%.0f", value);
  return platform::CutTwoDecimals(value, platform::Cut::Fixed);
}

ValueBox::Layout ValueBox::Arrange(int left, int top, int right, int bottom) const {
  Layout l{};
  l.left = left;
  l.top = top;
  l.right = right;
  l.bottom = bottom;
  const int L = left + 2, T = top + 2, R = right - 2, B = bottom - 2;
  const int H = B - T;

  // In a box 104 wide the bar has 100 pixels, so a Value of 50 with a FullScale of 100 fills 50 of
  // them. A reach of 0 leaves the bar empty instead of dividing by zero, and values outside the
  // scale stop at the bar's ends.
  const double reach = FullScale * ScaleDivisor;
  double fill = reach != 0 ? (R - L) * Value / reach : 0.0;
  if (!(fill > 0)) fill = 0;  // also a value that is not a number
  if (fill > R - L) fill = R - L;
  l.barLeft = L;
  l.barTop = T + H / 3;
  l.barRight = Trunc(L + fill);
  l.barBottom = B;

  l.captionHeight = Trunc(H / 1.5);
  l.valueHeight = Trunc(H / 0.7);
  l.captionX = L + (R - L) / 18 - 2;
  l.captionY = T + H / 30 - H / 6;

  const int x0 = Trunc(L + (R - L) / 2.5);
  l.valueY = T + H / 10 - H / 12;
  l.valueText = ValueText(Value, TwoDecimals != 0);
  const int n = static_cast<int>(l.valueText.size());
  if (TwoDecimals == 0) {
    // Each character short of four moves the start right by a quarter of H, which keeps the last
    // digits roughly in place: at H = 40, "7" starts 30 pixels right of "1234".
    l.valueX = x0 + 2 + (4 - n) * (H / 4) - Trunc(H / 2.2);
  } else {
    // Longer texts start further left: at H = 40, "1.25" starts 10 pixels before x0 and "12.34" 24
    // before it.
    const int a = n == 4 ? H / 7 : (n == 5 ? Trunc(H / 4.6) : Trunc(H / 4.5));
    l.valueX = x0 - (n - 2) * a;
  }

  const int s = H / 8;
  l.patchLeft = R - s;
  l.patchTop = T;
  l.patchRight = R;
  l.patchBottom = T + s;
  return l;
}

void ValueBox::Draw(QPainter& p, int left, int top, int right, int bottom) {
  // Taken before any drawing, as the caller passes the text colour in through the pen.
  const COLORREF textColour = platform::FromQColor(p.pen().color());
  const Layout l = Arrange(left, top, right, bottom);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  platform::DrawRectangle(p, l.left, l.top, l.right, l.bottom, RGB(255, 255, 255), RGB(0, 0, 0));
  platform::DrawRectangle(p, l.barLeft, l.barTop, l.barRight, l.barBottom, Colour, Colour);

  p.setRenderHint(QPainter::TextAntialiasing, true);
  // Caption and value each have room up to the box's inner right edge.
  platform::ReportFixedText(Text, CordiaFont(l.captionHeight, 400), l.right - 2 - l.captionX);
  platform::ReportFixedText(l.valueText, CordiaFont(l.valueHeight, 700), l.right - 2 - l.valueX);
  CordiaText(p, l.captionX, l.captionY, l.captionHeight, 400, Text, textColour);
  Text = l.valueText;
  CordiaText(p, l.valueX, l.valueY, l.valueHeight, 700, Text, textColour);

  platform::DrawRectangle(p, l.patchLeft, l.patchTop, l.patchRight, l.patchBottom, RGB(0, 0, 0),
                          Colour);
  p.restore();
}

// With Value in the face key, any new value repaints the whole rectangle.
ShownState ValueBox::Shown(int left, int top, int right, int bottom) const {
  // No part of the box is drawn apart: everything is its face.
  return {InstrumentArea(left, top, right, bottom),
          {{static_cast<double>(TwoDecimals), ScaleDivisor, Value, FullScale, static_cast<double>(Colour)}, Text}};
}

}  // namespace common::gauges
