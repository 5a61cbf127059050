/*
 * Stacks three small tables in one window and paints them with the shared painting helpers.
 * DrawTable runs LayoutCells before it reads block tops and edges, and PlaceBlocks derives those
 * tops from the row height. Each block is painted in layers, from heat colours over selection and
 * ruling to the texts, and the markers of blocks 0 and 1 come last.
 */
#include "v9/grids/TrimParameterGrid.h"

#include <QPainter>
#include <QRect>

#include "common/grids/StackPaint.h"
#include "platform/Gdi.h"

namespace v9 {

using common::grids::kGridLightPen;
using common::grids::kGridWhite;

const char* const TrimParameterGrid::kBlockCaptions[kBlocks] = {"Cold Start", "Idle Start",
                                                                "WB-AFR"};

TrimParameterGrid::TrimParameterGrid()
    : FrameBound(kBlocks),
      cellTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 14, 400)),
      labelTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 13, 700)) {
  Typing.countCellKeys = false;
  ColumnCount = 15;
  LeftMargin = 50;
  // A click leaves a typed range as it is; the WB-AFR axis is fixed.
  Rules.commitRangeOnPress = false;
  Rules.rightEdgeInside = true;
  Rules.fixedAxisTable = 2;
  Keys.rowAxisMax = kAxisMax;
  // A negative value's later '-' is not misplaced.
  Keys.misplacedMinus = MinusPlace::WithoutLeadingMinus;
  StartTables(kDataRows, 2, 1);
  Blocks[0].BlockTop = 20;
}

TrimParameterGrid::~TrimParameterGrid() = default;

ValueLimits TrimParameterGrid::Limits(int block, int row) const {
  if (block < 0 || block >= kBlocks || row < 1 || row > kDataRows) return {};
  return RowLimits[block][row - 1];
}

void TrimParameterGrid::PlaceBlocks() {
  // At a row height of 18 the tops are 20, 109 and 196. Block 0's three rows then end at 74, which
  // leaves room for the next caption.
  const int tops[kBlocks] = {20, 3 * RowHeight + 55, 7 * (RowHeight + 10)};
  for (int b = 0; b < kBlocks; ++b) Blocks[b].BlockTop = tops[b];
}

QRect TrimParameterGrid::LiveBoxArea(int block) const {
  // MarkerBox treats every block but 0 as block 1, so without this check block 2 would report
  // block 1's marker as its own.
  return block >= 0 && block < 2 ? common::grids::MarkerArea(MarkerBox(block)) : QRect();
}

TrimParameterGrid::Box TrimParameterGrid::MarkerBox(int block) const {
  const int X = LeftMargin, W = ColumnWidth, H = RowHeight;
  const GridBlock& g = Blocks[block == 0 ? 0 : 1];
  const int top = g.BlockTop;
  // Without live data the marker rests on the first data column, across both data rows.
  if (!LiveValid()) return {X + W, top + H - 1, X + 2 * W, top + 3 * H};
  const int bottom = top + g.LiveMarkerY;
  // The marker reaches two rows up from its bottom: at row height 18 a bottom of 74 gives a top of
  // 38, and block 1 adds one pixel.
  const int markerTop = bottom - 2 * H - (block == 0 ? 0 : 1);
  return {X + g.LiveMarkerX, markerTop, X + g.LiveMarkerX + W, bottom};
}

void TrimParameterGrid::DrawTable(QPainter& p, const QRect& client) {
  LayoutCells(client);
  const int left = client.left();
  const int right = GridRight();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);

  // Each later rectangle starts at the previous block's top, so all three are drawn before any
  // cell; otherwise they would wipe out finished blocks.
  platform::DrawRectangle(p, left, 0, right, BlockBottom(0), kGridLightPen, kGridWhite);
  platform::DrawRectangle(p, left, Blocks[0].BlockTop, right, BlockBottom(1), kGridLightPen,
                          kGridWhite);
  platform::DrawRectangle(p, left, Blocks[1].BlockTop, right, BlockBottom(2), kGridLightPen,
                          kGridWhite);

  NormaliseSelection();
  for (int b = 0; b < kBlocks; ++b) {
    const common::grids::TableFrame t = FrameOf(b);
    common::grids::PaintTableHead(p, t, labelTexts_, QString::fromLatin1(kBlockCaptions[b]));
    common::grids::PaintHeatBands(p, t, Blocks[b], -1);
    FillSelection(p, b, 1);
    common::grids::DrawRuling(
        p, common::grids::Ruling{.table = t, .left = left,
                                 .topRuleY = t.cellsTop, .lineTop = t.cellsTop});
    common::grids::DrawCellTexts(
        p, common::grids::TextPass{&t, &Blocks[b], b == ActiveBlock, RangeSelected, 0, &cellTexts_, &labelTexts_,
                                   common::grids::LabelThenCentredX(t), {}});
  }

  if (LiveMarkerOn)
    for (int b = 0; b < 2; ++b) common::grids::PaintMarker(p, MarkerBox(b));
  p.restore();
}

}  // namespace v9
