/*
 * Sizes the top strip from the client area and leaves the tabs the rest.
 */
#include "mini/core/FormLayout.h"

namespace mini {

FormLayout ComputeFormLayout(int w, int h, int liveViewWidth) {
  const int t = static_cast<int>(h / 3.75);
  // At 1200 x 750, t is 200 and needs 1586, so a becomes 1170 / 7.9 = 148.
  const int a = t * 7.9 + 6 > w ? static_cast<int>((w - 30) / 7.9) : t;
  FormLayout l;
  l.liveView = QRect(2, 2, liveViewWidth, a);
  l.tabs = QRect(2, a + 5, w - 10, h - a - 7);
  l.picture = QRect(liveViewWidth + 6, 2, static_cast<int>(a * 1.982), a);
  return l;
}

}  // namespace mini
