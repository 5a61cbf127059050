#pragma once
// The live monitor's bar meter: the shared bar meter with this program's
// readout units.
#include "common/gauges/BarMeter.h"

namespace v9 {

class CInfoMeterWnd : public common::gauges::BarMeter {
 public:
  CInfoMeterWnd() : BarMeter(&UnitText) {}
  // The bar-mode readout of a value for a unit kind ("12.50v.", "45km").
  static QString UnitText(double value, int unitKind);
};

}  // namespace v9
