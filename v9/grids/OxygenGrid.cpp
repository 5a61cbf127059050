/*
 * Paints the oxygen table in fixed-size cells and sets the rules the shared grid engine follows
 * for presses, typing and commits. DrawTable lays the cells out first, since the table's edges
 * come from BlockLeft and BlockTop, and pulls the range into one row before painting it. Typed
 * values are committed against the same per-row limits that Limits hands out.
 */
#include "v9/grids/OxygenGrid.h"

#include <QPainter>
#include <QRect>

#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "v9/core/TextForms.h"

namespace v9 {

using platform::COLORREF;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kMagenta = 0xFF00FF;
constexpr COLORREF kSelection = 0x808000;

}  // namespace

OxygenGrid::OxygenGrid() : texts_(platform::MakeFont(QStringLiteral("Tahoma"), 14, 400)) {
  Typing.maxCellText = 6;
  // Every cell typed into is a data cell; a click leaves a typed value as
  // it is and stores it.
  Keys.cell = {.inclusive = true, .stopsWithoutPoint = true};
  Keys.range = {.inclusive = true, .stopsWithoutPoint = false};
  Keys.leavingKeepsText = true;
  // A negative value's later '-' is not misplaced.
  Keys.misplacedMinus = MinusPlace::WithoutLeadingMinus;
  Press.axesRefuseAnchor = true;
  Press.raiseEndRowOne = true;
  Press.repaintEveryMove = true;
  StartAt(2, 1);
  ColumnWidth = kCellWidth;
  RowHeight = kCellHeight;
}

OxygenGrid::~OxygenGrid() = default;

// Data row 1 reads RowLimits[0] and row 2 RowLimits[1]; other rows get default limits instead of
// an access outside the array.
ValueLimits OxygenGrid::Limits(int row) const {
  if (row < 1 || row > kDataRows) return {};
  return RowLimits[row - 1];
}

void OxygenGrid::LayoutCells(const QRect& client) {
  ColumnWidth = kCellWidth;
  RowHeight = kCellHeight;
  BlockLeft = client.left() + MarginX;
  BlockTop = client.top() + MarginY;
}

// Pulls the range back into the anchor's row: anchor (1, 3) with its end at (2, 5) becomes row 1,
// columns 3 to 5. An anchor in the label column shrinks the range to that one cell.
void OxygenGrid::NormaliseSelection() {
  if (!RangeSelected) return;
  CurrentRow = AnchorRow;
  if (AnchorColumn == 0) CurrentColumn = 0;
}

void OxygenGrid::DrawTable(QPainter& p, const QRect& client) {
  LayoutCells(client);
  const int left = BlockLeft, top = BlockTop;
  const int W = kCellWidth, H = kCellHeight;
  const int n = Columns(), rows = Rows();
  const int right = TableRight(), bottom = TableBottom();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);

  platform::FillRect(p, left, top, right, bottom, kWhite);
  platform::FillRect(p, left, top, right, top + H, kMagenta);
  platform::FillRect(p, left, top, left + W, bottom, kMagenta);

  const int ar = Index(AnchorRow), ac = Index(AnchorColumn);
  platform::DrawRectangle(p, left + ac * W + 1, top + ar * H + 1, left + (ac + 1) * W,
                          top + (ar + 1) * H, kWhite, kSelection);
  // Has to come before SelectionRange, or the fill and the white texts below would cover every row
  // the drag crossed.
  NormaliseSelection();
  const Range range = SelectionRange();
  if (RangeSelected)
    platform::DrawRectangle(p, left + range.firstColumn * W + 1, top + range.firstRow * H + 1,
                            left + (range.lastColumn + 1) * W, top + (range.lastRow + 1) * H,
                            kWhite, kSelection);

  // Raised lines: black with a white line beside it.
  for (int i = 0; i <= rows; ++i) {
    const int y = top + (i + 1) * H;
    HLine(p, left, right, y, kBlack, 1);
    HLine(p, left, right, y + 1, kWhite, 1);
  }
  VLine(p, left, top, bottom, kBlack, 1);
  VLine(p, left + 1, top, bottom, kWhite, 1);
  for (int j = 0; j <= n; ++j) {
    const int x = left + (j + 1) * W;
    VLine(p, x, top, bottom, kBlack, 1);
    VLine(p, x + 1, top, bottom, kWhite, 1);
  }
  HLine(p, left, right, top, kBlack, 1);
  HLine(p, left, right, top + 1, kWhite, 1);

  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= n; ++c) {
      const QString& text = CellText[r][c];
      COLORREF colour = kBlack;
      if (r != 0 && c != 0 && (IsAnchor(r, c) || (RangeSelected && range.Contains(r, c))))
        colour = kWhite;
      // 20 is half the cell width and a character counts as 6 pixels wide, so a four-character
      // text starts 8 pixels into its cell.
      const int x = c == 0 ? left + 5 : left + c * W + 20 - 3 * static_cast<int>(text.size());
      texts_.TextOut(p, x, top + r * H + 2, text, colour);
    }
  }
  p.restore();
}

void OxygenGrid::OnLButtonUp(int, int) {
  Dragging = false;
  KeyCount = 0;
  RefreshPage();
}

}  // namespace v9
