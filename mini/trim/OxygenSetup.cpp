#include "mini/trim/OxygenSetup.h"

#include "common/oxygen/OxygenPage.h"
#include "mini/core/TextForms.h"
#include "mini/grids/CTableEditWnd.h"
#include "mini/pages/MapPageExchange.h"
#include "platform/NumberText.h"

namespace mini {

void LoadOxygenGrid(const MapTable& table, OxygenTableGrid& grid) {
  common::oxygen::LoadOxygenGrid(table, GridCount(table.ColumnCount), GridCount(table.RowCount), grid, grid.Blocks[0]);
}

// Unlike QueltECM9's, the store reads as many texts as the grid shows and
// holds each row inside its range, as this grid's commit holds a typed
// value.
void StoreOxygenGrid(OxygenTableGrid& grid, MapTable& table) {
  const GridBlock& g = grid.Blocks[0];
  const int columns = GridCount(grid.Columns()), rows = GridCount(g.Rows());
  common::oxygen::StoreOxygenTexts([&g](int r, int c) { return g.Cell(r, c); }, columns, rows, &ParseCellText,
                                   kOxygenRowMax, table);
  table.ColumnCount = columns;
  table.RowCount = rows;
}

bool InterpolateOxygenSelection(OxygenTableGrid& grid) {
  return common::oxygen::InterpolateOxygenGrid(grid, grid.Blocks[0]);
}

}  // namespace mini
