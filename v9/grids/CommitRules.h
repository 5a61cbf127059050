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
}  // namespace v9
