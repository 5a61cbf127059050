#pragma once
// The oxygen-sensor setup page both programs show: the characteristic
// table's texts in the grid and back, the grid window that lets its view
// paint the page under the table, and the page's live AFR dial,
// sensor-voltage bar and chart of the characteristic.
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "common/gauges/BarMeter.h"
#include "common/gauges/Dial.h"
#include "common/oxygen/OxygenCharacteristic.h"
#include "common/tables/MapTable.h"
#include "platform/NumberText.h"

class QPaintEvent;

namespace common::oxygen {

// Table to grid texts through `cell(row, column)` (row 0 the point
// numbers, rows 1.. the data rows, column 0 the labels): the `rows` x
// `columns` cells as hundredths texts, the row labels " Volt." and
// " AFR", the point numbers.
template <class CellAt>
void LoadOxygenTexts(const common::tables::MapTable& table, int columns, int rows, CellAt&& cell) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) cell(r + 1, c + 1) = platform::FormatTableInt(table.Cells[r][c]);
  cell(1, 0) = QStringLiteral(" Volt.");
  cell(2, 0) = QStringLiteral(" AFR");
  for (int c = 0; c < columns; ++c) cell(0, c + 1) = platform::FormatTableInt(table.ColumnAxis[c]);
}

// Grid texts back to the table: the `rows` x `columns` cells and the point
// numbers read by `parse`; with `rowMax` each data row's cells are held
// inside 0..rowMax[row] (rows past the first take rowMax[1]). The counts
// stay the caller's.
template <class CellAt, class Parse>
void StoreOxygenTexts(CellAt&& cell, int columns, int rows, Parse&& parse, const std::int32_t* rowMax,
                      common::tables::MapTable& table) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::int32_t v = parse(cell(r + 1, c + 1));
      table.Cells[r][c] = rowMax ? std::clamp<std::int32_t>(v, 0, rowMax[r == 0 ? 0 : 1]) : v;
    }
  }
  for (int c = 0; c < columns; ++c) table.ColumnAxis[c] = parse(cell(0, c + 1));
}

// The grid of the page as both programs keep it: `Grid` has ColumnCount,
// RangeSelected and Columns(); `Block` (the grid itself where the grid is
// one block) has Cell(row, column), RowCount, Rows() and the range's
// AnchorRow, AnchorColumn, CurrentRow and CurrentColumn.
//
// Table to grid: the `rows` x `columns` texts (LoadOxygenTexts), the grid
// takes those counts and the range is dropped.
template <class Grid, class Block>
void LoadOxygenGrid(const common::tables::MapTable& table, int columns, int rows, Grid& grid, Block& block) {
  LoadOxygenTexts(table, columns, rows, [&block](int r, int c) -> QString& { return block.Cell(r, c); });
  grid.ColumnCount = columns;
  block.RowCount = rows;
  grid.RangeSelected = false;
}

// The Interpolate command on the grid's range (InterpolateOxygenRange), the
// texts written with two decimals cut.
template <class Grid, class Block>
bool InterpolateOxygenGrid(Grid& grid, Block& block) {
  const OxygenTexts texts{[&block](int r, int c) -> QString& { return block.Cell(r, c); }, &platform::TextToDouble,
                          &platform::CutTwoDecimalsAs<platform::Cut::Trim>};
  const common::mapedit::BlockCorners corners{block.AnchorRow, block.AnchorColumn, block.CurrentRow,
                                              block.CurrentColumn};
  return InterpolateOxygenRange(texts, corners, grid.Columns(), block.Rows(), grid.RangeSelected);
}

// The chart's points of the table (cell row 0 the voltages, row 1 the
// AFRs) in the frame (left, top, right, bottom).
std::array<QPoint, kOxygenPoints> OxygenChartPoints(const common::tables::MapTable& table, int left, int top,
                                                    int right, int bottom);

// The live values the page shows; zero before the grid exists.
struct OxygenLive {
  float afr = 0;
  double afVolt = 0;
};

// The page of a client width x height: the dial "AFR ratio" (10..18 in
// eight steps), the red bar "AF adc" of the sensor voltage (0..5 v., bar
// mode) and the chart of the table's characteristic.
void DrawOxygenPage(QPainter& p, int width, int height, common::gauges::Dial& dial, common::gauges::BarMeter& bar,
                    const OxygenLive& live, const common::tables::MapTable& table);

// A program's grid window that, once given PaintPage, lets its view paint
// the whole page (the table included) instead of painting itself.
template <class Grid>
class PagePaintedGrid : public Grid {
 public:
  using Grid::Grid;
  std::function<void(QPainter&)> PaintPage;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!PaintPage) {
      Grid::paintEvent(event);
      return;
    }
    QPainter p(this);
    PaintPage(p);
  }
};

}  // namespace common::oxygen
