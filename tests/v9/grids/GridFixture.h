#pragma once
// A map grid laid out as on a 1600 x 900 page, driven by clicks and keys
// given as cells and texts, with a frame that records what the page would
// store at every StoreCurrentPage.
#include <QRect>
#include <QString>
#include <vector>

#include "v9/core/FrameModel.h"
#include "v9/core/TextForms.h"
#include "v9/grids/MapGrid.h"
#include "platform/NumberText.h"

namespace gridtest {

// Stands in for the main frame: every store takes the grid's texts the way
// a page's StoreTables does (cells in hundredths, axes as whole numbers).
class RecordingFrame : public v9::FrameModel {
 public:
  explicit RecordingFrame(v9::MapGrid& grid) : grid_(grid) {}
  void StoreCurrentPage() override {
    ++stores;
    v9::MapTable t;
    for (int r = 1; r <= grid_.Rows(); ++r)
      for (int c = 1; c <= grid_.Columns(); ++c)
        t.Cells[r - 1][c - 1] = v9::ParseCellValue(grid_.CellText[r][c]);
    for (int c = 1; c <= grid_.Columns(); ++c)
      t.ColumnAxis[c - 1] = platform::CAtoi(grid_.CellText[0][c]);
    for (int r = 1; r <= grid_.Rows(); ++r)
      t.RowAxis[r - 1] = platform::CAtoi(grid_.CellText[r][0]);
    table = t;
  }
  void RefreshPageViews() override { ++refreshes; }

  // The value the table holds for grid cell (row, column): a data cell in
  // hundredths, an axis cell as a whole number.
  int Stored(int row, int column) const {
    if (row == 0) return table.ColumnAxis[column - 1];
    if (column == 0) return table.RowAxis[row - 1];
    return table.Cells[row - 1][column - 1];
  }

  int stores = 0;
  int refreshes = 0;
  v9::MapTable table;

 private:
  v9::MapGrid& grid_;
};

// Configures a grid as a 25 x 30 page with the given data limits, lays it
// out in 1600 x 900 (cells 61 x 15) and binds it to a recording frame.
template <class Grid>
struct PageGrid {
  explicit PageGrid(float min = 0, float max = 60, int columns = 25, int rows = 30)
      : frame(grid) {
    grid.ColumnCount = columns;
    grid.RowCount = rows;
    grid.ValueMin = min;
    grid.ValueMax = max;
    grid.MarkerRestRow = rows + 1;
    grid.AttachMainFrame(frame);
    grid.LayoutCells(QRect(0, 0, 1600, 900));
  }

  int X(int column) const { return column * grid.ColumnWidth + grid.ColumnWidth / 2; }
  int Y(int row) const { return row * grid.RowHeight + grid.RowHeight / 2; }

  void Click(int row, int column) {
    grid.OnLButtonDown(X(column), Y(row));
    grid.OnLButtonUp(X(column), Y(row));
  }
  void Drag(int fromRow, int fromColumn, int toRow, int toColumn) {
    grid.OnLButtonDown(X(fromColumn), Y(fromRow));
    grid.OnMouseMove(X(toColumn), Y(toRow));
    grid.OnLButtonUp(X(toColumn), Y(toRow));
  }
  void Type(const QString& keys) {
    for (QChar k : keys) grid.OnChar(k.unicode());
  }
  // What a repaint does to the selection.
  void Repaint() { grid.NormaliseSelection(); }

  Grid grid;
  RecordingFrame frame;
};

}  // namespace gridtest
