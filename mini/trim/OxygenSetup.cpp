#include "mini/trim/OxygenSetup.h"

#include <algorithm>

#include "mini/core/TextForms.h"
#include "mini/grids/CTableEditWnd.h"
#include "mini/pages/MapPageExchange.h"
#include "platform/NumberText.h"

namespace mini {

void LoadOxygenGrid(const MapTable& table, OxygenTableGrid& grid) {
  GridBlock& g = grid.Blocks[0];
  const int columns = GridCount(table.ColumnCount), rows = GridCount(table.RowCount);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) g.Cell(r + 1, c + 1) = FormatTableInt(table.Cells[r][c]);
  g.Cell(1, 0) = QStringLiteral(" Volt.");
  g.Cell(2, 0) = QStringLiteral(" AFR");
  for (int c = 0; c < columns; ++c) g.Cell(0, c + 1) = FormatTableInt(table.ColumnAxis[c]);
  grid.ColumnCount = columns;
  g.RowCount = rows;
  grid.RangeSelected = false;
}

void StoreOxygenGrid(OxygenTableGrid& grid, MapTable& table) {
  const GridBlock& g = grid.Blocks[0];
  const int columns = GridCount(grid.Columns()), rows = GridCount(g.Rows());
  for (int r = 0; r < rows; ++r) {
    // Each row held inside its range, as the grid's commit holds a typed
    // value.
    const std::int32_t high = kOxygenRowMax[r == 0 ? 0 : 1];
    for (int c = 0; c < columns; ++c) table.Cells[r][c] = std::clamp(ParseCellText(g.Cell(r + 1, c + 1)), 0, high);
  }
  for (int c = 0; c < columns; ++c) table.ColumnAxis[c] = ParseCellText(g.Cell(0, c + 1));
  table.ColumnCount = columns;
  table.RowCount = rows;
}

bool InterpolateOxygenSelection(OxygenTableGrid& grid) {
  GridBlock& g = grid.Blocks[0];
  const common::oxygen::OxygenTexts texts{[&g](int r, int c) -> QString& { return g.Cell(r, c); }, &platform::TextToDouble,
                                  &platform::CutTwoDecimalsAs<platform::Cut::Trim>};
  const common::mapedit::BlockCorners block{g.AnchorRow, g.AnchorColumn, g.CurrentRow, g.CurrentColumn};
  return common::oxygen::InterpolateOxygenRange(texts, block, grid.Columns(), g.Rows(), grid.RangeSelected);
}

std::array<QPoint, common::oxygen::kOxygenPoints> OxygenChartPoints(const MapTable& table, int left, int top,
                                                            int right, int bottom) {
  using Row = std::span<const std::int32_t, common::oxygen::kOxygenPoints>;
  return common::oxygen::OxygenChartPoints(Row(table.Cells[0], common::oxygen::kOxygenPoints),
                                   Row(table.Cells[1], common::oxygen::kOxygenPoints), left, top, right, bottom);
}

}  // namespace mini
