/*
 * Turns a press into settled typing and an anchor, and later moves into a range end, acting on
 * moves only while Dragging is set.
 */
#include "common/grids/OneTableGrid.h"

#include <algorithm>

namespace common::grids {

void OneTableGrid::OnLButtonDown(int x, int y) {
  const int columns = Columns(), rows = Rows();
  // Only the right and bottom are bounded here: with 3 columns of 40 pixels from 0, x = 161 is
  // ignored.
  if (x > BlockLeft + (columns + 1) * ColumnWidth || y > BlockTop + (rows + 1) * RowHeight) return;
  const int c = std::max(ColumnAt(*this, x, columns), 0);
  const int r = std::max(RowAt(*this, y, rows), 0);
  const bool anchors = !(Press.axesRefuseAnchor ? (c == 0 || r == 0) : (c == 0 && r == 0));
  EndCellTypingAtPress(0, r, c, anchors);
  BeginPress(true);
  KeyCount = 0;
  RefreshPage();
  if (anchors) PlaceAnchor(*this, r, c);
}

void OneTableGrid::OnMouseMove(int x, int y) {
  if (!Dragging) return;
  const bool range =
      DragEndOver(*this, x, y, Rows(), Columns(), EndRaise{.rowZero = true, .rowOne = Press.raiseEndRowOne});
  if (range || Press.repaintEveryMove) RefreshPage();
}

}  // namespace common::grids
