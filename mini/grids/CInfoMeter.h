#pragma once

#include "common/gauges/ValueBox.h"

namespace mini {

// The value box drawn under the enrichment tables: a caption, the value and
// a bar, drawn into the owner's painter.
using CInfoMeter = common::gauges::ValueBox;

}  // namespace mini
