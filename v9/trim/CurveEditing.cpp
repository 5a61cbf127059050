#include "v9/trim/CurveEditing.h"

namespace v9 {

void DragCurvePoint(CurveArea& curve, int index, const CurveScale& scale, const PlotArea& plot,
                    int x, int y) {
  if (index < 0 || index >= kCurvePoints) return;
  const double prevX = index > 0 ? curve[index - 1].x : 0;
  const double nextX = index + 1 < kCurvePoints ? curve[index + 1].x : 0;
  common::curves::Point moved;
  if (common::curves::DraggedPoint(scale, plot, index, kCurvePoints, prevX, nextX, x, y, moved))
    curve[index] = {moved.x, moved.y};
}

}  // namespace v9
