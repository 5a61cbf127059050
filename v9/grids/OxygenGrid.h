#pragma once
// The oxygen-sensor grid: one table of a point row and two data rows
// (" Volt." and " AFR") in fixed cells of 40 x 18 pixels inside a margin,
// with a raised-line look and no colour scale. The point row and the label
// column take no anchor; a range always lies in its anchor's row once the
// grid has repainted. There is no table menu and no live marker.
#include "common/grids/KeystrokeCommits.h"
#include "common/grids/OneTableGrid.h"
#include "platform/TextCache.h"
#include "v9/grids/CommitRules.h"
#include "v9/grids/GridCore.h"

namespace v9 {

class OxygenGrid : public FrameGrid<common::grids::KeystrokeCommits<common::grids::OneTableGrid>> {
 public:
  static constexpr int kDataRows = 2;
  static constexpr int kCellWidth = 40;
  static constexpr int kCellHeight = 18;

  OxygenGrid();
  ~OxygenGrid() override;

  // The table's distance from the client's left and top edges.
  int MarginX = 10, MarginY = 10;
  // Clamp limits of data rows 1 and 2.
  ValueLimits RowLimits[kDataRows];

  ValueLimits Limits(int row) const;
  // The table's right and bottom edges, by the last layout.
  int TableRight() const { return BlockLeft + (Columns() + 1) * kCellWidth; }
  int TableBottom() const { return BlockTop + (Rows() + 1) * kCellHeight; }

  void LayoutCells(const QRect& client);
  void NormaliseSelection() override;
  void DrawTable(QPainter& painter, const QRect& client) override;

  void OnLButtonUp(int x, int y) override;

  // The commits take the limits of the edit cell's row; a lone minus
  // stops the typing where the volt row starts at 0.
  ValueLimits CommitLimits(int, int row) const override { return Limits(row); }
  bool LoneMinusStops(int) const override { return Limits(1).min == 0.0f; }

 private:
  platform::TextCache texts_;
};

}  // namespace v9
