/*
 * Limits a number to a range; NaN fails both comparisons and passes through unchanged.
 */
#include "common/grids/CellText.h"

namespace common::grids {

double ClampValue(double v, double lo, double hi) {
  if (v > hi) return hi;
  if (v < lo) return lo;
  return v;
}

}  // namespace common::grids
