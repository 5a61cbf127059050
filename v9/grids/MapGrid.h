#pragma once
// The map grid: one MapTable shown as cell texts with its two axes, painted
// as a coloured grid with the anchor, the range, the AFR texts, the live
// marker and its trail, and edited by clicks, drags and typed characters.
// Column 0 is the row axis (whole numbers 0..200), row 0 the column axis
// (engine speed, whole numbers 0..17000), cell (0, 0) the caption; data
// cells are limited to ValueMin..ValueMax and show at most two decimals.
#include "common/grids/MapGridBase.h"
#include "v9/grids/GridCore.h"
#include "v9/core/ValueRanges.h"

namespace v9 {

class MapGrid : public FrameGrid<common::grids::MapGridBase> {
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

  void CommitCell(bool leaving) override;
  void CommitSelection(bool leaving) override;
  // The commit rules applied to one text, by the position of the edit cell.
  QString NormaliseCellText(const QString& text, bool leaving);
  // The commit rules applied to one text, by the given cell's position.
  QString NormaliseCellText(const QString& text, bool leaving, int row, int column);

  // Adds `delta` to every cell of the selected range (Increase and
  // Decrease): data cells are limited to [min, max] and shown with at
  // most two decimals; axis cells keep their own limits and stay whole
  // numbers. Nothing changes without a range. Does not store the page.
  void StepSelection(double delta, float min, float max);

 protected:
  bool HeaderFill(platform::COLORREF& colour) const override;

 private:
  bool IsColumnAxis(int row) const { return row == 0; }
  // The keystroke rule of an axis cell of `row`.
  common::grids::KeystrokeResult AxisKeystroke(int row, const QString& text, float value) const;
  // The text a cell settles to when the edit leaves it: an axis value
  // whole, a data value held to ValueMin..ValueMax with two decimals.
  QString LeavingText(float value, bool axis) const;
};

}  // namespace v9
