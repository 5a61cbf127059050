#pragma once
// The map grid: one MapTable shown as cell texts with its two axes, painted
// as a coloured grid with the anchor, the range, the AFR texts, the live
// marker and its trail, and edited by clicks, drags and typed characters.
// Column 0 is the row axis (whole numbers 0..200), row 0 the column axis
// (engine speed, whole numbers 0..17000), cell (0, 0) the caption; data
// cells are limited to ValueMin..ValueMax and show at most two decimals.
#include "common/grids/KeystrokeCommits.h"
#include "common/grids/MapGridBase.h"
#include "v9/grids/GridCore.h"
#include "v9/core/ValueRanges.h"

namespace v9 {

class MapGrid : public FrameGrid<common::grids::KeystrokeCommits<common::grids::MapGridBase>> {
 public:
  MapGrid();
  ~MapGrid() override;

  // Clamp range of typed data cells.
  float ValueMin = 0, ValueMax = 0;
  // The hundredths a stored cell steps by, as its page travels: a value
  // typed into a data cell settles on that step.
  int CellStep = 1;
  // Colour of the axis headers, 0..13.
  int HeaderStyle = 0;

  static constexpr int kColumnAxisMax = kSpeedAxisRange.max;
  static constexpr int kRowAxisMax = kTypedRowAxisRange.max;

  // Every data cell has the page's limits; typed values settle on
  // CellStep.
  ValueLimits CommitLimits(int, int) const override { return {ValueMin, ValueMax}; }
  int DataStep() const override { return CellStep; }

  // Adds `delta` to every cell of the selected range (Increase and
  // Decrease): data cells are limited to [min, max] and shown with at
  // most two decimals; axis cells keep their own limits and stay whole
  // numbers. Nothing changes without a range. Does not store the page.
  void StepSelection(double delta, float min, float max);

 protected:
  bool HeaderFill(platform::COLORREF& colour) const override;
};

}  // namespace v9
