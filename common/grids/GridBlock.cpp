/*
 * Gives a table its first texts and start cells, and orders anchor and current cell into a range.
 */
#include "common/grids/GridBlock.h"

#include <algorithm>

namespace common::grids {

GridBlock::GridBlock() {
  const QString zero = QStringLiteral("0");
  for (auto& row : CellText) std::fill(std::begin(row), std::end(row), zero);
  for (auto& row : AfrOverlay) std::fill(std::begin(row), std::end(row), zero);
}

GridBlock::Range GridBlock::SelectionRange() const {
  const int ar = Index(AnchorRow), cr = Index(CurrentRow);
  const int ac = Index(AnchorColumn), cc = Index(CurrentColumn);
  // An anchor on row 5 and a current row of 2 give rows 2 to 5.
  return Range{std::min(ar, cr), std::max(ar, cr), std::min(ac, cc), std::max(ac, cc)};
}

void GridBlock::StartAt(int anchorRow, int editRow) {
  AnchorColumn = EditColumn = 1;
  AnchorRow = anchorRow;
  EditRow = editRow;
  CurrentColumn = CurrentRow = 0;
}

}  // namespace common::grids
