#pragma once
// The map grid window of the ignition and VE map pages: one MapTable as a
// coloured grid (header strips in the colour of PageCode, twelve heat
// bands over ColourMin..ColourMax, 16-pixel rows when the area holds
// them), with the AFR overlay, the live marker and its trail. The engine's
// names stand for the family's: CellText for CellTexts, CurrentRow and
// CurrentColumn for EndRow and EndColumn, CellEmptied for TypingStarted,
// KeyCount for RangeKeyCount, LiveMarkerOn for Attached.
#include "common/grids/MapGridBase.h"
#include "common/grids/SettledCommits.h"
#include "mini/grids/GridFamily.h"

namespace mini {

class MapTableGrid : public FrameGrid<common::grids::SettledCommits<common::grids::MapGridBase>> {
 public:
  MapTableGrid();

  // Clamp range of data cells.
  double ValueMin = 0, ValueMax = 0;
  // Header colour, 0..13.
  int PageCode = 0;

  using common::grids::SettledCommits<common::grids::MapGridBase>::CommitCell;
  using common::grids::SettledCommits<common::grids::MapGridBase>::CommitSelection;
  common::grids::ValueLimits RowLimits(int row) const override;
  // Both axes hold whole numbers of their page words.
  std::optional<common::grids::AxisLimits> BlockAxisLimits(int) const override { return kWholeAxisLimits; }

 protected:
  bool HeaderFill(platform::COLORREF& colour) const override;
  bool HeatFill(double value, platform::COLORREF& colour) const override;
  // The live values stay flagged current after a link loss; the loss is
  // the ECU no longer counted as connected.
  bool LiveStopped() const override;
};

class CMapTableWnd : public common::grids::GridWindowOf<GridWindow, MapTableGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace mini
