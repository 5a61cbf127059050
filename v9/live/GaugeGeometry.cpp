/*
 * Works out where the texts and needles of the dials go, as plain arithmetic on a fitted DialBox
 * without any painting. The engine-speed and AFR dials receive these placements as callbacks in a
 * DialStyle, while the manual dial's functions are called directly.
 */
#include "v9/live/GaugeGeometry.h"

#include <cmath>

#include "platform/NumberText.h"

namespace v9::gauge {

DialText ReadoutPlace(const DialBox& b, int n) {
  const float hi = b.h - 6;
  // Longer texts get a smaller shift and so start further left. For hi = 300, s = 1 and three
  // characters, x is cx - 96 + 106 + 10 = cx + 20.
  const float k = n <= 1 ? 118 : n == 2 ? 112 : n == 3 ? 106 : n == 4 ? 100 : 92;
  const float yR = (b.y + 3) + hi / 1.8f;
  DialText t;
  t.size = hi / 10;
  t.at = QPointF(b.cx - (hi / 2 - 0.18f * hi) + b.s * k + hi / 30, yR - hi / 100);
  return t;
}

DialText CaptionPlace(const DialBox& b, bool afrDial) {
  const float hi = b.h - 6;
  const float yR = (b.y + 3) + hi / 1.8f;
  DialText t;
  t.size = hi / 18;
  // The AFR caption stands hi / 24 right of the centre, 12.5 pixels for hi = 300.
  t.at = QPointF(afrDial ? b.cx - hi / 8 + hi / 6 : b.cx, yR - 40 * b.s);
  return t;
}

DialText LabelPlace(const DialBox& b, const DialScale& s, float degrees, int labelLength,
                    bool afrDial) {
  const QPointF p = PolarPoint(b.cx, b.cy, s.labelRadius, degrees);
  DialText t;
  t.size = afrDial ? s.hi / 12 : s.hi / 13;
  // Single-character AFR labels get their own small shift to the left and sit lower than the
  // others.
  if (afrDial && labelLength == 1)
    t.at = QPointF(p.x() - s.wi / 55, p.y() - s.hi / 22);
  else
    t.at = QPointF(p.x(), p.y() - s.hi / 14);
  return t;
}

namespace {

// The callbacks have no parameter for the kind of dial, so each lambda fixes the flag. The
// engine-speed style leaves the ramp and readoutText at their defaults.
common::gauges::DialStyle MakeStyle(bool afr) {
  common::gauges::DialStyle st;
  st.labelInset = afr ? 22 : 20;
  if (afr) {
    st.rampTicks = true;
    st.rampFrom = platform::RGB(100, 255, 255);
    st.rampTo = platform::RGB(0, 255, 100);
    st.majorWidth = 2;
    st.readoutText = [](float v) { return platform::QFormat("%.1f", static_cast<double>(v)); };
    st.caption = [](const DialBox& b, int) { return CaptionPlace(b, true); };
    st.label = [](const DialBox& b, const DialScale& s, float d, int n) {
      return LabelPlace(b, s, d, n, true);
    };
  } else {
    st.caption = [](const DialBox& b, int) { return CaptionPlace(b, false); };
    st.label = [](const DialBox& b, const DialScale& s, float d, int n) {
      return LabelPlace(b, s, d, n, false);
    };
  }
  st.readout = &ReadoutPlace;
  return st;
}

}  // namespace

const common::gauges::DialStyle& RpmDialStyle() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const common::gauges::DialStyle style = MakeStyle(false);
  return style;
}

const common::gauges::DialStyle& AfrDialStyle() {
  static const common::gauges::DialStyle style = MakeStyle(true);
  return style;
}

float ManualNeedleAngle(float value, int offsetMode, float span) {
  float v;
  switch (offsetMode) {
    case 0:
    case 1: v = value + 5; break;
    case 2: v = value + 50; break;
    case 3: v = value + 30; break;
    default: v = 0; break;
  }
  // Written as a negation so that NaN also ends at 0.
  if (!(v > 0)) v = 0;
  if (v > span) v = span;
  // Guards the division below. For mode 2, a value of 20 and a span of 150, v is 70 and the angle
  // 180 + 126 = 306.
  if (!(span > 0)) return 180.0f;
  return 180.0f + 270.0f * v / span;
}

ManualScale ManualDialScale(const DialBox& b) {
  ManualScale s{};
  s.wi = b.w - 2;
  s.hi = b.h - 2;
  // For a box 202 wide, wi is 200, the radius about 84.9 and the inner tick end about 74.9.
  s.radius = s.wi / 2.2f - 0.03f * s.wi;
  s.tickInner = s.radius - s.wi / 20;
  s.labelRadius = s.radius - 20 * b.s;
  return s;
}

QPoint ManualLabelPoint(const DialBox& b, const ManualScale& s, float degrees, int labelLength) {
  const QPointF p = PolarPoint(b.cx, b.cy, s.labelRadius, degrees);
  const double x = labelLength == 1 ? p.x() - s.wi / 55 : p.x() - s.wi / 30;
  return QPoint(Trunc(x), Trunc(p.y() - s.hi / 22));
}

}  // namespace v9::gauge
