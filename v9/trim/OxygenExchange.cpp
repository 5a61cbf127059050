#include "v9/trim/OxygenExchange.h"

#include <algorithm>

#include "v9/core/TextForms.h"
#include "v9/grids/OxygenGrid.h"

namespace v9 {

namespace {

int ColumnsOf(const MapTable& t) { return t.Columns(GridBlock::kMaxCount); }
int RowsOf(const MapTable& t) { return t.Rows(GridBlock::kMaxCount); }

}  // namespace

void LoadOxygenGrid(const MapTable& table, OxygenGrid& grid) {
  const int columns = ColumnsOf(table), rows = RowsOf(table);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) grid.Cell(r + 1, c + 1) = FormatTableInt(table.Cells[r][c]);
  grid.Cell(1, 0) = QStringLiteral(" Volt.");
  grid.Cell(2, 0) = QStringLiteral(" AFR");
  for (int c = 0; c < columns; ++c) grid.Cell(0, c + 1) = FormatTableInt(table.ColumnAxis[c]);
  grid.ColumnCount = columns;
  grid.RowCount = rows;
  grid.RangeSelected = false;
}

void StoreOxygenGrid(const OxygenGrid& grid, MapTable& table) {
  const int columns = ColumnsOf(table), rows = RowsOf(table);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) table.Cells[r][c] = ParseCellValue(grid.Cell(r + 1, c + 1));
  for (int c = 0; c < columns; ++c) table.ColumnAxis[c] = ParseCellValue(grid.Cell(0, c + 1));
  table.ColumnCount = grid.Columns();
  table.RowCount = grid.Rows();
}

bool InterpolateOxygenSelection(OxygenGrid& grid) {
  if (!grid.RangeSelected) return false;
  const int ca = grid.AnchorColumn, cc = grid.CurrentColumn;
  const int first = std::max(1, std::min(ca, cc));
  const int last = std::min(grid.Columns(), std::max(ca, cc));
  const int top = std::max(1, std::min(grid.AnchorRow, grid.CurrentRow));
  const int bottom = std::min(grid.Rows(), std::max(grid.AnchorRow, grid.CurrentRow));
  const double x1 = TextToDouble(grid.Cell(0, ca));
  const double x2 = TextToDouble(grid.Cell(0, cc));
  // Every data row of the range on its own; equal point numbers at both
  // ends leave the cells as they are.
  if (x1 != x2 && first <= last) {
    for (int r = top; r <= bottom; ++r) {
      const double y1 = TextToDouble(grid.Cell(r, ca));
      const double y2 = TextToDouble(grid.Cell(r, cc));
      for (int c = first; c <= last; ++c) {
        const double x = TextToDouble(grid.Cell(0, c));
        grid.Cell(r, c) = FormatCellValue((x - x1) * ((y2 - y1) / (x2 - x1)) + y1);
      }
    }
  }
  grid.RangeSelected = false;
  return true;
}

OxygenPageLayout LayOutOxygenPage(int W, int H) {
  auto edges = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
  return {edges(10, 70, std::min(W, 400) + 10, H - 5), edges(H - 58, 180, H + 2, H - 5),
          edges(H + 7, 70, W - 10, H - 5)};
}

std::array<QPoint, kOxygenPoints> OxygenChartPoints(const MapTable& table, int left, int,
                                                    int right, int bottom) {
  std::array<QPoint, kOxygenPoints> points{};
  double V[kOxygenPoints], A[kOxygenPoints];
  for (int i = 0; i < kOxygenPoints; ++i) {
    V[i] = table.Cells[0][i];
    A[i] = table.Cells[1][i];
  }
  if (A[0] == 0 && A[kOxygenPoints - 1] == 0) {
    const float step = static_cast<float>((right - left) - 10) / 29.0f;
    float x = static_cast<float>(left + 5);
    for (int i = 0; i < kOxygenPoints; ++i) {
      points[i] = QPoint(static_cast<int>(x), bottom - 10);
      x += step;
    }
    return points;
  }
  double maxA = 0, minA = A[0], maxV = 0, minV = V[0];
  for (int i = 0; i < kOxygenPoints; ++i) {
    maxA = std::max(maxA, A[i]);
    minA = std::min(minA, A[i]);
    maxV = std::max(maxV, V[i]);
    minV = std::min(minV, V[i]);
  }
  if (maxV == 0 && minV == 0) maxV = 5;
  const int xLow = left + 10, xHigh = right - 10, yTop = 80, yBottom = bottom - 10;
  for (int i = 0; i < kOxygenPoints; ++i) {
    // No spread of AFRs puts every point on the left edge, no spread of
    // voltages every point at the top.
    int x = xLow, y = yTop;
    if (maxA != minA) x = static_cast<int>((A[i] - minA) * (right - left - 20) / (maxA - minA) + left + 10);
    if (maxV != minV) y = static_cast<int>((V[i] - minV) * (90 - bottom) / (maxV - minV) + bottom - 10);
    points[i] = QPoint(std::clamp(x, xLow, std::max(xLow, xHigh)),
                       std::clamp(y, yTop, std::max(yTop, yBottom)));
  }
  return points;
}

}  // namespace v9
