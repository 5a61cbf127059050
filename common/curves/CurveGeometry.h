#pragma once
// The arithmetic of a curve editor, without a window: the plot rectangle,
// the mapping between curve points and pixels, the handle hit test, the
// drag rules, the drag label and the live marker positions. A curve is a
// short run of (x, value) points in rising x; the editor drags them with
// the mouse.
#include <QString>

namespace common::curves {

// The most points an editor shows.
inline constexpr int kMaxPoints = 16;

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

// The scales of one editor: x from XMin to XMin + XSpan across the plot,
// the value from 0 to YMax from the bottom up. The drag label shows the
// value as share x LabelScale + LabelOffset, where share runs from 0 at
// the bottom to 1 at the top.
struct CurveScale {
  double XMin;
  double XSpan;
  double YMax;
  float LabelScale;
  float LabelOffset;
  double XMax() const { return XMin + XSpan; }
};

// The engine speeds an rpm curve's editor keeps its points between: its
// first point stands on the low end and its last on the high end.
inline constexpr double kCurveRpmLow = 600.0, kCurveRpmHigh = 16000.0;

// The scale of an rpm curve editor: those speeds across, the value 0..yMax
// up, labelled by `labelScale` and `labelOffset`.
constexpr CurveScale RpmCurveScale(double yMax, float labelScale, float labelOffset) {
  return {kCurveRpmLow, kCurveRpmHigh - kCurveRpmLow, yMax, labelScale, labelOffset};
}

// The plot area of a client area: left 40, top 20, right width - 40,
// bottom height - 25; the plot's width and height are counted from the
// pixel 40 and 20.
struct PlotArea {
  int left = 40, top = 20, right = 0, bottom = 0;
  float PlotWidth() const { return static_cast<float>(right - 40); }
  float PlotHeight() const { return static_cast<float>(bottom - 20); }
  // A client too small for a plot takes no edits.
  bool Usable() const { return right - 40 > 0 && bottom - 20 > 0; }
  static PlotArea OfClient(int width, int height) { return {40, 20, width - 40, height - 25}; }
};

struct PixelPoint {
  int x = 0, y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// A curve point at its pixel; a point outside the scale (or no number)
// stands on the plot's edge.
PixelPoint PointToPixel(const CurveScale& scale, const PlotArea& plot, const Point& point);
// A pixel as a curve point, not yet limited; the plot must be usable.
Point PixelToPoint(const CurveScale& scale, const PlotArea& plot, int x, int y);

// The index of the handle (a 20 x 20 square around each point) that holds
// the pixel: the highest such index, or -1 when none does.
int HitHandle(const PixelPoint* pixels, int count, int x, int y);

// Where a drag to the pixel puts point `index` of a curve of `count`
// points whose neighbours stand at prevX and nextX: the value limited to
// the scale, x limited to it; an inner point (1 .. count - 2) is kept
// between its neighbours, the first point pinned to the scale's start and
// the last to its end. False (and `out` untouched) for an index outside
// the curve or a plot too small to map pixels.
bool DraggedPoint(const CurveScale& scale, const PlotArea& plot, int index, int count, double prevX,
                  double nextX, int x, int y, Point& out);

// The drag of point `index` of a program's curve of `count` points, each
// holding its x in member `xOf` and its value in `yOf`: the point moves as
// DraggedPoint says; nothing moves for an index outside the curve or a
// plot too small to map pixels.
template <class P>
void DragCurvePointTo(P* curve, int count, double P::*xOf, double P::*yOf, int index, const CurveScale& scale,
                      const PlotArea& plot, int x, int y) {
  if (index < 0 || index >= count) return;
  const double prevX = index > 0 ? curve[index - 1].*xOf : 0;
  const double nextX = index + 1 < count ? curve[index + 1].*xOf : 0;
  Point moved;
  if (!DraggedPoint(scale, plot, index, count, prevX, nextX, x, y, moved)) return;
  curve[index].*xOf = moved.x;
  curve[index].*yOf = moved.y;
}

// The label of the dragged point: the value and x worked out from its pixel
// ("%.2f, %.0f"); empty for a plot with no room.
QString DragLabel(const CurveScale& scale, const PlotArea& plot, const PixelPoint& pixel);
// Where that label stands for point `index`.
PixelPoint DragLabelPosition(int index, const PixelPoint& pixel);

// The x of the live marker's vertical line: the live x kept inside the
// scale, at least 40.
int LiveMarkerX(const CurveScale& scale, const PlotArea& plot, float liveX);
// The y of the horizontal live line (not limited).
int LiveMarkerY(const CurveScale& scale, const PlotArea& plot, float liveValue);
// The live x kept inside the scale, as the editor keeps it.
float KeepOnScale(const CurveScale& scale, float liveX);

// The rounded value box of the live value and its text position: above
// the cross-hair while y > 40, below it otherwise.
struct LiveValueBox {
  int left, top, right, bottom;
  int textX, textY;
};
LiveValueBox LiveValueBoxAt(int x, int y);

}  // namespace common::curves
