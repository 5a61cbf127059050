/*
 * Specialises the map grid into a passive display. The constructor sets fixed drawing options, and
 * the overrides replace the live marker's rectangle and the header and cell colours while the
 * inherited grid does the painting.
 */
#include "mini/grids/CMapTableLogWnd.h"

#include "common/grids/HeatBands.h"

namespace mini {

MapTableLogGrid::MapTableLogGrid() {
  RowHeightOf = common::grids::RowHeightRule{.height = 16, .fixedBottom = 500, .capped = false};
  BackgroundBrush = platform::RGB(245, 245, 245);
  DrawsSelection = false;
  DrawsTrail = false;
}

// LiveMarkerY is the marker's bottom edge, so the box reaches one row up from it. With 40-pixel
// columns and 16-pixel rows, a stopped marker rests at (40, 480) to (80, 496).
MapTableLogGrid::TrailRecord MapTableLogGrid::LiveMarkerRect() const {
  const int w = ColumnWidth, h = RowHeight;
  if (!LiveValid()) return TrailRecord{w, 30 * h, 2 * w, 31 * h};
  if (LiveMarkerX == 1 || LiveMarkerY == 1) return TrailRecord{w, 21 * h, 2 * w, 22 * h};
  return TrailRecord{LiveMarkerX, LiveMarkerY - h, LiveMarkerX + w, LiveMarkerY};
}

bool MapTableLogGrid::HeaderFill(platform::COLORREF& colour) const {
  if (PageCode != 0 && PageCode != 1) return false;
  colour = PageCode == 0 ? platform::RGB(0, 255, 140) : platform::RGB(0, 255, 32);
  return true;
}

bool MapTableLogGrid::HeatFill(double value, platform::COLORREF& colour) const {
  return common::grids::AfrBandColour(value, colour);
}

}  // namespace mini
