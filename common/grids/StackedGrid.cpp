/*
 * Lays out the stacked tables, turns presses and drags into the active table's anchor and range,
 * and works out which pixels a next paint has to change. LayoutCells comes first, since the hit
 * tests and frames use the ColumnWidth and RowHeight it sets. A press chooses ActiveBlock, and
 * drags and FillSelection then work on that table alone. RememberShown, called as a paint ends,
 * stores the picture that ChangedRegion later compares with the current state.
 */
#include "common/grids/StackedGrid.h"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>
#include <optional>

namespace common::grids {

// The clamp keeps every index below blocks_ inside the fixed array Blocks.
StackedGrid::StackedGrid(int blocks) : blocks_(std::clamp(blocks, 1, kMaxBlocks)) {
  for (GridBlock& g : Blocks) g.CountLimit = kMaxCount;
}

StackedGrid::~StackedGrid() = default;

void StackedGrid::StartTables(int rows, int anchorRow, int editRow) {
  for (int b = 0; b < blocks_; ++b) {
    GridBlock& g = Blocks[b];
    g.StartAt(anchorRow, editRow);
    g.ColumnCount = ColumnCount;
    g.RowCount = rows;
  }
}

TableFrame StackedGrid::FrameOf(int block) const {
  const GridBlock& g = Block(block);
  return TableFrame{LeftMargin, g.BlockTop, ColumnWidth, RowHeight, Rows(block), Columns()};
}

void StackedGrid::LayoutCells(const QRect& client) {
  const int left = client.left(), top = client.top();
  // The right and bottom edges come from width and height because QRect::right() and bottom() lie
  // one pixel short of them.
  const int right = left + client.width(), bottom = top + client.height();
  ColumnWidth = ColumnWidthFor(left, right);
  RowHeight = RowHeightFor(top, bottom);
  for (int b = 0; b < blocks_; ++b) {
    Blocks[b].BlockLeft = LeftMargin;
    Blocks[b].ColumnCount = Columns();
  }
  PlaceBlocks();
}

// The extra column is the label column. With left 0, right 640, LeftMargin 40 and 9 columns, the
// width is 600 / 10 = 60; a remainder stays unused at the right.
int StackedGrid::ColumnWidthFor(int left, int right) const {
  return (right - (left + LeftMargin)) / (Columns() + 1);
}

int StackedGrid::BlockAt(int x, int y) const {
  const int right = GridRight();
  if (Rules.rightEdgeInside ? x > right : x >= right) return -1;
  // Both edges are exclusive: a table at 100 with 4 rows of 16 pixels ends at 180 and takes y from
  // 101 to 179.
  for (int b = 0; b < ShownBlocks(); ++b) {
    const bool fromTop = b == 0 && Rules.firstTableFromTop;
    if ((fromTop || Block(b).BlockTop < y) && y < BlockBottom(b)) return b;
  }
  return -1;
}

void StackedGrid::NormaliseSelection() {
  if (!RangeSelected) return;
  GridBlock& g = Active();
  // An anchor in the axis row or label column keeps the range on that line; with rowLocked the end
  // row follows the anchor's row whatever it is.
  if (Rules.rowLocked || g.AnchorRow == 0) g.CurrentRow = Rules.rowLocked ? g.AnchorRow : 0;
  if (g.AnchorColumn == 0) g.CurrentColumn = 0;
}

void StackedGrid::OnLButtonDown(int x, int y) {
  const int block = BlockAt(x, y);
  int r = 0, c = 0;
  bool anchors = false;
  if (block >= 0) {
    const GridBlock& g = Blocks[block];
    c = std::max(ColumnAt(g, x, Columns()), 0);
    r = std::max(RowAt(g, y, Rows(block)), 0);
    anchors = !(c == 0 && (Rules.labelColumnKeepsAnchor || r == 0)) &&
              !(block == Rules.fixedAxisTable && r == 0);
  }
  // Typing and the pending press state are settled while ActiveBlock still names the table used
  // before this press.
  EndCellTypingAtPress(block, r, c, anchors);
  BeginPress(Rules.commitRangeOnPress);
  if (block < 0) return;
  ActiveBlock = block;
  KeyCount = 0;
  RefreshPage();
  // A press that takes no anchor has still made its table active, so the page is refreshed before
  // this return.
  if (!anchors) return;
  PlaceAnchor(Blocks[block], r, c);
}

void StackedGrid::OnMouseMove(int x, int y) {
  if (!Dragging) return;
  if (DragEndOver(Active(), x, y, Rows(ActiveBlock), Columns(),
                  EndRaise{.rowZero = Rules.raiseEndRowZero, .rowOne = Rules.raiseEndRowOne}))
    RefreshPage();
}

void StackedGrid::FillSelection(QPainter& p, int block, int rangeTopInset) const {
  if (block != ActiveBlock) return;
  const GridBlock& g = Block(block);
  const TableFrame t = FrameOf(block);
  FillAnchorCell(p, t, g.AnchorRow, g.AnchorColumn);
  if (RangeSelected) FillRangeCells(p, t, g.SelectionRange(), 1, rangeTopInset);
}

// The cell sizes are parameters so that ChangedRegion can pass those the client would give now,
// without changing the grid's own.
StackedGrid::Layout StackedGrid::CurrentLayout(const QRect& client, int columnWidth,
                                               int rowHeight) const {
  Layout l;
  l.client = client;
  l.columnWidth = columnWidth;
  l.rowHeight = rowHeight;
  l.columns = Columns();
  l.leftMargin = LeftMargin;
  l.shownBlocks = std::clamp(ShownBlocks(), 0, blocks_);
  l.activeBlock = ActiveBlock;
  l.rangeSelected = RangeSelected;
  l.look = PaintedLook();
  for (int b = 0; b < l.shownBlocks; ++b) {
    const GridBlock& g = Blocks[b];
    l.tables.push_back(Layout::Table{g.BlockTop, Rows(b), g.AnchorRow, g.AnchorColumn,
                                     g.CurrentRow, g.CurrentColumn, g.ColourMin, g.ColourMax});
  }
  return l;
}

void StackedGrid::RememberShown(const QRect& client, const QFont& textFont, int textHeight) {
  shown_.valid = true;
  shown_.layout = CurrentLayout(client, ColumnWidth, RowHeight);
  shown_.font = textFont;
  shown_.textHeight = textHeight;
  const int tables = shown_.layout.shownBlocks, columns = Columns();
  shown_.boxes.resize(static_cast<size_t>(tables));
  shown_.texts.resize(static_cast<size_t>(tables));
  for (int b = 0; b < tables; ++b) {
    shown_.boxes[b] = LiveBoxArea(b);
    shown_.texts[b].Keep(Blocks[b], Rows(b), columns, false);
  }
}

QRegion StackedGrid::LiveMarkerArea() const {
  QRegion area;
  if (!LiveMarkerOn) return area;
  for (int b = 0; b < std::clamp(ShownBlocks(), 0, blocks_); ++b) area += LiveBoxArea(b);
  return area;
}

QRegion StackedGrid::ChangedRegion(const QRect& client) const {
  if (!shown_.valid) return client;
  const int left = client.left(), top = client.top();
  const int w = ColumnWidthFor(left, left + client.width());
  const int h = RowHeightFor(top, top + client.height());
  // Equal layouts also mean equal table counts, tops and rows, so the remembered boxes and texts
  // can be indexed by table below.
  if (!(CurrentLayout(client, w, h) == shown_.layout)) return client;

  QRegion region;
  const int textHeight = std::max(h, shown_.textHeight);
  std::optional<QFontMetrics> metrics;
  // A text wider than its cell runs on over its neighbours: with w 40 and a text of 65 pixels the
  // strip is 65 wide. The metrics are built once, when a first text needs measuring.
  const ShownTexts::Reach reach = [&](const QString& text, const QString&) {
    if (!metrics) metrics.emplace(shown_.font);
    return std::max(w, metrics->horizontalAdvance(text));
  };
  for (int b = 0; b < shown_.layout.shownBlocks; ++b) {
    // Cells whose text changed: the cell and whatever its old and new
    // texts reach.
    region += shown_.texts[b].Changed(Blocks[b], LeftMargin, Blocks[b].BlockTop, w, h, textHeight, reach);
    const QRect box = LiveBoxArea(b);
    if (box != shown_.boxes[b]) {
      region += shown_.boxes[b];
      region += box;
    }
  }
  return region & client;
}

}  // namespace common::grids
