#pragma once
// The enrichment grid: two correction tables stacked in one window, the
// engine-temperature block (block 0: ignition, injection and idle control
// over engine temperature) and the intake-air block (block 1: ignition and
// injection over intake-air temperature). Each block has its temperature
// axis in row 0, its row captions in column 0, its own selection and live
// marker, and under it a row of value panes with the corrections the ECU
// applies now. Column 0 is LeftMargin pixels wider than a data column
// and never takes an anchor; a range always lies in its anchor's row once
// the grid has repainted. Block 0 takes presses from the window's top.
#include "v9/grids/CInfoValWnd.h"
#include "common/grids/KeystrokeCommits.h"
#include "common/grids/StackedGrid.h"
#include "platform/TextCache.h"
#include "v9/grids/CommitRules.h"
#include "v9/core/ValueRanges.h"
#include "v9/grids/GridCore.h"

namespace v9 {

class EnrichmentGrid : public FrameGrid<common::grids::KeystrokeCommits<common::grids::StackedGrid>> {
 public:
  static constexpr int kBlocks = 2;
  static constexpr int kDataRows = 3;  // rows of the engine-temperature block
  static constexpr int kPanes = 5;
  static constexpr int kAxisMax = kTemperatureAxisRange.max / 100;  // the temperature axes, whole degrees

  EnrichmentGrid();
  ~EnrichmentGrid() override;

  // Blocks: 0 engine temperature, 1 intake air, live markers with x from
  // LeftMargin and y from the block top.
  // Pixel top of the intake-air block; every layout sets 3 * RowHeight + 80.
  int IatBlockTop = 60;
  // Header colour of both blocks: 0 set A, 1 set B.
  int HeaderStyle = 0;
  // Clamp limits of the data rows: [block][row - 1].
  ValueLimits RowLimits[kBlocks][kDataRows];
  // Values of the five panes: engine-temperature ignition, injection, idle
  // control; intake-air ignition, injection.
  float PaneValue[kPanes] = {};
  CInfoValWnd ValuePane[kPanes];

  int BlockTopOf(int block) const { return block == 0 ? 0 : IatBlockTop; }
  // Limits of a data row of a block (zero limits for a row without any).
  ValueLimits Limits(int block, int row) const;

  void NormaliseSelection() override;
  void DrawTable(QPainter& painter, const QRect& client) override;

  // The live marker of a block as drawn: left, top, right, bottom.
  using Box = common::grids::PixelBox;
  Box MarkerBox(int block) const;
  // The rectangle of a value pane.
  Box PaneBox(int pane) const;

  ValueLimits CommitLimits(int block, int row) const override { return Limits(block, row); }

  // Adds `delta` to every cell of the active block's range (Increase and
  // Decrease): data cells within the limits of their own row, temperature
  // cells without a limit and with two decimals. Does not store the page.
  void StepSelection(double delta);

 protected:
  int ColumnWidthFor(int left, int right) const override;
  void PlaceBlocks() override;
  // The marker of a block, as MarkerBox places it.
  QRect LiveBoxArea(int block) const override;

 private:
  void DrawBlock(QPainter& p, int block);

  platform::TextCache cellTexts_;
};

}  // namespace v9
