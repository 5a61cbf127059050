/*
 * Turns live engine readings into places on a map page's grid. One lookup finds the cell and
 * marker edges for the page's cursor; the other finds the AFR cell of the live point and writes
 * its stored value into the grid's texts.
 */
#include "mini/pages/MapLiveCursor.h"

#include "common/mapedit/LiveCell.h"
#include "mini/core/AfrCapture.h"
#include "mini/pages/MapPageExchange.h"
#include "platform/NumberText.h"

namespace mini {

LiveCellPlace LocateLiveCell(const MapTable& t, float rpm, float load, int columnWidth, int rowHeight) {
  const float w = static_cast<float>(columnWidth), h = static_cast<float>(rowHeight);
  const common::mapedit::LiveColumn c = common::mapedit::FindLiveColumn(rpm, t.ColumnAxis, GridCount(t.ColumnCount), w,
                                                      common::mapedit::MarkerArithmetic::Double);
  const common::mapedit::LiveRow r = common::mapedit::FindLiveRow(load, t.RowAxis, GridCount(t.RowCount), h);
  LiveCellPlace place;
  // Both axes have to match; otherwise the place returned keeps its zeros and the caller leaves
  // the marker alone.
  place.found = c.found && r.found;
  if (!place.found) return place;
  place.row = r.row;
  place.column = c.column;
  place.left = c.x;
  place.bottom = r.y;
  return place;
}

QString AfrOverlayText(float afr) { return platform::QFormat("%.1f", static_cast<double>(afr)); }

void ShowLiveAfrCell(const MapTable& table, float rpm, float tps, int rows, int columns,
                     common::mapedit::GridTexts& texts) {
  const AfrCell cell = FindAfrCell(table, rpm, tps);
  if (!cell.found || cell.row >= rows || cell.column >= columns) return;
  // Table cells count from 0 and the texts keep row 0 and column 0 for the axes, so table cell
  // [0][2] shows in text [1][3].
  texts[cell.row + 1][cell.column + 1] = FormatTableInt(table.Cells[cell.row][cell.column]);
}

}  // namespace mini
