#pragma once

#include "common/gauges/ValueBox.h"

namespace v9 {

// The value box the enrichment grid and the manual trim monitor embed: a
// caption, the value and a bar, drawn into the owner's painter.
using CInfoValWnd = common::gauges::ValueBox;

}  // namespace v9
