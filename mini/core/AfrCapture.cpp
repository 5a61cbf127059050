/*
 * Finds the table cell of an operating point and stores a measured AFR there; the search runs
 * first, so a miss leaves the table untouched.
 */
#include "mini/core/AfrCapture.h"

#include "common/mapedit/LiveCell.h"

namespace mini {

AfrCell FindAfrCell(const MapTable& t, float rpm, float tps) {
  // A page grid shows 39 data rows and columns beside its axes.
  constexpr int kShown = MapTable::kMax - 1;
  const common::mapedit::LiveCell cell =
      common::mapedit::FindLiveCell(rpm, t.ColumnAxis, t.Columns(kShown), tps, t.RowAxis, t.Rows(kShown));
  if (!cell.found) return {};
  // The search's row and column are one above the table's 0-based indices: a hit at 1, 1 becomes
  // Cells[0][0].
  return AfrCell{cell.row - 1, cell.column - 1, true};
}

std::int32_t AfrCellValue(float afr) { return common::mapedit::LiveCellValue(afr); }

bool CaptureAfrCell(MapTable& table, float rpm, float tps, float afr) {
  const AfrCell cell = FindAfrCell(table, rpm, tps);
  if (!cell.found) return false;
  table.Cells[cell.row][cell.column] = AfrCellValue(afr);
  return true;
}

}  // namespace mini
