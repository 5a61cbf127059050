#pragma once
// The trim datalogger grid: the AFR datalog table of the current set under
// the caption "AFR datalogger", its cells coloured by the colour ramp over
// ValueMin..ValueMax (a cell that reads 0 in light grey), with a red live
// box. The grid takes no edits: a click only stores the page (which
// rewrites the texts from the table), and keys reach only the fixed anchor
// cell until the page rewrites it. A repaint asked for through
// ChangedRegion covers only the cells whose texts changed and the old and
// new live box.
#include <functional>

#include "mini/grids/GridFamily.h"
#include "platform/TextCache.h"

namespace mini {

class TrimDatalogGrid : public StackedFrameGrid {
 public:
  TrimDatalogGrid();

  float ValueMin = 10.0f, ValueMax = 20.0f;
  QString Caption;
  // Set by the first paint; the live box is drawn from the second on.
  int FirstPaintDone = 0;
  // The bottom of the table after the last paint (100 before the first).
  int TableHeight = 100;
  // Asked once, after the first paint, to lay the datalogger panes out
  // below GetTableHeight().
  std::function<void()> RelayoutPanes;

  int GetTableHeight() const { return TableHeight; }
  QRect MarkerRect() const;
  platform::COLORREF ColourRamp(float v, int = 0) const;

  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int, int) override {}
  void OnLButtonUp(int, int) override {}

  common::grids::ValueLimits RowLimits(int) const override { return {ValueMin, ValueMax}; }
  void DrawTable(QPainter& painter, const QRect& client) override;
  // As the stacked grid's, but a repaint that reaches the table's last
  // row rule or last column rule takes the whole rule.
  QRegion ChangedRegion(const QRect& client) const override;

 protected:
  void PlaceBlocks() override {}
  // The live box from the second paint on.
  QRect LiveBoxArea(int block) const override;
  QString PaintedLook() const override;

 private:
  platform::TextCache texts_;
};

class CTableU3Wnd : public common::grids::GridWindowOf<GridWindow, TrimDatalogGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace mini
