#pragma once
// The grids commit at every keystroke with the shared keystroke rules.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/grids/CommitRules.h"

namespace v9 {
using common::grids::DataKeystroke;
using common::grids::DataLeaving;
using common::grids::KeystrokeResult;
using common::grids::ValueLimits;
using common::grids::WholeWithin;

// A table value in hundredths held to limits given in shown units, as a
// store keeps a cell of a row with those limits.
inline std::int32_t HundredthsWithin(std::int32_t v, ValueLimits limits) {
  const auto lo = static_cast<std::int32_t>(std::lround(limits.min * 100.0));
  const auto hi = static_cast<std::int32_t>(std::lround(limits.max * 100.0));
  return std::clamp(v, lo, hi);
}
}  // namespace v9
