#include "mini/trim/OxygenSetup.h"

#include "common/oxygen/OxygenPage.h"
#include "mini/core/TextForms.h"
#include "mini/grids/CTableEditWnd.h"
#include "mini/pages/MapPageExchange.h"
#include "platform/NumberText.h"

namespace mini {

void LoadOxygenGrid(const MapTable& table, OxygenTableGrid& grid) {
  GridBlock& g = grid.Blocks[0];
  const int columns = GridCount(table.ColumnCount), rows = GridCount(table.RowCount);
  common::oxygen::LoadOxygenTexts(table, columns, rows, [&g](int r, int c) -> QString& { return g.Cell(r, c); });
  grid.ColumnCount = columns;
  g.RowCount = rows;
  grid.RangeSelected = false;
}

void StoreOxygenGrid(OxygenTableGrid& grid, MapTable& table) {
  const GridBlock& g = grid.Blocks[0];
  const int columns = GridCount(grid.Columns()), rows = GridCount(g.Rows());
  // Each row held inside its range, as the grid's commit holds a typed
  // value.
  common::oxygen::StoreOxygenTexts([&g](int r, int c) { return g.Cell(r, c); }, columns, rows, &ParseCellText,
                                   kOxygenRowMax, table);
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

}  // namespace mini
