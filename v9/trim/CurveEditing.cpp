/*
 * Drags a point of a frame curve by giving the shared curve code the raw array, its length and the
 * members holding x and y.
 */
#include "v9/trim/CurveEditing.h"

namespace v9 {

void DragCurvePoint(CurveArea& curve, int index, const CurveScale& scale, const PlotArea& plot,
                    int x, int y) {
  common::curves::DragCurvePointTo(curve.data(), kCurvePoints, &CurvePoint::x, &CurvePoint::y, index, scale, plot, x,
                                   y);
}

}  // namespace v9
