#pragma once
// The instruments' shared drawing steps, under the program's names.
#include "common/gauges/PaintHelpers.h"

namespace v9::live {
using namespace common::gauges;
}  // namespace v9::live
