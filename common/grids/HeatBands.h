#pragma once
// Cell colours of the grid windows: the twelve heat bands spread over a
// table's colour range, the fixed air-fuel-ratio bands of the AFR grids
// and the blue-green-red colour ramp over a fixed range.
#include "platform/Gdi.h"

namespace common::grids {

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

// The colour ramp from lo (blue) over the middle (green) to hi (red):
// red rises and blue falls linearly, green is a tent with its peak at the
// middle. Inputs are floats, the arithmetic double; each component is cut
// toward zero and keeps only its low eight bits, so a value outside lo..hi
// wraps instead of saturating; lo equal to hi gives black.
int RampRed(float v, float lo, float hi);
int RampGreen(float v, float lo, float hi);
int RampBlue(float v, float lo, float hi);
platform::COLORREF RampColour(float v, float lo, float hi);


// HeatBand with the band width and the thresholds in double precision.
int HeatBandPrecise(double v, double colourMin, double colourMax);

}  // namespace common::grids
