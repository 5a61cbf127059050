#include "v9/pages/PendingEdit.h"

#include "v9/grids/GridCore.h"

namespace v9 {

bool CommitPendingCell(GridCore& grid) {
  if (!grid.CellEmptied || grid.RangeSelected) return false;
  grid.CommitCell(true);
  grid.CellEmptied = false;
  grid.KeyCount = 0;
  return true;
}

}  // namespace v9
