/*
 * Zeroes a table's cells and both axes in place; its column and row counts stay untouched.
 */
#include "v9/core/ParameterImage.h"

#include <algorithm>

namespace v9 {

void MapTable::ClearCellsAndAxes() {
  std::fill(std::begin(ColumnAxis), std::end(ColumnAxis), 0);
  std::fill(std::begin(RowAxis), std::end(RowAxis), 0);
  for (auto& row : Cells) std::fill(std::begin(row), std::end(row), 0);
}

}  // namespace v9
