/*
 * Finds the operating point on a map grid and marks it there. PlaceLiveCell searches the column
 * axis by engine speed and the row axis by load, updates the text of one cell, and then sets the
 * marker position whether or not a breakpoint matched.
 */
#include "v9/pages/LiveCell.h"

#include "platform/NumberText.h"
#include "v9/core/TextForms.h"

namespace v9 {

LiveColumn FindLiveColumn(float s, const std::int32_t* a, int n, float w) {
  return common::mapedit::FindLiveColumn(s, a, n, w, common::mapedit::MarkerArithmetic::Single);
}

LiveRow FindLiveRow(float v, const std::int32_t* r, int m, float h) {
  return common::mapedit::FindLiveRow(v, r, m, h, LiveRow{19, 0, false});
}

QString LiveAfrText(float afr) { return platform::QFormat("%.1f", static_cast<double>(afr)); }

void PlaceLiveCell(GridBlock& grid, const MapTable& table, float rpm, float load, float afr,
                   int columnWidth, int rowHeight, const common::mapedit::LiveCell* afrCell) {
  // With `afrCell` given the text goes unused, so the reading is not formatted.
  PlaceLiveCell(grid, table, rpm, load, afrCell ? QString() : LiveAfrText(afr), columnWidth, rowHeight, afrCell);
}

void PlaceLiveCell(GridBlock& grid, const MapTable& table, float rpm, float load, const QString& afrText,
                   int columnWidth, int rowHeight, const common::mapedit::LiveCell* afrCell) {
  const float w = static_cast<float>(columnWidth), h = static_cast<float>(rowHeight);
  const LiveColumn c = FindLiveColumn(rpm, table.ColumnAxis, table.Columns(), w);
  const LiveRow r = FindLiveRow(load, table.RowAxis, table.Rows(), h);
  // Grid row 0 and column 0 hold the axes, so table indices are one lower: grid cell (3, 5) shows
  // Cells[2][4]. When the cell was not found, no text changes.
  if (afrCell) {
    // The AFR-analysis map holds the measured AFR (the frame stored it
    // first): its cell shows that value as a load of the page writes it.
    if (afrCell->found)
      grid.Cell(afrCell->row, afrCell->column) = FormatTableInt(table.Cells[afrCell->row - 1][afrCell->column - 1]);
  } else {
    grid.AfrOverlay[GridBlock::Index(r.row)][GridBlock::Index(c.column)] = afrText;
  }
  grid.LiveMarkerX = c.x;
  grid.LiveMarkerY = r.y;
}

}  // namespace v9
