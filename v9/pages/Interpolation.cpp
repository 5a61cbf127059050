#include "v9/pages/Interpolation.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"
#include "v9/core/TextForms.h"

namespace v9 {

namespace {

double Value(const GridBlock& g, int row, int column) { return TextToDouble(g.Cell(row, column)); }
double RowAxisValue(const GridBlock& g, int row) { return Value(g, row, 0); }
double ColumnAxisValue(const GridBlock& g, int column) { return Value(g, 0, column); }

// A computed data value into a cell; a value that is not finite leaves the
// cell as it was.
void WriteData(GridBlock& g, int row, int column, double value) {
  if (std::isfinite(value)) g.Cell(row, column) = FormatCellValue(value);
}

// One column of the block between the anchor and current rows, counted
// from the current row's end.
void ColumnPass(GridBlock& g, int column, int r1, int r2, int lo, int hi) {
  const double ya = RowAxisValue(g, r1), yb = RowAxisValue(g, r2);
  const double va = Value(g, r1, column), vb = Value(g, r2, column);
  const double slope = (va - vb) / (ya - yb);
  for (int r = lo; r <= hi; ++r) WriteData(g, r, column, (RowAxisValue(g, r) - yb) * slope + vb);
}

}  // namespace

void InterpolateRow(GridBlock& g, int first, int last) {
  const int r1 = g.AnchorRow, c1 = g.AnchorColumn, r2 = g.CurrentRow, c2 = g.CurrentColumn;
  const double x1 = ColumnAxisValue(g, c1), x2 = ColumnAxisValue(g, c2);
  const double y1 = Value(g, r1, c1), y2 = Value(g, r2, c2);
  const double slope = (y2 - y1) / (x2 - x1);
  for (int c = first; c <= last; ++c) WriteData(g, r1, c, (ColumnAxisValue(g, c) - x1) * slope + y1);
}

void InterpolateColumn(GridBlock& g, int first, int last) {
  const int r1 = g.AnchorRow, c1 = g.AnchorColumn, r2 = g.CurrentRow;
  const double xa = RowAxisValue(g, r1), xc = RowAxisValue(g, r2);
  const double ya = Value(g, r1, c1), yc = Value(g, r2, c1);
  const double slope = (ya - yc) / (xa - xc);
  for (int r = first; r <= last; ++r) WriteData(g, r, c1, (RowAxisValue(g, r) - xc) * slope + yc);
}

void InterpolateAxis(GridBlock& g, bool rowAxis, int lo, int hi) {
  auto cell = [&](int k) -> QString& { return rowAxis ? g.Cell(k, 0) : g.Cell(0, k); };
  const double vLo = TextToDouble(cell(lo));
  const double vHi = TextToDouble(cell(hi));
  const double step = hi > lo ? (vHi - vLo) / (hi - lo) : 0.0;
  double v = vLo;
  for (int k = lo; k <= hi; ++k) {
    if (std::isfinite(v)) cell(k) = platform::FormatRounded(v);
    v += step;
  }
}

void InterpolateBlock(GridBlock& g) {
  const int r1 = g.AnchorRow, c1 = g.AnchorColumn, r2 = g.CurrentRow, c2 = g.CurrentColumn;
  const GridBlock::Range range = g.SelectionRange();
  ColumnPass(g, c1, r1, r2, range.firstRow, range.lastRow);
  ColumnPass(g, c2, r1, r2, range.firstRow, range.lastRow);
  const double xa = ColumnAxisValue(g, c1), xb = ColumnAxisValue(g, c2);
  for (int r = range.firstRow; r <= range.lastRow; ++r) {
    const double wa = Value(g, r, c1), wb = Value(g, r, c2);
    const double slope = (wb - wa) / (xb - xa);
    for (int c = range.firstColumn; c <= range.lastColumn; ++c)
      WriteData(g, r, c, (ColumnAxisValue(g, c) - xa) * slope + wa);
  }
}

bool InterpolateSelection(GridBlock& g, bool& rangeSelected) {
  if (!rangeSelected) return false;
  const int r1 = g.AnchorRow, c1 = g.AnchorColumn, r2 = g.CurrentRow, c2 = g.CurrentColumn;
  if (c1 == 0 && c2 == 0) {
    InterpolateAxis(g, true, std::min(r1, r2), std::max(r1, r2));
  } else if (r1 == 0 && r2 == 0) {
    InterpolateAxis(g, false, std::min(c1, c2), std::max(c1, c2));
  } else if (r1 == r2) {
    InterpolateRow(g, std::min(c1, c2), std::max(c1, c2));
  } else if (c1 == c2) {
    InterpolateColumn(g, std::min(r1, r2), std::max(r1, r2));
  } else {
    InterpolateBlock(g);
  }
  rangeSelected = false;
  return true;
}

}  // namespace v9
