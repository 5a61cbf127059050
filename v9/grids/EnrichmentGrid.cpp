/*
 * Paints and steps the cells of two stacked temperature tables, block 0 with three data rows and
 * block 1 with two, along with their live markers and five value panes. DrawTable lays out the
 * cells before anything else, because blocks, markers and panes are placed by the column width,
 * the row height and IatBlockTop. It then corrects the selection and paints the blocks, the
 * markers and the panes in that order. StepSelection changes cell texts of the active block within
 * the limits kept in RowLimits.
 */
#include "v9/grids/EnrichmentGrid.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "v9/core/TextForms.h"
#include "common/grids/StackPaint.h"
#include "v9/grids/HeatBands.h"

namespace v9 {

using platform::COLORREF;
using common::grids::kGridBlack;
using common::grids::kGridLightPen;
using common::grids::kGridMarkerRed;
using common::grids::kGridWhite;
using platform::RGB;

namespace {

constexpr COLORREF kHeaderA = RGB(180, 180, 0);
constexpr COLORREF kHeaderB = RGB(180, 108, 108);

// The block is the table the pane hangs under; xFrom and xTo are fixed edges that do not follow
// the column width.
struct PaneSpec {
  const char* caption;
  int block;
  double fullScale;
  bool twoDecimals;
  int xFrom, xTo;
};
// The order must match PaneValue and ValuePane, which DrawTable reads with the same index.
constexpr PaneSpec kPaneSpecs[EnrichmentGrid::kPanes] = {
    {"Ignition correction", 0, 20, true, 0, 90},
    {"Injection correction", 0, 100, true, 95, 185},
    {"Idle control", 0, 250, false, 190, 280},
    {"Ignition correction", 1, 20, true, 0, 90},
    {"Injection correction", 1, 100, true, 95, 185},
};

int TruncToward0(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

EnrichmentGrid::EnrichmentGrid()
    : FrameBound(kBlocks), cellTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 14, 400)) {
  ColumnCount = 25;
  RowHeightOf.height = 14;
  LeftMargin = 80;
  Rules.firstTableFromTop = true;
  Keys.rowAxisMax = kAxisMax;
  Keys.cell.inclusive = Keys.range.inclusive = false;
  // The intake-air block has no idle-control row.
  StartTables(kDataRows, kDataRows, 1);
  // The anchor goes with the row count, so that it does not point at a third row this block lacks.
  Blocks[1].RowCount = Blocks[1].AnchorRow = 2;
}

EnrichmentGrid::~EnrichmentGrid() = default;

// Rows count from 1 here, row 0 being the axis, while RowLimits counts from 0. A block or row
// outside the grid gets default limits.
ValueLimits EnrichmentGrid::Limits(int block, int row) const {
  if (block < 0 || block >= kBlocks || row < 1 || row > kDataRows) return {};
  return RowLimits[block][row - 1];
}

int EnrichmentGrid::ColumnWidthFor(int left, int right) const {
  return std::min(StackedGrid::ColumnWidthFor(left, right), 70);
}

void EnrichmentGrid::PlaceBlocks() {
  // Leaves room for the panes under the first block: with 14-pixel rows the second block starts at
  // 122, and those panes end at 93.
  IatBlockTop = 3 * RowHeight + 80;
  for (int b = 0; b < kBlocks; ++b) Blocks[b].BlockTop = BlockTopOf(b);
}

void EnrichmentGrid::NormaliseSelection() {
  for (int b = 0; b < kBlocks; ++b) {
    GridBlock& g = Blocks[b];
    // An anchor in the corner cell selects nothing. RangeSelected is one flag for both blocks, so
    // a corner anchor in either ends the range.
    if (g.AnchorRow == 0 && g.AnchorColumn == 0) {
      g.CurrentRow = 0;
      g.CurrentColumn = 0;
      RangeSelected = false;
    }
    // A range stays within its anchor's row, and one that begins in the caption column shrinks to
    // that column.
    if (RangeSelected && b == ActiveBlock) {
      g.CurrentRow = g.AnchorRow;
      if (g.AnchorColumn == 0) g.CurrentColumn = 0;
    }
  }
}

QRect EnrichmentGrid::LiveBoxArea(int block) const {
  return block >= 0 && block < kBlocks ? common::grids::MarkerArea(MarkerBox(block)) : QRect();
}

EnrichmentGrid::Box EnrichmentGrid::MarkerBox(int block) const {
  const int X = LeftMargin, W = ColumnWidth, H = RowHeight, T = IatBlockTop;
  const GridBlock& g = Blocks[block == 0 ? 0 : 1];
  // Without a valid live point the marker rests on the first data column and spans all data rows
  // of its block.
  if (!LiveValid()) {
    if (block == 0) return {X + W, H - 1, X + 2 * W, 4 * H};
    return {X + W, T + H - 1, X + 2 * W, T + 3 * H};
  }
  // The live box reaches up from its bottom edge by three rows in block 0 and by two in block 1,
  // one for each data row.
  if (block == 0)
    return {g.LiveMarkerX + X, g.LiveMarkerY + H - 3 * H, g.LiveMarkerX + X + W, g.LiveMarkerY + H};
  return {g.LiveMarkerX + X, g.LiveMarkerY + T - 2 * H, g.LiveMarkerX + X + W, g.LiveMarkerY + T};
}

// A pane starts 2 pixels below its block's last row and is 35 high: with 14-pixel rows, block 0
// gives 4 * 14 + 2 = 58 to 93. A pane number out of range is taken as the nearest one.
EnrichmentGrid::Box EnrichmentGrid::PaneBox(int pane) const {
  const PaneSpec& s = kPaneSpecs[std::clamp(pane, 0, kPanes - 1)];
  const int y0 = s.block == 0 ? (Rows(0) + 1) * RowHeight + 2
                              : IatBlockTop + (Rows(1) + 1) * RowHeight + 2;
  return {s.xFrom, y0, s.xTo, y0 + 35};
}

void EnrichmentGrid::DrawTable(QPainter& p, const QRect& client) {
  LayoutCells(client);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // Comes before the blocks are drawn, since their selection fill and white texts depend on the
  // range it corrects.
  NormaliseSelection();
  for (int b = 0; b < kBlocks; ++b) DrawBlock(p, b);

  if (LiveMarkerOn)
    for (int b = 0; b < kBlocks; ++b) common::grids::PaintMarker(p, MarkerBox(b));

  // The value panes under each block, with white texts.
  p.setPen(platform::ToQColor(kGridWhite));
  for (int i = 0; i < kPanes; ++i) {
    const PaneSpec& s = kPaneSpecs[i];
    CInfoValWnd& pane = ValuePane[i];
    pane.Text = QString::fromLatin1(s.caption);
    pane.FullScale = s.fullScale;
    pane.ScaleDivisor = 1.0;
    pane.TwoDecimals = s.twoDecimals ? 1 : 0;
    pane.Colour = kGridMarkerRed;
    pane.Value = PaneValue[i];
    const Box r = PaneBox(i);
    pane.Draw(p, r.left, r.top, r.right, r.bottom);
  }
  p.restore();
}

void EnrichmentGrid::DrawBlock(QPainter& p, int block) {
  const GridBlock& g = Blocks[block];
  const int X = LeftMargin, W = ColumnWidth, H = RowHeight;
  const int n = Columns(), rows = Rows(block);
  const int top = BlockTopOf(block);
  const int right = (n + 1) * W + X;
  const int bottom = (rows + 1) * H + top;
  const bool active = block == ActiveBlock;

  // The layers go from back to front: background, header, heat colours, selection, ruling, texts.
  // A fill moved further down would cover the lines or digits painted before it.
  platform::DrawRectangle(p, 0, top, right, bottom, kGridLightPen, kGridWhite);
  const COLORREF header = HeaderStyle == 1 ? kHeaderB : kHeaderA;
  platform::FillRect(p, 0, top, right, top + H, header);
  platform::FillRect(p, 0, top, W + X, bottom, header);

  // Heat colours; the idle-control row is never coloured.
  const common::grids::TableFrame t = FrameOf(block);
  common::grids::FillDataCells(p, t, g, 3, [&g](double v, COLORREF& colour) {
    const int band = HeatBand(v, g.ColourMin, g.ColourMax);
    if (band != 0) colour = HeatBandColour(band);
    return band != 0;
  });

  const GridBlock::Range range = g.SelectionRange();
  FillSelection(p, block, 0);

  // Every row line is black over the full width; the column lines inside
  // the data area are light grey.
  common::grids::DrawRuling(
      p, common::grids::Ruling{.table = t, .left = 0,
                               .topRuleY = block == 0 ? 1 : top, .lineTop = top});

  for (int r = 0; r <= rows; ++r) {
    // Truncation toward zero keeps the first line on the grid: with top 0 and 14-pixel rows, the
    // texts of rows 0, 1 and 2 start at 0, 13 and 27.
    const int y = TruncToward0(top + r * H - 0.5);
    for (int c = 0; c <= n; ++c) {
      const QString& text = g.CellText[r][c];
      COLORREF colour = kGridBlack;
      // White is for data cells on the selection fill; axis and caption cells stay black even when
      // the range touches them.
      if (active && r != 0 && c != 0 && (g.IsAnchor(r, c) || (RangeSelected && range.Contains(r, c))))
        colour = kGridWhite;
      // Centres the text by counting 8 pixels a character: five characters in a 50-pixel column
      // start 5 pixels in. Captions start at a fixed 5 pixels from the left edge.
      const int x = c == 0 ? 5 : W / 2 - 4 * static_cast<int>(text.size()) + X + c * W;
      cellTexts_.TextOut(p, x, y, text, colour);
    }
  }
}

void EnrichmentGrid::StepSelection(double delta) {
  EditRange([this, delta](int row, int col, QString& cell) {
    if (col == 0) return;  // the row captions
    double v = platform::TextToDouble(cell) + delta;
    // Axis cells take the step as it is, since the limits belong to the data rows. A data cell is
    // clamped first and cut to two decimals afterwards: with a maximum of 20, a step of 0.5 on
    // 19.8 ends at 20, not 20.3.
    if (row == 0) {
      cell = platform::QFormat("%.2f", v);
    } else {
      const ValueLimits lim = Limits(ActiveBlock, row);
      if (v > lim.max) v = lim.max;
      else if (v < lim.min) v = lim.min;
      cell = platform::CutTwoDecimals(v, platform::Cut::Trim);
    }
  });
}

}  // namespace v9
