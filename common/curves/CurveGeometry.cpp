/*
 * Maps curve points to client pixels and back, and works out from those numbers what a grab, a
 * drag, the labels and the live marker come to. Painting limits a point first and then maps it;
 * dragging maps the pixel first and then limits the point. No state is kept, so both directions
 * agree only when given the same scale and plot.
 */
#include "common/curves/CurveGeometry.h"

#include "platform/NumberText.h"

namespace common::curves {

namespace {

// A value kept inside lo..hi; a value that is no number stands at lo.
double Within(double v, double lo, double hi) {
  // The negated test also catches NaN, which fails every comparison; with v < lo it would pass
  // through to the int casts in PointToPixel, which are undefined for it.
  if (!(v >= lo)) return lo;
  return v > hi ? hi : v;
}

}  // namespace

PixelPoint PointToPixel(const CurveScale& scale, const PlotArea& plot, const Point& point) {
  // A point read from a file can lie anywhere: it is drawn on the plot's
  // edge, as a drag would have left it.
  const double px = Within(point.x, scale.XMin, scale.XMax());
  const double py = Within(point.y, 0.0, scale.YMax);
  // With 600 to 16000 rpm and right at 800 the plot is 760 wide, so 8300 rpm lands at 7700 * 760 /
  // 15400 + 40 = 420.
  const double x = (px - scale.XMin) * plot.PlotWidth() / scale.XSpan + 40.0;
  const double y = plot.bottom - plot.PlotHeight() * py / scale.YMax;
  return {static_cast<int>(x), static_cast<int>(y)};
}

Point PixelToPoint(const CurveScale& scale, const PlotArea& plot, int x, int y) {
  // Integer products, the division in float.
  const float value = static_cast<float>((plot.bottom - y) * static_cast<int>(scale.YMax)) /
                      plot.PlotHeight();
  const float across =
      static_cast<float>((x - 40) * static_cast<int>(scale.XSpan)) / plot.PlotWidth() +
      static_cast<float>(scale.XMin);
  return {static_cast<double>(across), static_cast<double>(value)};
}

int HitHandle(const PixelPoint* pixels, int count, int x, int y) {
  int hit = -1;
  for (int i = 0; i < count; ++i) {
    const PixelPoint& p = pixels[i];
    // The ranges are half-open: a point at x 100 holds 90 to 109. The search goes on after a hit,
    // so of overlapping handles the one painted last is taken.
    if (x >= p.x - 10 && x < p.x + 10 && y >= p.y - 10 && y < p.y + 10) hit = i;
  }
  return hit;
}

bool DraggedPoint(const CurveScale& scale, const PlotArea& plot, int index, int count, double prevX,
                  double nextX, int x, int y, Point& out) {
  if (index < 0 || index >= count || !plot.Usable()) return false;
  Point p = PixelToPoint(scale, plot, x, y);
  if (p.y > scale.YMax) p.y = scale.YMax;
  if (p.y < 0) p.y = 0;
  if (p.x > scale.XMax()) p.x = scale.XMax();
  if (p.x < scale.XMin) p.x = scale.XMin;
  // End points skip this step because callers pass 0 for a neighbour that does not exist. Equal x
  // values are allowed, so a point can stop exactly on its neighbour's x.
  if (index > 0 && index < count - 1) {
    if (prevX > p.x)
      p.x = prevX;
    else if (p.x > nextX)
      p.x = nextX;
  }
  if (index == 0) p.x = scale.XMin;
  // In a curve of one point both pins apply and this one, the scale's end, wins.
  if (index == count - 1) p.x = scale.XMax();
  out = p;
  return true;
}

QString DragLabel(const CurveScale& scale, const PlotArea& plot, const PixelPoint& pixel) {
  const float h = plot.PlotHeight(), w = plot.PlotWidth();
  if (h <= 0 || w <= 0) return {};
  const float across =
      static_cast<float>((pixel.x - 40) * static_cast<int>(scale.XSpan)) / w +
      static_cast<float>(scale.XMin);
  // With h 400, pixel y 20 gives share 1 and pixel y 320 gives (400 - 300) / 400 = 0.25.
  const float share = (h - static_cast<float>(pixel.y - 20)) / h;
  const float value = share * scale.LabelScale + scale.LabelOffset;
  return platform::QFormat("%.2f, %.0f", static_cast<double>(value), static_cast<double>(across));
}

PixelPoint DragLabelPosition(int index, const PixelPoint& pixel) {
  const int dx = index == 0 ? 5 : (index == 14 ? -80 : -35);
  return {pixel.x + dx, pixel.y - 20};
}

float KeepOnScale(const CurveScale& scale, float liveX) {
  float v = liveX;
  if (!(v >= static_cast<float>(scale.XMin))) v = static_cast<float>(scale.XMin);
  if (v > scale.XMax()) v = static_cast<float>(scale.XMax());
  return v;
}

int LiveMarkerX(const CurveScale& scale, const PlotArea& plot, float liveX) {
  const float v = KeepOnScale(scale, liveX);
  const float offset = static_cast<float>(plot.right - plot.left) *
                       (v - static_cast<float>(scale.XMin)) / static_cast<float>(scale.XSpan);
  const int x = 40 + static_cast<int>(offset);
  // A plot whose right edge is below 40 gives a negative offset; the marker then stays on the
  // value axis.
  return x < 40 ? 40 : x;
}

int LiveMarkerY(const CurveScale& scale, const PlotArea& plot, float liveValue) {
  return static_cast<int>(static_cast<float>(plot.bottom) -
                          liveValue * plot.PlotHeight() / static_cast<float>(scale.YMax));
}

LiveValueBox LiveValueBoxAt(int x, int y) {
  // Above the cross-hair the box starts at y - 40, so from y 41 on it still begins inside the
  // client area.
  if (y > 40) return {x - 40, y - 40, x + 40, y - 10, x - 38, y - 62};
  return {x - 40, y + 10, x + 40, y + 40, x - 38, y - 12};
}

}  // namespace common::curves
