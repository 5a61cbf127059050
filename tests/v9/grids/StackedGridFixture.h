/*
 * Builds a ready-to-use grid for a test: the grid's type selects a Configure overload, which sets
 * counts, limits and labels, and only then are the frame attached and the cells measured, since
 * the measuring needs the counts. Input goes through the BlockDriver base into the grid, and the
 * resulting stores and refreshes show up as counts in the frame. A further grid type needs its own
 * Configure overload, declared above the template.
 */
#pragma once
// The multi-block grids configured as their pages configure them, laid out
// in a client area, bound to a frame that counts stores and repaints, and
// driven by clicks, drags and keys given as cells of a block.
#include <QRect>
#include <QString>

#include "GridDriver.h"

#include "v9/core/FrameModel.h"
#include "v9/grids/EnrichmentGrid.h"
#include "v9/grids/OxygenGrid.h"
#include "v9/grids/TrimParameterGrid.h"
#include "v9/grids/TrimTuningGrid.h"

namespace gridtest {

// The overrides count and do not call the base class. Tests compare differences, because earlier
// clicks and keys may already have added to the counts.
class CountingFrame : public v9::FrameModel {
 public:
  void StoreCurrentPage() override { ++stores; }
  void RefreshPageViews() override { ++refreshes; }
  int stores = 0;
  int refreshes = 0;
};

inline void Configure(v9::EnrichmentGrid& g) {
  g.ColumnCount = 25;
  g.Blocks[0].RowCount = 3;
  g.Blocks[1].RowCount = 2;
  g.RowLimits[0][0] = {-20, 20};
  g.RowLimits[0][1] = {-10, 10};
  g.RowLimits[0][2] = {0, 100};
  g.RowLimits[1][0] = {-20, 20};
  g.RowLimits[1][1] = {-10, 10};
  const char* labels[2][4] = {{"Engine Temp [°c]", "Ignition", "Injection", "Idle control"},
                              {"Intake Air Temp [°c]", "Ignition", "Injection", nullptr}};
  // A null label ends the shorter block. Row 0 is the axis, so there is one label more than
  // RowCount.
  for (int b = 0; b < 2; ++b)
    for (int r = 0; r < 4 && labels[b][r]; ++r) g.Blocks[b].CellText[r][0] = QString::fromUtf8(labels[b][r]);
}

inline void Configure(v9::TrimParameterGrid& g) {
  g.ColumnCount = 10;
  const char* labels[3][3] = {{"ECT [°c]", "TimeOff (Sec)", "Injection (mSec)"},
                              {"ECT [°c]", "Injection", "Idle Control"},
                              {"Point", "Voltage", "AFR"}};
  const v9::ValueLimits limits[3][2] = {{{-60, 60}, {-5, 5}}, {{-10, 10}, {-100, 100}}, {{0, 5}, {0, 20}}};
  for (int b = 0; b < 3; ++b) {
    g.Blocks[b].RowCount = 2;
    for (int r = 0; r < 3; ++r) g.Blocks[b].CellText[r][0] = QString::fromUtf8(labels[b][r]);
    // Row 0 has no entry here, so limit r belongs to row r + 1: -60..60 is for "TimeOff (Sec)".
    for (int r = 0; r < 2; ++r) g.RowLimits[b][r] = limits[b][r];
  }
}

inline void Configure(v9::TrimTuningGrid& g) {
  g.ColumnCount = 15;
  g.TwoBlocks = true;
  // Here the index is the block, not the row: one pair of limits covers a whole map.
  g.RowLimits[0] = {-30, 30};
  g.RowLimits[1] = {-5, 5};
  g.BlockCaption[0] = QStringLiteral("% Injection ( +- 30 )");
  g.BlockCaption[1] = QStringLiteral("Ignition degree ( +- 5 deg )");
  for (v9::GridBlock& b : g.Blocks) {
    b.RowCount = 11;
    b.CellText[0][0] = QStringLiteral("%TPS");
  }
}

inline void Configure(v9::OxygenGrid& g) {
  g.ColumnCount = 30;
  g.RowCount = 2;
  // Entry 0 limits row 1, the volts, and entry 1 limits row 2, the AFR.
  g.RowLimits[0] = {0, 5};
  g.RowLimits[1] = {0, 30};
  g.CellText[0][0] = QStringLiteral("Point");
  g.CellText[1][0] = QStringLiteral(" Volt.");
  g.CellText[2][0] = QStringLiteral(" AFR");
}

template <class Grid>
struct Stacked : testsupport::BlockDriver<Stacked<Grid>> {
  explicit Stacked(const QRect& client = QRect(0, 0, 1000, 700)) {
    Configure(grid);
    grid.AttachMainFrame(frame);
    grid.LayoutCells(client);
  }

  // What a repaint does to the selection.
  void Repaint() { grid.NormaliseSelection(); }

  Grid grid;
  CountingFrame frame;
};

}  // namespace gridtest
