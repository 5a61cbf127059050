#include "v9/trim/OxygenExchange.h"

#include "platform/NumberText.h"
#include "v9/core/TextForms.h"
#include "v9/grids/OxygenGrid.h"

namespace v9 {

void LoadOxygenGrid(const MapTable& table, OxygenGrid& grid) {
  common::oxygen::LoadOxygenGrid(table, table.Columns(GridBlock::kMaxCount), table.Rows(GridBlock::kMaxCount), grid,
                                 grid);
}

// Unlike QueltEFI8's, the store reads as many texts as the table's own
// counts cover and takes each value as it stands (the grid's keystrokes
// kept it inside its row's limits).
void StoreOxygenGrid(const OxygenGrid& grid, MapTable& table) {
  common::oxygen::StoreOxygenTexts([&grid](int r, int c) { return grid.Cell(r, c); },
                                   table.Columns(GridBlock::kMaxCount), table.Rows(GridBlock::kMaxCount),
                                   [](const QString& text) { return ParseCellValue(text); }, nullptr, table);
  table.ColumnCount = grid.Columns();
  table.RowCount = grid.Rows();
}

bool InterpolateOxygenSelection(OxygenGrid& grid) { return common::oxygen::InterpolateOxygenGrid(grid, grid); }

}  // namespace v9
