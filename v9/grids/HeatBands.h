#pragma once
// Cell colours of the grid windows: the shared heat and AFR bands and the
// program's axis header colours.
#include "common/grids/HeatBands.h"

namespace v9 {

using common::grids::AfrBandColour;
using common::grids::HeatBand;
using common::grids::HeatBandColour;
using common::grids::HeatBandPrecise;

// The axis header colour of a header style 0..13.
platform::COLORREF HeaderColour(int style);

}  // namespace v9
