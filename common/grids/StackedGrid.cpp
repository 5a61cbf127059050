#include "common/grids/StackedGrid.h"

#include <QRect>
#include <algorithm>

namespace grids {

StackedGrid::StackedGrid(int blocks) : blocks_(std::clamp(blocks, 1, kMaxBlocks)) {
  for (GridBlock& g : Blocks) g.CountLimit = kMaxCount;
}

StackedGrid::~StackedGrid() = default;

TableFrame StackedGrid::FrameOf(int block) const {
  const GridBlock& g = Block(block);
  return TableFrame{LeftMargin, g.BlockTop, ColumnWidth, RowHeight, Rows(block), Columns()};
}

void StackedGrid::LayoutCells(const QRect& client) {
  const int left = client.left(), top = client.top();
  const int right = left + client.width(), bottom = top + client.height();
  ColumnWidth = ColumnWidthFor(left, right);
  RowHeight = RowHeightFor(top, bottom);
  for (int b = 0; b < blocks_; ++b) {
    Blocks[b].BlockLeft = LeftMargin;
    Blocks[b].ColumnCount = Columns();
  }
  PlaceBlocks();
}

int StackedGrid::ColumnWidthFor(int left, int right) const {
  return (right - (left + LeftMargin)) / (Columns() + 1);
}

int StackedGrid::BlockAt(int x, int y) const {
  const int right = GridRight();
  if (Rules.rightEdgeInside ? x > right : x >= right) return -1;
  for (int b = 0; b < ShownBlocks(); ++b) {
    const bool fromTop = b == 0 && Rules.firstTableFromTop;
    if ((fromTop || Block(b).BlockTop < y) && y < BlockBottom(b)) return b;
  }
  return -1;
}

void StackedGrid::NormaliseSelection() {
  if (!RangeSelected) return;
  GridBlock& g = Active();
  if (Rules.rowLocked || g.AnchorRow == 0) g.CurrentRow = Rules.rowLocked ? g.AnchorRow : 0;
  if (g.AnchorColumn == 0) g.CurrentColumn = 0;
}

void StackedGrid::OnLButtonDown(int x, int y) {
  if (Rules.commitRangeOnPress && RangeSelected) CommitSelection(true);
  Dragging = true;
  RangeSelected = false;
  CellEmptied = false;
  const int block = BlockAt(x, y);
  if (block < 0) return;
  ActiveBlock = block;
  KeyCount = 0;
  RefreshPage();
  GridBlock& g = Blocks[block];
  const int c = std::max(ColumnAt(g, x, Columns()), 0);
  const int r = std::max(RowAt(g, y, Rows(block)), 0);
  if (c == 0 && (Rules.labelColumnKeepsAnchor || r == 0)) return;
  if (block == Rules.fixedAxisTable && r == 0) return;
  g.AnchorColumn = c;
  g.AnchorRow = r;
  if (c != g.EditColumn || r != g.EditRow) CommitCell(true);
  g.EditColumn = g.AnchorColumn;
  g.EditRow = g.AnchorRow;
}

void StackedGrid::OnMouseMove(int x, int y) {
  if (!Dragging) return;
  GridBlock& g = Active();
  const int c = ColumnAt(g, x, Columns());
  const int r = RowAt(g, y, Rows(ActiveBlock));
  if (c >= 0) g.CurrentColumn = c;
  if (r >= 0) g.CurrentRow = r;
  if (g.CurrentColumn != g.AnchorColumn || g.CurrentRow != g.AnchorRow) RangeSelected = true;
  if (RangeSelected) {
    if (Rules.raiseEndRowZero && g.CurrentRow == 0) g.CurrentRow = 1;
    if (Rules.raiseEndRowOne && g.CurrentRow == 1) g.CurrentRow = 2;
    if (g.CurrentColumn == 0) g.CurrentColumn = 1;
    RefreshPage();
  }
}

}  // namespace grids
