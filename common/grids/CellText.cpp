#include "common/grids/CellText.h"

namespace grids {

double ClampValue(double v, double lo, double hi) {
  if (v > hi) return hi;
  if (v < lo) return lo;
  return v;
}

}  // namespace grids
