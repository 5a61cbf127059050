/*
 * Paints one or two stacked trim maps, each data cell coloured by where its value lies between its
 * block's limits. DrawTable lays out the cells, clears the background, settles the selection and
 * then paints each shown block in layers, with the markers last. TwoBlocks decides, through
 * ShownBlocks, how many blocks are painted and have a marker area.
 */
#include "v9/grids/TrimTuningGrid.h"

#include <QPainter>
#include <QRect>
#include <cmath>

#include "common/grids/StackPaint.h"
#include "platform/Gdi.h"

namespace v9 {

using platform::COLORREF;
using common::grids::kGridBlue;
using common::grids::kGridLightPen;
using common::grids::kGridWhite;

namespace {

// The low 8 bits of a component truncated toward zero; a component that is
// not a finite number gives 0.
int Component(float v) {
  if (!std::isfinite(v)) return 0;
  const double t = std::trunc(static_cast<double>(v));
  // The range is checked before the integer cast, which is undefined for a value too large for its
  // type.
  if (t > 2147483647.0 || t < -2147483648.0) return 0;
  // The mask wraps instead of clamping: 300.7 gives 44 and -1.5 gives 255.
  return static_cast<int>(static_cast<long long>(t) & 0xFF);
}

}  // namespace

TrimTuningGrid::TrimTuningGrid()
    : FrameBound(kBlocks), texts_(platform::MakeFont(QStringLiteral("Tahoma"), 13, 700)) {
  ColumnCount = 15;
  // The %TPS axis column takes anchors; a range may lie on the speed axis.
  Rules.rightEdgeInside = true;
  Rules.labelColumnKeepsAnchor = false;
  Rules.rowLocked = false;
  Rules.raiseEndRowOne = false;
  // The %TPS column is an axis too.
  Keys.rowAxisMax = kSpeedAxisMax;
  Keys.columnAxis = true;
  Keys.columnAxisMax = kTpsAxisMax;
  // A negative value's later '-' is not misplaced.
  Keys.misplacedMinus = MinusPlace::WithoutLeadingMinus;
  StartTables(11, 11, 1);
  Blocks[0].BlockTop = 21;
}

TrimTuningGrid::~TrimTuningGrid() = default;

// Red rises and blue falls linearly while green peaks at the middle: with limits 0 and 10, a value
// of 0 gives (0, 0, 255), 5 gives (127, 255, 127) and 10 gives (255, 0, 0). Equal limits divide by
// zero, and Component turns the non-finite results into black.
COLORREF TrimTuningGrid::ScaleColour(float v, float min, float max) {
  const float t = (v - min) * 255.0f / (max - min);
  const float mid = (max - min) * 0.5f + min;
  const float red = t;
  const float blue = 255.0f - t;
  const float green =
      v < mid ? (v - min) * (255.0f / (mid - min)) : (v - mid) * (-255.0f / (max - mid)) + 255.0f;
  return platform::RGB(Component(red), Component(green), Component(blue));
}

void TrimTuningGrid::PlaceBlocks() {
  Blocks[0].BlockTop = 21;
  // At a row height of 18 block 1 starts at 263, 26 pixels below the end of block 0's twelve rows.
  Blocks[1].BlockTop = 11 * RowHeight + 65;
}

QRect TrimTuningGrid::LiveBoxArea(int block) const {
  // The bound by ShownBlocks keeps a hidden second block from reporting a marker area.
  return block >= 0 && block < ShownBlocks() ? common::grids::MarkerArea(MarkerBox(block)) : QRect();
}

TrimTuningGrid::Box TrimTuningGrid::MarkerBox(int block) const {
  const int W = ColumnWidth, H = RowHeight;
  const GridBlock& g = Blocks[block == 0 ? 0 : 1];
  const int top = g.BlockTop;
  // Without live data the marker rests on the first data column of the eleventh data row.
  if (!LiveValid()) return {W, top + 11 * H - 1, 2 * W, top + 12 * H};
  const int bottom = top + g.LiveMarkerY;
  return {g.LiveMarkerX, bottom - H - 1, g.LiveMarkerX + W, bottom};
}

void TrimTuningGrid::DrawTable(QPainter& p, const QRect& client) {
  LayoutCells(client);
  const int left = client.left();
  const int W = ColumnWidth, H = RowHeight;
  const int right = GridRight();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);

  platform::DrawRectangle(p, left, 0, right, BlockBottom(0), kGridLightPen, kGridWhite);
  if (TwoBlocks)
    platform::DrawRectangle(p, left, Blocks[0].BlockTop, right, BlockBottom(1), kGridLightPen,
                            kGridWhite);

  NormaliseSelection();
  for (int b = 0; b < ShownBlocks(); ++b) {
    const GridBlock& g = Blocks[b];
    const common::grids::TableFrame t = FrameOf(b);
    const ValueLimits lim = RowLimits[b];
    common::grids::PaintTableHead(p, t, texts_, BlockCaption[b]);
    common::grids::FillDataCells(p, t, g, -1, [lim](double v, COLORREF& colour) {
      colour = ScaleColour(static_cast<float>(v), lim.min, lim.max);
      return true;
    });
    // Comes after the scale colours, which would otherwise paint over the selection.
    FillSelection(p, b, 1);
    common::grids::DrawRuling(
        p, common::grids::Ruling{.table = t, .left = left,
                                 .topRuleY = t.cellsTop, .lineTop = t.cellsTop});
    common::grids::DrawCellTexts(
        p, common::grids::TextPass{&t, &g, b == ActiveBlock, RangeSelected, 0, &texts_, nullptr,
                                   [W](int c, const QString&) { return c == 0 ? 5 : c * W + 2; },
                                   [&](int r, int c) {
                                     // An overlay text of "0" is not drawn, nor is one on an axis.
                                     // With 40-pixel columns the value in column 3 starts at x 122
                                     // and its AFR text at 138.
                                     if (r != 0 && c != 0 && g.AfrOverlay[r][c] != QLatin1String("0"))
                                       texts_.TextOut(p, c * W + W - 22, t.cellsTop + r * H - 1,
                                                      g.AfrOverlay[r][c], kGridBlue);
                                   }});
  }

  if (LiveMarkerOn)
    for (int b = 0; b < ShownBlocks(); ++b) common::grids::PaintMarker(p, MarkerBox(b));
  p.restore();
}

}  // namespace v9
