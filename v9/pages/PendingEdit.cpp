/*
 * Commits a typed value still pending: KeyCount decides for a range, CellEmptied for a single
 * cell, and both paths reset KeyCount.
 */
#include "v9/pages/PendingEdit.h"

#include "v9/grids/GridCore.h"

namespace v9 {

bool CommitPendingCell(GridCore& grid) {
  if (grid.RangeSelected) {
    if (grid.KeyCount == 0) return false;
    grid.CommitSelection(true);
    grid.KeyCount = 0;
    return true;
  }
  if (!grid.CellEmptied) return false;
  grid.CommitCell(true);
  grid.CellEmptied = false;
  grid.KeyCount = 0;
  return true;
}

}  // namespace v9
