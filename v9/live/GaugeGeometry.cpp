#include "v9/live/GaugeGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"

namespace v9::gauge {

DialBox FitDial(int left, int top, int right, int bottom) {
  const int W = right - left, H = bottom - top;
  DialBox b{};
  b.s = static_cast<float>(std::min(W, H)) / 200.0f;
  if (b.s == 0) b.s = 1;
  int w, h;
  if (H > W) {
    w = W - 2;
    h = W;
  } else if (W > H) {
    w = H;
    h = H - 2;
  } else {
    w = W - 2;
    h = H - 2;
  }
  w = std::max(w, 10);
  h = std::max(h, 10);
  b.x = static_cast<float>(left);
  b.y = static_cast<float>(top);
  b.w = static_cast<float>(w);
  b.h = static_cast<float>(h);
  b.cx = b.x + b.w / 2;
  b.cy = b.y + b.h / 2;
  return b;
}

QPointF PolarPoint(double cx, double cy, double radius, double degrees) {
  const double a = degrees * (8.0 * std::atan(1.0)) / 360.0;
  return QPointF(cx + radius * std::cos(a), cy + radius * std::sin(a));
}

std::vector<float> TickAngles(int count, float start, float step) {
  std::vector<float> angles;
  angles.reserve(static_cast<size_t>(std::max(count, 0)));
  float a = start;
  for (int i = 0; i < count; ++i) {
    angles.push_back(a);
    a += step;
  }
  return angles;
}

float SpeedDialNeedleAngle(float value, float scaleStart, float labelDivisor, float scaleEnd) {
  const float m = scaleStart * labelDivisor;
  const float span = scaleEnd - m;
  if (!(span > 0)) return 90.0f;
  float v = value - m;
  if (!(v > 0)) v = 0;  // also a value that is not a number
  if (v > span) v = span;
  return 90.0f + 270.0f * v / span;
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
  if (!(v > 0)) v = 0;
  if (v > span) v = span;
  if (!(span > 0)) return 180.0f;
  return 180.0f + 270.0f * v / span;
}

platform::COLORREF BlendColour(int t, platform::COLORREF from, platform::COLORREF to) {
  const int p = (t * 100) / 50;
  const int fr = platform::GetRValue(from), fg = platform::GetGValue(from),
            fb = platform::GetBValue(from);
  const int dr = ((platform::GetRValue(to) - fr) * p) / 100;
  const int dg = ((platform::GetGValue(to) - fg) * p) / 100;
  const int db = ((platform::GetBValue(to) - fb) * p) / 100;
  // Packed with carries, as one 32-bit integer.
  const std::uint32_t v = static_cast<std::uint32_t>(((fr + dr) * 256 + fg + dg) * 256 + fb + db);
  return platform::RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

QString FormatWholeNumber(float v) {
  if (v == 0) return QStringLiteral("0");
  const QString text = platform::QFormat("%f", static_cast<double>(v));
  const int point = text.indexOf(QLatin1Char('.'));
  return point < 0 ? text : text.left(point);
}

ReadoutPlace PlaceReadout(const DialBox& b, int n, bool afrDial) {
  const float hi = b.h - 6;
  const float k = n <= 1 ? 118 : n == 2 ? 112 : n == 3 ? 106 : n == 4 ? 100 : 92;
  const float yR = (b.y + 3) + hi / 1.8f;
  ReadoutPlace r{};
  r.valueSize = hi / 10;
  r.valueX = b.cx - (hi / 2 - 0.18f * hi) + b.s * k + hi / 30;
  r.valueY = yR - hi / 100;
  r.captionSize = hi / 18;
  r.captionX = afrDial ? b.cx - hi / 8 + hi / 6 : b.cx;
  r.captionY = yR - 40 * b.s;
  return r;
}

SpeedScale SpeedDialScale(const DialBox& b, bool afrDial) {
  SpeedScale s{};
  s.inset = 3;
  s.wi = b.w - 6;
  s.hi = b.h - 6;
  s.radius = s.wi / 2 - 0.03f * s.wi;
  s.majorInner = s.radius - s.wi / 20;
  s.minorInner = s.radius - s.wi / 50;
  s.labelRadius = s.radius - (afrDial ? 22 : 20) * b.s;
  s.labelSize = afrDial ? s.hi / 12 : s.hi / 13;
  return s;
}

QPointF SpeedLabelPoint(const DialBox& b, const SpeedScale& s, float degrees, int labelLength,
                        bool afrDial) {
  const QPointF p = PolarPoint(b.cx, b.cy, s.labelRadius, degrees);
  if (afrDial && labelLength == 1) return QPointF(p.x() - s.wi / 55, p.y() - s.hi / 22);
  return QPointF(p.x(), p.y() - s.hi / 14);
}

ManualScale ManualDialScale(const DialBox& b) {
  ManualScale s{};
  s.wi = b.w - 2;
  s.hi = b.h - 2;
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
