#pragma once
// The trim tuning grid: the injection trim and the ignition trim of the
// current set stacked in one window, each under its caption, with a
// yellow rpm axis row, a blue TPS axis column, data cells coloured by the
// colour ramp over the table's fixed range, captured AFR texts over the
// cells and a red live marker per table.
#include "mini/grids/GridFamily.h"
#include "platform/TextCache.h"

namespace mini {

class TrimTuningTablesGrid : public StackedFrameGrid {
 public:
  static constexpr int kTables = 2;

  TrimTuningTablesGrid();

  // Table 1 is laid out and drawn.
  int SecondTableShown = 0;
  // Clamp range and colour-ramp ends of each table.
  float ValueMin[kTables] = {}, ValueMax[kTables] = {};
  QString Caption[kTables];

  int ShownBlocks() const override { return SecondTableShown ? 2 : 1; }
  QRect MarkerRect(int k) const;
  // The ramp colour of a value in table t.
  platform::COLORREF ColourRamp(float v, int t) const;

  common::grids::ValueLimits RowLimits(int row) const override;
  // The rpm and TPS axes hold whole numbers of their page words.
  std::optional<common::grids::AxisLimits> BlockAxisLimits(int) const override { return kWholeAxisLimits; }
  void DrawTable(QPainter& painter, const QRect& client) override;

 protected:
  void PlaceBlocks() override;

 private:
  // Where a captured AFR text starts in a cell ending at cellRight: 22
  // pixels before the end, or further left when the text is wider, so that
  // its last digit stays inside its own cell.
  int AfrOverlayLeft(QPainter& p, int cellRight, const QString& text);

  platform::TextCache texts_;
};

class CTableU2Wnd : public common::grids::GridWindowOf<GridWindow, TrimTuningTablesGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace mini
