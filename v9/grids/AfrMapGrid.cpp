/*
 * Replaces the map grid's click and key handling with nothing and its cell colouring with
 * AfrBandColour.
 */
#include "v9/grids/AfrMapGrid.h"

#include "v9/grids/HeatBands.h"

namespace v9 {

void AfrMapGrid::OnLButtonDown(int, int) {}

void AfrMapGrid::OnChar(int) {}

bool AfrMapGrid::HeatFill(double value, platform::COLORREF& colour) const {
  return AfrBandColour(value, colour);
}

}  // namespace v9
