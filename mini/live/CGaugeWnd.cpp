/*
 * Builds the two styles that turn the shared dial into the engine-speed dial and the AFR dial, and
 * works out where their readout, caption and scale labels go. MakeStyle binds the placement
 * functions into a style with the dial kind fixed. Each style is built on its first request, and
 * the same object is returned from then on.
 */
#include "mini/live/CGaugeWnd.h"

#include <algorithm>

#include "common/gauges/BarMeter.h"
#include "platform/NumberText.h"

namespace mini::dial {

using common::gauges::Trunc;

namespace {

// The box inset by 3 and the readout box's top.
struct Inner {
  float x, y, w, h, boxTop;
};
Inner InnerOf(const DialBox& b) {
  Inner r{b.x + 3, b.y + 3, b.w - 6, b.h - 6, 0};
  // The readout box starts about 56 percent down the inset box: with b.y = 0 and b.h = 186, r.y is
  // 3, r.h is 180 and boxTop is 103.
  r.boxTop = r.y + r.h / 1.8f;
  return r;
}

DialText CellText(QPointF at, double height, const char* face) {
  DialText t;
  t.at = at;
  t.size = height;
  t.centred = false;
  t.face = face;
  t.weight = 700;
  return t;
}

common::gauges::DialStyle MakeStyle(bool afr) {
  common::gauges::DialStyle st;
  st.faceShrink = 3.94f;
  st.faceOverOuter = true;
  st.readoutBox = true;
  st.labelInset = afr ? 22 : 18;
  if (afr) {
    st.faceTop = QColor(120, 120, 0);
    st.faceBottom = QColor(0, 50, 0);
    st.alarmBackdrop = true;
    st.rampTicks = true;
    st.rampFrom = platform::RGB(100, 255, 255);
    st.rampTo = platform::RGB(0, 255, 100);
    st.majorWidth = 2;
    // The engine-speed branch sets no readoutText and keeps the default of DialStyle.
    st.readoutText = [](float v) { return platform::QFormat("%.1f", static_cast<double>(v)); };
    st.readout = [](const DialBox& b, int n) { return ReadoutPlace(b, n, true); };
    st.caption = [](const DialBox& b, int n) { return CaptionPlace(b, n, true); };
    st.label = [](const DialBox& b, const DialScale& s, float d, int n) {
      return LabelPlace(b, s, d, n, true);
    };
  } else {
    st.faceTop = QColor(4, 26, 67);
    st.faceBottom = QColor(173, 66, 66);
    st.readout = [](const DialBox& b, int n) { return ReadoutPlace(b, n, false); };
    st.caption = [](const DialBox& b, int n) { return CaptionPlace(b, n, false); };
    st.label = [](const DialBox& b, const DialScale& s, float d, int n) {
      return LabelPlace(b, s, d, n, false);
    };
  }
  return st;
}

}  // namespace

DialText ReadoutPlace(const DialBox& b, int n, bool afr) {
  static constexpr float kRpm[5] = {100, 90, 80, 70, 60}, kAfr[5] = {112, 100, 87, 80, 70};
  const Inner r = InnerOf(b);
  // Lengths below 1 use the first entry and lengths above 5 the last. The entries shrink as the
  // text grows, so longer readouts start further left. For the engine-speed dial with n = 4, r.h =
  // 180 and b.s = 1, k is 70 and q is 57.6, so x is b.cx + 12.4, plus 6 from the next step.
  const int index = n < 1 ? 0 : n > 5 ? 4 : n - 1;
  const float k = (afr ? kAfr : kRpm)[index];
  const float q = r.h / 2 - 0.18f * r.h;
  float x = b.cx - (q - k * b.s);
  if (!afr) x += r.h / 30;
  const float y = afr ? r.boxTop + b.s - 2 : r.boxTop;
  return CellText(QPointF(x, y), Trunc(r.h / 6.4), "Times New Roman");
}

DialText CaptionPlace(const DialBox& b, int n, bool afr) {
  const Inner r = InnerOf(b);
  // The AFR caption moves left by 3 per character, so 12 characters start 36 left of b.cx; the
  // other dial ignores the length.
  const float x = afr ? b.cx - 3.0f * n : b.cx - r.h / 6;
  DialText t = CellText(QPointF(x, r.boxTop - 40 * b.s), afr ? 12 : Trunc(r.h / 12), "Arial");
  return t;
}

DialText LabelPlace(const DialBox& b, const DialScale& s, float degrees, int n, bool afr) {
  const QPointF p = common::gauges::PolarPoint(b.cx, b.cy, s.labelRadius, degrees);
  // The shift centres nothing exactly; it depends on whether there is one character or more. With
  // s.wi = 220, one character moves left by 4, longer labels by 8.8 on the AFR dial and 11 on the
  // other.
  const float dx = n == 1 ? s.wi / 55 : afr ? s.wi / 25 : s.wi / 20;
  return CellText(QPointF(p.x() - dx, p.y() - s.hi / 22), Trunc(s.hi / 9), "Times New Roman");
}

const common::gauges::DialStyle& RpmStyle() {
  static const common::gauges::DialStyle style = MakeStyle(false);
  return style;
}

const common::gauges::DialStyle& AfrStyle() {
  static const common::gauges::DialStyle style = MakeStyle(true);
  return style;
}

}  // namespace mini::dial
