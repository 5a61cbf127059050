/*
 * Bounds the strip height h by the client height, then by its width when that is tighter.
 */
#include "common/shell/FormLayout.h"

namespace common::shell {

FormLayout ComputeFormLayout(int W, int H, int preferredWidth) {
  int h = static_cast<int>(H / 3.75);
  // A 600 by 600 client first gives 160, which needs 1270 across, so h becomes 72.
  if (h * 7.9 + 6 > W) h = static_cast<int>((W - 30) / 7.9);
  FormLayout l;
  l.liveView = QRect(2, 2, preferredWidth, h);
  l.tabs = QRect(2, h + 5, W - 10, H - h - 7);
  l.picture = QRect(preferredWidth + 6, 2, static_cast<int>(h * 1.982), h);
  return l;
}

}  // namespace common::shell
