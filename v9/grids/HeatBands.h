#pragma once
// Cell colours of the grid windows: the twelve heat bands spread over a
// table's colour range, the fixed air-fuel-ratio bands of the AFR-Analyze
// grid and the axis header colours.
#include "platform/Gdi.h"

namespace v9 {

// The band 1 (highest) .. 12 (lowest, white) of v over the colour range
// [colourMin, colourMax] split into twelve equal steps counted down from
// colourMax; 0 (no fill) when the range spans less than 11 units or v
// compares with no threshold.
int HeatBand(double v, float colourMin, float colourMax);
// The fill of bands 1..12.
platform::COLORREF HeatBandColour(int band);

// The fill of an air-fuel ratio; false when the cell stays unfilled
// (below 10.0).
bool AfrBandColour(double v, platform::COLORREF& colour);

// The axis header colour of a header style 0..13.
platform::COLORREF HeaderColour(int style);

}  // namespace v9
