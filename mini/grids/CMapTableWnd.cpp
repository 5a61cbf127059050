/*
 * Supplies the map grid's policy to the inherited engine: row heights, clamp limits, colours and
 * the test for a stopped live marker.
 */
#include "mini/grids/CMapTableWnd.h"

#include "common/grids/HeatBands.h"

namespace mini {

MapTableGrid::MapTableGrid() {
  RowHeightOf = common::grids::RowHeightRule{.height = 16, .fixedBottom = 0, .capped = false};
  RangeTopByDirection = true;
  MarkerRestRow = 31;
  Typing = kFamilyTyping;
}

common::grids::ValueLimits MapTableGrid::RowLimits(int) const {
  return {static_cast<float>(ValueMin), static_cast<float>(ValueMax)};
}

bool MapTableGrid::HeaderFill(platform::COLORREF& colour) const {
  colour = PageCodeColour(PageCode);
  return true;
}

// Band 0 means the value gets no heat colour: the method returns false and leaves colour
// untouched, so a caller must test the result before using it.
bool MapTableGrid::HeatFill(double value, platform::COLORREF& colour) const {
  const int band = common::grids::HeatBandPrecise(value, ColourMin, ColourMax);
  if (band == 0) return false;
  colour = common::grids::HeatBandColour(band);
  return true;
}

bool MapTableGrid::LiveStopped() const { return !LiveValid() || !MainFrame->EcuConnected; }

}  // namespace mini
