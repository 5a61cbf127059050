/*
 * Stacks three small tables in one window and paints them in layers. LayoutCells settles the
 * geometry, then backgrounds, heat bands, selection, rulings with texts, and markers follow, each
 * covering what lies beneath. ActiveBlock ties editing to painting: it picks both the limits for a
 * typed value and the table that shows the selection.
 */
#include "mini/grids/CTableU1Wnd.h"

#include <QPainter>

#include "common/grids/HeatBands.h"
#include "common/grids/StackPaint.h"

namespace mini {

using platform::COLORREF;

const char* const TrimSetupGrid::kCaptions[kTables] = {"Cold Start", "Idle Start", "WB-AFR"};

TrimSetupGrid::TrimSetupGrid()
    : StackedFrameGrid(kTables),
      cellTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 14, 400)),
      labelTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 13, 700)) {
  LeftMargin = 50;
  ColumnCount = 15;
  Typing = kFamilyTyping;
  Typing.storeRangeKeysOfBlock = 0;
  Settle = common::grids::SettleRules{.wholeAxis = false, .storeWithoutRange = true};
  Rules.fixedAxisTable = 2;
  Rules.raiseEndRowZero = false;
  Rules.raiseEndRowOne = false;
  // The edit cell starts on the anchor, so Enter before any click commits
  // the cell the keys went into.
  StartTables(2, 2, 2);
  Blocks[0].BlockTop = 20;
}

// The offsets leave room for the captions between tables. With 18-pixel rows the tops are 20, 109
// and 196; each table is three rows or 54 pixels high, so the gaps are 35 and 33 pixels.
void TrimSetupGrid::PlaceBlocks() {
  Blocks[0].BlockTop = 20;
  Blocks[1].BlockTop = 3 * RowHeight + 55;
  Blocks[2].BlockTop = 7 * RowHeight + 70;
}

// The row alone does not identify a range: ActiveBlock must already name the table being edited.
// Row 2 takes the second range and any other row the first.
common::grids::ValueLimits TrimSetupGrid::RowLimits(int row) const {
  return RowValueRange[GridBlock::Clamp(ActiveBlock, 0, kTables - 1)][row == 2 ? 1 : 0];
}

// Live positions are offsets from the left margin and the table's top, with Y at the bottom edge.
// Without live values the box rests on column 1 over both data rows: a top of 109 and 18-pixel
// rows give a bottom of 163 and an upper edge of 163 - 36 - 1 = 126.
QRect TrimSetupGrid::MarkerRect(int k) const {
  const int W = ColumnWidth, H = RowHeight, T = TableTop(k);
  int left = LeftMargin + W, bottom = T + 3 * H, top = bottom - 2 * H - 1;
  if (LiveValid()) {
    left = LeftMargin + Blocks[k].LiveMarkerX;
    bottom = T + Blocks[k].LiveMarkerY;
    top = bottom - 2 * H - (k == 0 ? 0 : 1);
  }
  return QRect(QPoint(left, top), QPoint(left + W, bottom));
}

void TrimSetupGrid::DrawTable(QPainter& p, const QRect& client) {
  LayoutCells(client);
  const int left = client.left(), top = client.top(), X = GridRight();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  platform::DrawRectangle(p, left, 0, X, BlockBottom(0), common::grids::kGridLightPen, common::grids::kGridWhite);
  // Each of these rectangles starts at the previous table's top and so paints over that table. All
  // backgrounds must therefore be finished before any cell is drawn.
  for (int k = 1; k < kTables; ++k)
    platform::DrawRectangle(p, left, TableTop(k - 1), X, BlockBottom(k), common::grids::kGridLightPen,
                            common::grids::kGridWhite);
  NormaliseSelection();
  for (int k = 0; k < kTables; ++k) {
    const common::grids::TableFrame t = FrameOf(k);
    const GridBlock& g = Blocks[k];
    common::grids::PaintTableHead(p, t, labelTexts_, QString::fromLatin1(kCaptions[k]));
    common::grids::PaintHeatBands(p, t, g, 3);
  }
  const int active = GridBlock::Clamp(ActiveBlock, 0, kTables - 1);
  common::grids::PaintSelection(p, FrameOf(active), Blocks[active], RangeSelected);
  // A second pass keeps rules and texts above the selection fill, which would otherwise hide them
  // in the active table.
  for (int k = 0; k < kTables; ++k) {
    const common::grids::TableFrame t = FrameOf(k);
    common::grids::DrawRuling(
        p, common::grids::Ruling{.table = t, .left = left,
                                 .topRuleY = t.cellsTop, .lineTop = top + t.cellsTop});
    common::grids::DrawCellTexts(
        p, common::grids::TextPass{&t, &Blocks[k], k == active, RangeSelected, 0, &cellTexts_,
                           &labelTexts_,
                           common::grids::LabelThenCentredX(t), {}});
  }
  if (LiveMarkerOn)
    for (int k = 0; k < 2; ++k) common::grids::PaintMarker(p, MarkerRect(k));
  p.restore();
}

}  // namespace mini
