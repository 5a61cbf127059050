#pragma once
// The enrichment correction grid: five one-dimensional correction tables
// of the current set stacked in one window (engine temperature, intake-air
// temperature, humidity, barometric pressure and the idle table by TPS),
// each with its caption and axis in row 0, its row captions in column 0,
// heat bands over its own range, a red live marker and its value boxes
// below it. A range stays in its anchor's row; a data cell is clamped to
// the range of its row's meaning.
#include <functional>

#include "common/grids/SettledCommits.h"
#include "common/grids/StackedGrid.h"
#include "mini/grids/GridFamily.h"
#include "platform/TextCache.h"

namespace mini {

// The fields of one value box as the grid sets them before each paint;
// the page's box widget draws it into the rectangle.
struct ValueBox {
  QString Text;
  int TwoDecimals = 1;
  double Scale = 1.0;
  double Value = 0;
  double FullScale = 0;
  platform::COLORREF BarColour = platform::RGB(255, 0, 0);
};

class EnrichmentTablesGrid : public StackedFrameGrid {
 public:
  static constexpr int kTables = 5;
  static constexpr int kBoxes = 12;

  EnrichmentTablesGrid();

  // 1: every data cell uses RowValueRange[0]; 2: by the row's meaning.
  int ClampMode = 1;
  // [0] ignition rows, [1] injection rows, [2] idle-control rows.
  common::grids::ValueLimits RowValueRange[3];
  // The set shown: 0 set A header colours, 1 set B.
  int HeaderSet = 0;
  double BoxValues[kBoxes] = {};
  ValueBox ValueBoxes[kBoxes];
  // Draws a value box (the page's box widget); no boxes without it.
  std::function<void(QPainter&, ValueBox&, const QRect&)> DrawValueBox;

  // Table k's live-marker rectangle as drawn.
  QRect MarkerRect(int k) const;
  // Value box i's rectangle.
  QRect BoxRect(int i) const;

  common::grids::ValueLimits RowLimits(int row) const override;
  common::grids::ValueLimits BlockRowLimits(int block, int row) const override;
  // The axes are shown in hundredths of their page words.
  std::optional<common::grids::AxisLimits> BlockAxisLimits(int) const override { return kHundredthsAxisLimits; }
  void DrawTable(QPainter& painter, const QRect& client) override;

 protected:
  void PlaceBlocks() override;

 private:
  platform::TextCache cellTexts_;
};

class CTableXWnd : public common::grids::GridWindowOf<GridWindow, EnrichmentTablesGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace mini
