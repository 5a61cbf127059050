#pragma once
// The trim setup grid: the cold-start, idle-start and wideband-AFR tables
// stacked in one window, each with its caption above it, a yellow axis
// row, a blue label column and two data rows clamped to their own ranges,
// coloured in heat bands over the table's range. Red live markers two rows
// high stand on tables 0 and 1. The label column and the point row of
// table 2 take no anchor; a range stays in its anchor's row.
#include "mini/grids/GridFamily.h"
#include "platform/TextCache.h"

namespace mini {

class TrimSetupGrid : public StackedFrameGrid {
 public:
  static constexpr int kTables = 3;
  static const char* const kCaptions[kTables];

  TrimSetupGrid();

  // Clamp ranges of data rows 1 and 2 of each table.
  common::grids::ValueLimits RowValueRange[kTables][2];

  QRect MarkerRect(int k) const;

  common::grids::ValueLimits RowLimits(int row) const override;
  // The axes are shown in hundredths of their page words.
  std::optional<common::grids::AxisLimits> BlockAxisLimits(int) const override { return kHundredthsAxisLimits; }
  void DrawTable(QPainter& painter, const QRect& client) override;

 protected:
  void PlaceBlocks() override;

 private:
  platform::TextCache cellTexts_;
  platform::TextCache labelTexts_;
};

class CTableU1Wnd : public common::grids::GridWindowOf<GridWindow, TrimSetupGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace mini
