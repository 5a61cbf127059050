#pragma once
// The trim tuning grid: two maps of one shape stacked in one window, the
// injection trim (block 0) and the ignition trim (block 1), each with an
// engine-speed axis row (whole numbers 0..17000) and a %TPS axis column
// (whole numbers 0..150), coloured on a continuous blue-green-red scale
// between the block's limits, with the live AFR texts over the cells and a
// live marker per block.
#include <QString>

#include "common/grids/KeystrokeCommits.h"
#include "common/grids/StackedGrid.h"
#include "platform/TextCache.h"
#include "v9/grids/CommitRules.h"
#include "v9/core/ValueRanges.h"
#include "v9/grids/GridCore.h"

namespace v9 {

class TrimTuningGrid : public FrameGrid<common::grids::KeystrokeCommits<common::grids::StackedGrid>> {
 public:
  static constexpr int kBlocks = 2;
  static constexpr int kSpeedAxisMax = kSpeedAxisRange.max;
  static constexpr int kTpsAxisMax = kTrimTpsAxisRange.max;

  TrimTuningGrid();
  ~TrimTuningGrid() override;

  // Blocks hold the AFR texts too; live markers have x of the left edge
  // and y of the bottom from the block top.
  // The second block is shown.
  bool TwoBlocks = false;
  // Clamp limits of each block's data cells, also the ends of its colour
  // scale.
  ValueLimits RowLimits[kBlocks];
  QString BlockCaption[kBlocks];

  int ShownBlocks() const override { return TwoBlocks ? 2 : 1; }

  // The colour of a value on the scale from `min` (blue) over the middle
  // (light green) to `max` (red).
  static platform::COLORREF ScaleColour(float v, float min, float max);

  void DrawTable(QPainter& painter, const QRect& client) override;

  using Box = common::grids::PixelBox;
  Box MarkerBox(int block) const;

  // Every row of a block, its axes included, has the block's limits.
  ValueLimits CommitLimits(int block, int) const override {
    return RowLimits[GridBlock::Clamp(block, 0, kBlocks - 1)];
  }

 protected:
  void PlaceBlocks() override;
  // The marker of a block that has one, as MarkerBox places it.
  QRect LiveBoxArea(int block) const override;

 private:
  platform::TextCache texts_;
};

}  // namespace v9
