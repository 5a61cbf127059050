/*
 * Paints and clamps one or two stacked trim tables, with SecondTableShown deciding how many take
 * part in layout, painting and markers. ValueMin and ValueMax serve both the edit limits and the
 * colour ramp, so changing a range also recolours its table. Painting goes from backgrounds
 * through ramp colours and selection to rulings, texts with their AFR overlay, and finally the
 * markers.
 */
#include "mini/grids/CTableU2Wnd.h"

#include <QPainter>
#include <algorithm>

#include "common/grids/HeatBands.h"
#include "common/grids/StackPaint.h"

namespace mini {

using platform::COLORREF;

TrimTuningTablesGrid::TrimTuningTablesGrid()
    : StackedFrameGrid(kTables), texts_(platform::MakeFont(QStringLiteral("Tahoma"), 13, 700)) {
  ColumnCount = 15;
  Typing = kFamilyTyping;
  Typing.storeRangeKeysOfBlock = 0;
  Settle = common::grids::SettleRules{.wholeAxis = true, .storeWithoutRange = true};
  Rules.labelColumnKeepsAnchor = false;
  Rules.rowLocked = false;
  Rules.raiseEndRowOne = false;
  // The edit cell starts on the anchor, so Enter before any click commits
  // the cell the keys went into.
  StartTables(11, 11, 11);
  Blocks[0].BlockTop = 21;
}

// The gap between the tables shrinks as rows grow. With eleven data rows and an axis row of 16
// pixels each, table 0 ends at 21 + 192 = 213 and table 1 starts at 176 + 65 = 241, leaving 28
// pixels for the caption.
void TrimTuningTablesGrid::PlaceBlocks() {
  Blocks[0].BlockTop = 21;
  if (SecondTableShown) Blocks[1].BlockTop = 11 * RowHeight + 65;
}

// The limits depend on the active table and not on the row; the clamp keeps the index inside the
// arrays.
common::grids::ValueLimits TrimTuningTablesGrid::RowLimits(int) const {
  const int t = GridBlock::Clamp(ActiveBlock, 0, kTables - 1);
  return {ValueMin[t], ValueMax[t]};
}

COLORREF TrimTuningTablesGrid::ColourRamp(float v, int t) const {
  t = GridBlock::Clamp(t, 0, kTables - 1);
  return common::grids::RampColour(v, ValueMin[t], ValueMax[t]);
}

// LiveMarkerX is used as it stands, without LeftMargin, as are the text positions in DrawTable.
// The resting place is column 1 of the eleventh data row, whose bottom lies twelve rows below the
// table's top.
QRect TrimTuningTablesGrid::MarkerRect(int k) const {
  const int W = ColumnWidth, H = RowHeight, T = TableTop(k);
  int left = W, bottom = 12 * H + T;
  if (LiveValid()) {
    left = Blocks[k].LiveMarkerX;
    bottom = Blocks[k].LiveMarkerY + T;
  }
  return QRect(QPoint(left, bottom - H - 1), QPoint(left + W, bottom));
}

// For a cell ending at 80, a text 18 pixels wide needs only 20, so it starts at 80 - 22 = 58; one
// of 26 pixels starts at 80 - 28 = 52.
int TrimTuningTablesGrid::AfrOverlayLeft(QPainter& p, int cellRight, const QString& text) {
  return cellRight - std::max(22, texts_.Width(p, text, common::grids::kGridBlue) + 2);
}

void TrimTuningTablesGrid::DrawTable(QPainter& p, const QRect& client) {
  LayoutCells(client);
  const int left = client.left(), top = client.top(), R = GridRight(), W = ColumnWidth;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  platform::DrawRectangle(p, left, 0, R, BlockBottom(0), common::grids::kGridLightPen, common::grids::kGridWhite);
  // This background starts at table 0's top and covers that table too, so it has to come before
  // the cell fills.
  if (SecondTableShown)
    platform::DrawRectangle(p, left, TableTop(0), R, BlockBottom(1), common::grids::kGridLightPen,
                            common::grids::kGridWhite);
  NormaliseSelection();
  for (int k = 0; k < ShownBlocks(); ++k) {
    const common::grids::TableFrame t = FrameOf(k);
    common::grids::PaintTableHead(p, t, texts_, Caption[k]);
    common::grids::FillDataCells(p, t, Blocks[k], -1, [this, k](double v, COLORREF& colour) {
      colour = ColourRamp(static_cast<float>(v), k);
      return true;
    });
  }
  // Clamping to the shown tables puts the selection on table 0 when ActiveBlock still names a
  // hidden table 1.
  const int active = GridBlock::Clamp(ActiveBlock, 0, ShownBlocks() - 1);
  common::grids::PaintSelection(p, FrameOf(active), Blocks[active], RangeSelected);
  for (int k = 0; k < ShownBlocks(); ++k) {
    const common::grids::TableFrame t = FrameOf(k);
    const GridBlock& g = Blocks[k];
    common::grids::DrawRuling(
        p, common::grids::Ruling{.table = t, .left = left,
                                 .topRuleY = t.cellsTop, .lineTop = top + t.cellsTop});
    common::grids::DrawCellTexts(
        p, common::grids::TextPass{&t, &g, k == active, RangeSelected, 0, &texts_, nullptr,
                           [W](int c, const QString&) { return c * W + (c == 0 ? 5 : 2); },
                           [&](int r, int c) {
                             // The exact text "0" marks a cell without a captured ratio; a text
                             // such as "0.0" would be drawn. The axis row and the label column
                             // carry no overlay.
                             if (r != 0 && c != 0 && g.AfrOverlay[r][c] != QLatin1String("0"))
                               texts_.TextOut(p, AfrOverlayLeft(p, c * W + W, g.AfrOverlay[r][c]),
                                              t.cellsTop + r * RowHeight - 1, g.AfrOverlay[r][c],
                                              common::grids::kGridBlue);
                           }});
  }
  if (LiveMarkerOn)
    for (int k = 0; k < ShownBlocks(); ++k) common::grids::PaintMarker(p, MarkerRect(k));
  p.restore();
}

}  // namespace mini
