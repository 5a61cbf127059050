#pragma once
// The oxygen characteristic grid: the 30 points of the oxygen-sensor table
// as a point row, a " Volt." row and an " AFR" row, inside a 10-pixel
// margin of its view. A press on the point row or the labels keeps the
// anchor; a range stays in its anchor's row; a committed volt value is
// clamped to its row's range and an AFR value to its own. Every edit goes
// straight to the owning view: a key stores the whole grid into the table
// through the view's StoreTables and repaints it, so the chart follows.
// The right button only gives the grid the focus.
#include <QRect>

#include "mini/app/PageInterface.h"
#include "mini/grids/GridFamily.h"
#include "platform/TextCache.h"

namespace mini {

class OxygenTableGrid : public StackedFrameGrid {
 public:
  OxygenTableGrid();

  int MarginX = 10, MarginY = 10;
  // The owner's rectangle less the margins, kept by every paint.
  QRect DrawRect;
  // 1: every data row clamped to RowValueRange[0]; otherwise each row to
  // its own.
  int ClampMode = 1;
  common::grids::ValueLimits RowValueRange[3];
  // Header colour 0, 1 or 2.
  int PageCode = 0;
  // The view whose StoreTables takes the grid and which repaints.
  PageView* OwnerView = nullptr;


  void OnLButtonDown(int x, int y) override;
  void StorePage() override;
  void RefreshPage() override;
  common::grids::ValueLimits RowLimits(int row) const override;
  void DrawTable(QPainter& painter, const QRect& client) override;

 protected:
  int ColumnWidthFor(int left, int right) const override;
  int RowHeightFor(int top, int bottom) const override;
  void PlaceBlocks() override;

 private:
  platform::TextCache texts_;
};

class CTableEditWnd : public common::grids::GridWindowOf<common::grids::GridWindow, OxygenTableGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace mini
