/*
 * Fills a selected block along straight lines, with the cell texts as both input and output.
 * InterpolateSelection picks one fill by the block's shape; the data fills turn axis and end texts
 * into numbers, work out a slope and write through WriteData. The end cells lie inside the filled
 * range, so each line takes their values before it writes.
 */
#include "common/mapedit/Interpolation.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"

namespace common::mapedit {

namespace {

double Value(GridTexts& t, int row, int column) { return platform::TextToDouble(TextAt(t, row, column)); }
double RowAxisValue(GridTexts& t, int row) { return Value(t, row, 0); }
double ColumnAxisValue(GridTexts& t, int column) { return Value(t, 0, column); }

// A computed data value into a cell; a value that is not finite leaves the
// cell as it was.
void WriteData(GridTexts& t, int row, int column, double value, const CellFormats& f) {
  if (std::isfinite(value)) TextAt(t, row, column) = f.data(value);
}

// One column of the block between the anchor and current rows, based on
// the current row's end.
void ColumnPass(GridTexts& t, int column, int anchorRow, int currentRow, int lo, int hi,
                const CellFormats& f) {
  const double xa = RowAxisValue(t, anchorRow), xc = RowAxisValue(t, currentRow);
  const double ya = Value(t, anchorRow, column), yc = Value(t, currentRow, column);
  // Row-axis values 100 (anchor) and 200 (current) with data 10 and 20 give a slope of 0.1; a row
  // at 150 gets (150 - 200) * 0.1 + 20 = 15.
  const double slope = (ya - yc) / (xa - xc);
  for (int r = lo; r <= hi; ++r) WriteData(t, r, column, (RowAxisValue(t, r) - xc) * slope + yc, f);
}

}  // namespace

void InterpolateRow(GridTexts& t, const BlockCorners& b, int first, int last, const CellFormats& f) {
  const int row = b.anchorRow;
  const double xa = ColumnAxisValue(t, b.anchorColumn), xc = ColumnAxisValue(t, b.currentColumn);
  const double ya = Value(t, row, b.anchorColumn), yc = Value(t, b.currentRow, b.currentColumn);
  const double slope = (yc - ya) / (xc - xa);
  for (int c = first; c <= last; ++c) WriteData(t, row, c, (ColumnAxisValue(t, c) - xa) * slope + ya, f);
}

void InterpolateColumn(GridTexts& t, const BlockCorners& b, int first, int last, const CellFormats& f) {
  ColumnPass(t, b.anchorColumn, b.anchorRow, b.currentRow, first, last, f);
}

void InterpolateAxis(GridTexts& t, bool rowAxis, int lo, int hi, const CellFormats& f) {
  auto cell = [&](int k) -> QString& { return rowAxis ? TextAt(t, k, 0) : TextAt(t, 0, k); };
  const double first = platform::TextToDouble(cell(lo));
  const double last = platform::TextToDouble(cell(hi));
  // A single cell takes step 0 instead of 0 / 0, and so is only reformatted.
  const double step = hi > lo ? (last - first) / (hi - lo) : 0.0;
  // The sum runs in double precision and is not read back from the cells, so what a format cuts
  // off does not add up along the run.
  double v = first;
  for (int k = lo; k <= hi; ++k) {
    if (std::isfinite(v)) cell(k) = rowAxis ? f.rowAxis(v) : f.columnAxis(v);
    v += step;
  }
}

void InterpolateBlock(GridTexts& t, const BlockCorners& b, const CellFormats& f) {
  const int top = b.FirstRow(), bottom = b.LastRow();
  const int left = b.FirstColumn(), right = b.LastColumn();
  // Both edge columns must be filled before the row loop, which reads them back as texts: each row
  // runs between the formatted edge values, not the exact ones.
  ColumnPass(t, b.anchorColumn, b.anchorRow, b.currentRow, top, bottom, f);
  ColumnPass(t, b.currentColumn, b.anchorRow, b.currentRow, top, bottom, f);
  const double xa = ColumnAxisValue(t, b.anchorColumn), xc = ColumnAxisValue(t, b.currentColumn);
  for (int r = top; r <= bottom; ++r) {
    const double ya = Value(t, r, b.anchorColumn), yc = Value(t, r, b.currentColumn);
    const double slope = (yc - ya) / (xc - xa);
    for (int c = left; c <= right; ++c) WriteData(t, r, c, (ColumnAxisValue(t, c) - xa) * slope + ya, f);
  }
}

bool InterpolateSelection(GridTexts& t, const BlockCorners& b, bool& rangeSelected, const CellFormats& f) {
  if (!rangeSelected) return false;
  // The axis cases come before the row and column cases: a run down column 0 also has equal anchor
  // and current columns, and InterpolateColumn would write it in the data format.
  if (b.anchorColumn == 0 && b.currentColumn == 0) {
    InterpolateAxis(t, true, b.FirstRow(), b.LastRow(), f);
  } else if (b.anchorRow == 0 && b.currentRow == 0) {
    InterpolateAxis(t, false, b.FirstColumn(), b.LastColumn(), f);
  } else if (b.anchorRow == b.currentRow) {
    InterpolateRow(t, b, b.FirstColumn(), b.LastColumn(), f);
  } else if (b.anchorColumn == b.currentColumn) {
    InterpolateColumn(t, b, b.FirstRow(), b.LastRow(), f);
  } else {
    InterpolateBlock(t, b, f);
  }
  rangeSelected = false;
  return true;
}

}  // namespace common::mapedit
