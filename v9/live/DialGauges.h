#pragma once
// The engine-speed and air-fuel-ratio dials of the live monitor: the shared
// dial in this program's styles.
#include "common/gauges/Dial.h"
#include "v9/live/GaugeGeometry.h"

namespace v9 {

// Yellow scale, labels in thousands, whole-number readout.
class CGaugeRpmWnd : public common::gauges::Dial {
 public:
  CGaugeRpmWnd() : Dial(gauge::RpmDialStyle()) {}
};

// Colour-graded scale and a readout with one decimal.
class CGaugeAfrWnd : public common::gauges::Dial {
 public:
  CGaugeAfrWnd() : Dial(gauge::AfrDialStyle()) {}
};

}  // namespace v9
