#pragma once
// The bar meter of QueltEFI8's output view and oxygen-sensor setup: the
// shared bar meter with this program's readout units. Mode 0 draws a bar,
// any other Mode a marker on a scale shifted down by Offset.
#include "common/gauges/BarMeter.h"

namespace mini {

class CInfoWnd : public common::gauges::BarMeter {
 public:
  CInfoWnd() : BarMeter(&UnitText) {}
  // The units both programs' meters have (SharedUnitText), no others.
  static QString UnitText(double value, int unitCode) { return common::gauges::SharedUnitText(value, unitCode); }
};

}  // namespace mini
