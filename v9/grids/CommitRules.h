#pragma once
// The grids commit at every keystroke with the shared keystroke rules.
#include "common/grids/CommitRules.h"

namespace v9 {
using grids::DataKeystroke;
using grids::DataLeaving;
using grids::KeystrokeResult;
using grids::ValueLimits;
using grids::WholeWithin;
}  // namespace v9
