/*
 * Stacks five enrichment tables of one to three data rows and puts a row of value boxes under
 * each. The constant tables at the top drive it: kTableRows sets row counts and marker heights,
 * while kBoxSpecs ties each box to a table and a slot. PlaceBlocks leaves the gaps that BoxRect
 * fills, so their numbers belong together. A paint lays out the cells, draws the tables and
 * markers, then passes each box to DrawValueBox.
 */
#include "mini/grids/CTableXWnd.h"

#include <QPainter>
#include <QRect>
#include <cmath>

#include "common/grids/HeatBands.h"
#include "common/grids/StackPaint.h"

namespace mini {

using platform::COLORREF;
using platform::RGB;

namespace {

// One colour pair per table; HeaderSet 1 picks the second, darker one and any other setting the
// first.
constexpr COLORREF kHeader[EnrichmentTablesGrid::kTables][2] = {
    {RGB(200, 150, 150), RGB(180, 108, 108)}, {RGB(128, 128, 192), RGB(100, 100, 180)},
    {RGB(128, 255, 0), RGB(100, 200, 0)},     {RGB(255, 255, 0), RGB(200, 200, 0)},
    {RGB(128, 255, 255), RGB(0, 230, 230)}};
// Data rows of each table; its live marker spans them.
constexpr int kTableRows[EnrichmentTablesGrid::kTables] = {3, 2, 2, 2, 1};

// The slot is the box's place from the left under its table, and fullScale is passed on as the
// box's FullScale.
struct BoxSpec {
  const char* caption;
  int table, slot;
  bool twoDecimals;
  double fullScale;
};
// The order is a contract: entry i describes ValueBoxes[i] and shows BoxValues[i], so moving an
// entry means moving its value too.
constexpr BoxSpec kBoxSpecs[EnrichmentTablesGrid::kBoxes] = {
    {"Ignition correction", 0, 0, true, 20},  {"Injection correction", 0, 1, true, 100},
    {"Idle control", 0, 2, false, 250},       {"Ignition correction", 1, 0, true, 20},
    {"Injection correction", 1, 1, true, 100}, {"Ignition correction", 2, 0, true, 20},
    {"Injection correction", 2, 1, true, 100}, {"Humidity now [%]", 2, 2, true, 100},
    {"Ignition correction", 3, 0, true, 20},  {"Injection correction", 3, 1, true, 100},
    {"Baro now [kPa]", 3, 2, true, 110},      {"Idle table", 4, 0, true, 250}};

}  // namespace

EnrichmentTablesGrid::EnrichmentTablesGrid()
    : StackedFrameGrid(kTables), cellTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 14, 400)) {
  LeftMargin = 80;
  ColumnCount = 25;
  RowHeightOf.height = 14;
  Typing = kFamilyTyping;
  Typing.storeRangeKeysOfBlock = 0;
  Settle = common::grids::SettleRules{
      .wholeAxis = false, .storeWithoutRange = true, .everyBlockEditCell = true};
  Rules.firstTableFromTop = true;
  // The edit cell starts on the anchor (the table's last row), so Enter
  // before any click commits the cell the keys went into.
  StartTables(3, 3, 3);
  // StartTables gave every table three rows. The shorter ones need their anchor and edit row
  // reduced along with the count, or both would point below the table. Table 0 keeps three, which
  // must agree with kTableRows[0].
  for (int k = 1; k < kTables; ++k) {
    GridBlock& g = Blocks[k];
    g.RowCount = g.AnchorRow = g.EditRow = kTableRows[k];
  }
  Blocks[1].BlockTop = 60;
}

// With 14-pixel rows the tops are 0, 97, 181, 265 and 349. Table 0 is four rows or 56 pixels high
// and leaves 41 pixels; tables 1 to 3 leave three rows, 42 pixels. A box needs 37 with its offset,
// so rows under 13 pixels would let boxes run into the next table.
void EnrichmentTablesGrid::PlaceBlocks() {
  Blocks[0].BlockTop = 0;
  for (int k = 1; k < kTables; ++k) Blocks[k].BlockTop = RowHeight * (6 * k - 3) + 55;
}

common::grids::ValueLimits EnrichmentTablesGrid::RowLimits(int row) const { return BlockRowLimits(ActiveBlock, row); }

// Only mode 2 tells rows apart; otherwise the first range applies throughout. Table 4 is tested
// before the row because its single data row would otherwise take the first range instead of the
// third.
common::grids::ValueLimits EnrichmentTablesGrid::BlockRowLimits(int block, int row) const {
  if (ClampMode != 2) return RowValueRange[0];
  if (block == 4 || row >= 3) return RowValueRange[2];
  return RowValueRange[row == 2 ? 1 : 0];
}

QRect EnrichmentTablesGrid::MarkerRect(int k) const {
  const int n = kTableRows[k], W = ColumnWidth, H = RowHeight, T = TableTop(k);
  int left, top, bottom;
  if (LiveValid()) {
    left = LeftMargin + Blocks[k].LiveMarkerX;
    // Table 0's live Y is raised by one row height and takes no table top, unlike the other
    // tables, whose Y is an offset from their top.
    bottom = k == 0 ? Blocks[0].LiveMarkerY + H : T + Blocks[k].LiveMarkerY;
    top = bottom - n * H;
  } else {
    // At rest the box covers column 1 over all data rows. For table 1 at 97 with 14-pixel rows,
    // the bottom is 97 + 42 = 139 and the upper edge 139 - 28 - 1 = 110.
    left = LeftMargin + W;
    bottom = T + (n + 1) * H;
    top = bottom - n * H - 1;
  }
  return QRect(QPoint(left, top), QPoint(left + W, bottom));
}

// Boxes are 90 pixels wide at a pitch of 95, so slot 2 starts at 190. The vertical place follows
// the table's bottom and is right only after the cells have been laid out.
QRect EnrichmentTablesGrid::BoxRect(int i) const {
  const BoxSpec& s = kBoxSpecs[GridBlock::Clamp(i, 0, kBoxes - 1)];
  const int y = BlockBottom(s.table) + 2;
  return QRect(95 * s.slot, y, 90, 35);
}

void EnrichmentTablesGrid::DrawTable(QPainter& p, const QRect& client) {
  LayoutCells(client);
  const int left = client.left(), top = client.top();
  const int W = ColumnWidth, R = GridRight();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  NormaliseSelection();
  for (int k = 0; k < kTables; ++k) {
    const common::grids::TableFrame t = FrameOf(k);
    const int T = k == 0 ? top : t.cellsTop;
    platform::DrawRectangle(p, left, T, R, t.Bottom(), common::grids::kGridLightPen, common::grids::kGridWhite);
    const COLORREF header = kHeader[k][HeaderSet == 1 ? 1 : 0];
    // The strips start at the client's left edge and so include the left margin where the row
    // labels stand. Heat bands come afterwards and colour the data cells.
    platform::FillRect(p, left, T, R, t.cellsTop + RowHeight, header);
    platform::FillRect(p, left, T, LeftMargin + W, t.Bottom(), header);
    const GridBlock& g = Blocks[k];
    common::grids::PaintHeatBands(p, t, g, 3);
  }
  const int k0 = GridBlock::Clamp(ActiveBlock, 0, kTables - 1);
  const common::grids::TableFrame active = FrameOf(k0);
  common::grids::PaintSelection(p, active, Blocks[k0], RangeSelected);
  for (int k = 0; k < kTables; ++k) {
    const common::grids::TableFrame t = FrameOf(k);
    // Table 0 begins at the window's upper edge, so its top rule is placed at 1 instead of on the
    // edge itself.
    common::grids::DrawRuling(
        p, common::grids::Ruling{.table = t, .left = left,
                                 .topRuleY = k == 0 ? 1 : t.cellsTop, .lineTop = top + t.cellsTop});
    common::grids::DrawCellTexts(
        p, common::grids::TextPass{&t, &Blocks[k], k == k0, RangeSelected, 0, &cellTexts_, nullptr,
                           common::grids::LabelThenCentredX(t), {}});
  }
  if (LiveMarkerOn)
    for (int k = 0; k < kTables; ++k) common::grids::PaintMarker(p, MarkerRect(k));
  p.setPen(platform::ToQColor(common::grids::kGridWhite));
  // With DrawValueBox unset the loop ends at once and no box is drawn. The fields set here are
  // rewritten on every paint, so a new reading belongs in BoxValues; a Value written straight into
  // ValueBoxes would be lost.
  for (int i = 0; i < kBoxes && DrawValueBox; ++i) {
    ValueBox& box = ValueBoxes[i];
    box.Text = QString::fromUtf8(kBoxSpecs[i].caption);
    box.TwoDecimals = kBoxSpecs[i].twoDecimals ? 1 : 0;
    box.FullScale = kBoxSpecs[i].fullScale;
    box.Scale = 1.0;
    box.BarColour = common::grids::kGridMarkerRed;
    box.Value = BoxValues[i];
    DrawValueBox(p, box, BoxRect(i));
  }
  p.restore();
}

}  // namespace mini
