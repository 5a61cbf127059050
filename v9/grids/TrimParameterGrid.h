#pragma once
// The trim parameter grid: three small tables stacked in one window,
// "Cold Start" (block 0), "Idle Start" (block 1) and "WB-AFR" (block 2),
// each an axis row and two data rows over one shared column count. The
// label column is LeftMargin pixels wider than a data column and
// takes no anchor; the axis rows of blocks 0 and 1 (engine temperature,
// whole degrees 0..140) are editable, that of block 2 is not. A range
// always lies in its anchor's row once the grid has repainted. Live
// markers show the engine temperature on blocks 0 and 1.
#include <QString>

#include "common/grids/KeystrokeCommits.h"
#include "common/grids/StackedGrid.h"
#include "platform/TextCache.h"
#include "v9/grids/CommitRules.h"
#include "v9/core/ValueRanges.h"
#include "v9/grids/GridCore.h"

namespace v9 {

class TrimParameterGrid : public FrameGrid<common::grids::KeystrokeCommits<common::grids::StackedGrid>> {
 public:
  static constexpr int kBlocks = 3;
  static constexpr int kDataRows = 2;
  static constexpr int kAxisMax = kTemperatureAxisRange.max / 100;

  TrimParameterGrid();
  ~TrimParameterGrid() override;

  // The live markers of blocks 0 and 1: x from LeftMargin, y of the
  // bottom from the block top.
  // Clamp limits of the data rows: [block][row - 1].
  ValueLimits RowLimits[kBlocks][kDataRows];
  // The captions drawn above the blocks.
  static const char* const kBlockCaptions[kBlocks];

  ValueLimits Limits(int block, int row) const;

  void DrawTable(QPainter& painter, const QRect& client) override;

  using Box = common::grids::PixelBox;
  // The live marker of block 0 or 1 as drawn.
  Box MarkerBox(int block) const;

  ValueLimits CommitLimits(int block, int row) const override { return Limits(block, row); }

 protected:
  void PlaceBlocks() override;
  // The marker of a block that has one, as MarkerBox places it.
  QRect LiveBoxArea(int block) const override;

 private:
  platform::TextCache cellTexts_;
  platform::TextCache labelTexts_;
};

}  // namespace v9
