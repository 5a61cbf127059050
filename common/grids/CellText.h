#pragma once
// The clamp of a committed cell value. The cell's number texts themselves
// are the shared ones of platform/NumberText.
#include <QString>

namespace common::grids {

// A value clamped to lo..hi (above hi gives hi, below lo gives lo).
double ClampValue(double v, double lo, double hi);

}  // namespace common::grids
