#pragma once
// The two curve editors of the program (ignition pulse width over rpm,
// speed correction over speed) on the shared curve arithmetic: their
// scales and the drag of a point of a curve of the frame's image.
#include "common/curves/CurveGeometry.h"
#include "v9/core/ParameterImage.h"
#include "v9/core/ValueRanges.h"

namespace v9 {

using common::curves::CurveScale;
using common::curves::PixelPoint;
using common::curves::PlotArea;

// The pulse width on the rpm editors' scale, 0..15 ms; the speed editor's
// value 0..200 is labelled from -1 to 1 (0 as -1, 100 as 0, 200 as 1).
inline constexpr CurveScale kIgnPwScale = common::curves::RpmCurveScale(kIgnPwCurveY.max, 15.0f, 0.0f);
inline constexpr CurveScale kSpeedCorrScale{kSpeedCorrCurveX.min, kSpeedCorrCurveX.max - kSpeedCorrCurveX.min,
                                            kSpeedCorrCurveY.max, 2.0f, -1.0f};

inline constexpr int kCurvePoints = 16;

inline common::curves::Point ToCurvePoint(const CurvePoint& p) { return {p.x, p.y}; }

// A curve point at its pixel; a point outside the scale (or no number)
// stands on the plot's edge.
inline PixelPoint PointToPixel(const CurveScale& scale, const PlotArea& plot, const CurvePoint& p) {
  return common::curves::PointToPixel(scale, plot, ToCurvePoint(p));
}

// Moves point `index` of the 16-point curve to the pixel (see
// common::curves::DraggedPoint). Does nothing on a plot too small to map pixels.
void DragCurvePoint(CurveArea& curve, int index, const CurveScale& scale, const PlotArea& plot,
                    int x, int y);

}  // namespace v9
