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
  common::oxygen::LoadOxygenTexts(table, columns, rows, [&grid](int r, int c) -> QString& { return grid.Cell(r, c); });
  grid.ColumnCount = columns;
  grid.RowCount = rows;
  grid.RangeSelected = false;
}

void StoreOxygenGrid(const OxygenGrid& grid, MapTable& table) {
  common::oxygen::StoreOxygenTexts([&grid](int r, int c) { return grid.Cell(r, c); }, ColumnsOf(table),
                                   RowsOf(table), [](const QString& text) { return ParseCellValue(text); }, nullptr,
                                   table);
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

}  // namespace v9
