#pragma once
// The arithmetic of the two curve editors (ignition pulse width over rpm,
// speed correction over speed), without a window: the plot rectangle, the
// mapping between curve points and pixels, the handle hit test, the drag
// rules and the live marker positions.
#include <QString>

#include "v9/core/ParameterImage.h"

namespace v9 {

// The scales of one editor: x from XMin to XMin + XSpan across the plot,
// the value from 0 to YMax from the bottom up.
struct CurveScale {
  double XMin;
  double XSpan;
  double YMax;
  // The value is shown from -1 to 1 (0 as -1, YMax / 2 as 0, YMax as 1).
  bool SignedLabels;
  double XMax() const { return XMin + XSpan; }
};

inline constexpr CurveScale kIgnPwScale{600.0, 15400.0, 15.0, false};
inline constexpr CurveScale kSpeedCorrScale{0.0, 200.0, 200.0, true};

inline constexpr int kCurvePoints = 16;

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
PixelPoint PointToPixel(const CurveScale& scale, const PlotArea& plot, const CurvePoint& point);
// A pixel as a curve point, not yet limited; the plot must be usable.
CurvePoint PixelToPoint(const CurveScale& scale, const PlotArea& plot, int x, int y);

// The index of the handle (a 20 x 20 square around each point) that holds
// the pixel: the highest such index, or -1 when none does.
int HitHandle(const PixelPoint* pixels, int count, int x, int y);

// Moves point `index` of the curve to the pixel: the value limited to the
// scale, x limited to it and kept between its neighbours, the first point
// pinned to the scale's start and the last to its end. Does nothing on a
// plot too small to map pixels.
void DragCurvePoint(CurveArea& curve, int index, const CurveScale& scale, const PlotArea& plot,
                    int x, int y);

// The label of the dragged point: the value and x worked out from its pixel
// ("%.2f, %.0f"); the speed editor shows its value from -1 to 1.
QString DragLabel(const CurveScale& scale, const PlotArea& plot, const PixelPoint& pixel);
// Where that label stands for point `index`.
PixelPoint DragLabelPosition(int index, const PixelPoint& pixel);

// The x of the live marker's vertical line: the live x kept inside the
// scale, at least 40.
int LiveMarkerX(const CurveScale& scale, const PlotArea& plot, float liveX);
// The y of the pulse-width editor's horizontal live line (not limited).
int LiveMarkerY(const CurveScale& scale, const PlotArea& plot, float liveValue);

// The rounded value box of the live pulse width and its text position:
// above the cross-hair while y > 40, below it otherwise.
struct LiveValueBox {
  int left, top, right, bottom;
  int textX, textY;
};
LiveValueBox LiveValueBoxAt(int x, int y);

}  // namespace v9
