/*
 * Lays out, clamps and paints the oxygen characteristic as one table inside a margin. Each paint
 * first derives DrawRect from the client area, then places the cells from it, then draws fills,
 * selection, rules and texts in that order. Edits leave through StorePage, which hands them to
 * OwnerView and asks it to repaint; without an owner nothing is stored.
 */
#include "mini/grids/CTableEditWnd.h"

#include <QPainter>
#include <limits>

namespace mini {

using platform::COLORREF;
using platform::RGB;

OxygenTableGrid::OxygenTableGrid()
    : StackedFrameGrid(1), texts_(platform::MakeFont(QStringLiteral("Tahoma"), 14, 400)) {
  Blocks[0].CountLimit = GridBlock::kMaxCount;
  ColumnCount = 30;
  // The edit cell starts on the anchor, so Enter before any click commits
  // the cell the keys went into.
  StartTables(2, 2, 2);
  // Holds only until the first paint, which replaces it with DrawRect's left edge.
  LeftMargin = MarginX;
  Typing = kFamilyTyping;
  Settle = common::grids::SettleRules{.wholeAxis = false, .storeWithoutRange = false};
  Rules.firstTableFromTop = true;
  Rules.rightEdgeInside = true;
  Rules.fixedAxisTable = 0;
}

// One extra column is counted for the labels. A span of 0 to 640 with 30 columns gives (630 - 10)
// / 31 = 20 pixels; the division drops any remainder, so the table can end short of the right
// margin.
int OxygenTableGrid::ColumnWidthFor(int left, int right) const {
  return ((right - MarginX) - (left + MarginX)) / (Columns() + 1);
}

// The test looks at the bottom coordinate after the margin, not at the available height. With a
// bottom of 60 and two data rows, b is 50 and the height becomes (50 - 10) / 3 = 13; from b = 56
// on it stays 18.
int OxygenTableGrid::RowHeightFor(int top, int bottom) const {
  const int t = top + MarginY, b = bottom - MarginY;
  return b < 56 ? (b - t) / (Rows(0) + 1) : 18;
}

void OxygenTableGrid::PlaceBlocks() {
  Blocks[0].BlockLeft = LeftMargin;
  Blocks[0].BlockTop = DrawRect.isNull() ? MarginY : DrawRect.top();
}

// Outside mode 1, rows 1, 2 and 3 take entries 0, 1 and 2, and another row gets the full float
// range, which amounts to no clamp.
common::grids::ValueLimits OxygenTableGrid::RowLimits(int row) const {
  if (ClampMode == 1 || row == 1) return RowValueRange[0];
  if (row == 2 || row == 3) return RowValueRange[row - 1];
  constexpr float kAny = std::numeric_limits<float>::max();
  return {-kAny, kAny};
}

// Presses beyond the table are dropped before the base class can move the anchor, and with a zero
// column width there is no cell to hit.
void OxygenTableGrid::OnLButtonDown(int x, int y) {
  if (ColumnWidth == 0 || x > GridRight() || y > BlockBottom(0)) return;
  StackedGrid::OnLButtonDown(x, y);
}

// The store comes before the repaint so that the owner draws from the values just taken over.
void OxygenTableGrid::StorePage() {
  if (!OwnerView) return;
  OwnerView->StoreTables();
  RefreshPage();
}

void OxygenTableGrid::RefreshPage() {
  if (OwnerView) OwnerView->Repaint();
}

void OxygenTableGrid::DrawTable(QPainter& p, const QRect& client) {
  // This must precede LayoutCells, because PlaceBlocks reads the table's top from DrawRect. A
  // 640-pixel client starting at 0 gives edges at 10 and 630.
  DrawRect = QRect(QPoint(client.left() + MarginX, client.top() + MarginY),
                   QPoint(client.left() + client.width() - MarginX,
                          client.top() + client.height() - MarginY));
  LeftMargin = DrawRect.left();
  LayoutCells(client);
  const common::grids::TableFrame t = FrameOf(0);
  const int L = t.originX, T = t.cellsTop, W = t.Right(), H = t.Bottom();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  platform::DrawRectangle(p, L, T, W, H, common::grids::kGridLightPen, common::grids::kGridWhite);
  static constexpr COLORREF kHeaders[3] = {RGB(0, 255, 255), RGB(255, 0, 255), RGB(180, 255, 220)};
  const COLORREF header = kHeaders[GridBlock::Clamp(PageCode, 0, 2)];
  platform::FillRect(p, L, T, W, T + RowHeight, header);
  platform::FillRect(p, L, T, L + ColumnWidth, H, header);
  GridBlock& g = Blocks[0];
  common::grids::FillAnchorCell(p, t, g.AnchorRow, g.AnchorColumn);
  // An anchor in the top left corner stands for no cell, so the range is dropped here, before the
  // selection is normalised and filled.
  if (g.AnchorRow == 0 && g.AnchorColumn == 0) {
    g.CurrentRow = g.CurrentColumn = 0;
    RangeSelected = false;
  }
  NormaliseSelection();
  if (RangeSelected) common::grids::FillRangeCells(p, t, g.SelectionRange(), 1, common::grids::DirectionalTopInset(g));

  // The rules: black row lines; the first and the 30th column line black
  // down to the table's bottom, the others black through the point row
  // and light grey below.
  HLine(p, L, W, T, common::grids::kGridBlack, 2);
  for (int k = 0; k <= t.rows; ++k) HLine(p, L, W, T + (k + 1) * RowHeight, common::grids::kGridBlack, 2);
  VLine(p, L + 1, T, H, common::grids::kGridBlack, 2);
  for (int k = 0; k <= t.columns; ++k) {
    const int x = L + (k + 1) * ColumnWidth;
    // The 30 repeats ColumnCount from the constructor; change both together, or the closing rule
    // turns light grey below the point row.
    if (k == 0 || k == 30) {
      VLine(p, x, T, H - 1, common::grids::kGridBlack, 2);
    } else {
      VLine(p, x, T, T + RowHeight - 1, common::grids::kGridBlack, 2);
      VLine(p, x, T + RowHeight - 1, H, common::grids::kGridInnerLine, 1);
    }
  }
  common::grids::DrawCellTexts(p, common::grids::TextPass{&t, &g, true, RangeSelected, RowHeight / 7, &texts_,
                                          nullptr,
                                          [&t](int c, const QString& text) {
                                            return c == 0 ? t.originX + 5
                                                          : common::grids::CentredTextX(t, c, text);
                                          },
                                          {}});
  p.restore();
}

}  // namespace mini
