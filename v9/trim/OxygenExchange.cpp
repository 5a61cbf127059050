#include "v9/trim/OxygenExchange.h"

#include "platform/NumberText.h"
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
  const common::oxygen::OxygenTexts texts{[&grid](int r, int c) -> QString& { return grid.Cell(r, c); },
                                  &platform::TextToDouble,
                                  &platform::CutTwoDecimalsAs<platform::Cut::Trim>};
  const common::mapedit::BlockCorners block{grid.AnchorRow, grid.AnchorColumn, grid.CurrentRow, grid.CurrentColumn};
  return common::oxygen::InterpolateOxygenRange(texts, block, grid.Columns(), grid.Rows(), grid.RangeSelected);
}

std::array<QPoint, kOxygenPoints> OxygenChartPoints(const MapTable& table, int left, int top,
                                                    int right, int bottom) {
  return common::oxygen::OxygenChartPoints(std::span<const std::int32_t, kOxygenPoints>(table.Cells[0], kOxygenPoints),
                                   std::span<const std::int32_t, kOxygenPoints>(table.Cells[1], kOxygenPoints),
                                   left, top, right, bottom);
}

}  // namespace v9
