#pragma once
// QueltEFI8's value box: the shared value box (caption, large value and a
// horizontal bar).
#include "common/gauges/ValueBox.h"

namespace mini {

class CInfoMeter : public common::gauges::ValueBox {};

}  // namespace mini
