#pragma once
// The value box of the temperature-correction grid and the manual trim
// monitor: the shared value box.
#include "common/gauges/ValueBox.h"

namespace v9 {

class CInfoValWnd : public common::gauges::ValueBox {};

}  // namespace v9
