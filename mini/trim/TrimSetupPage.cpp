#include "mini/trim/TrimSetupPage.h"

#include <algorithm>

#include "common/exchange/RowTexts.h"
#include "common/mapedit/ColourSpan.h"
#include "common/mapedit/Interpolation.h"
#include "common/mapedit/LiveCell.h"
#include "common/mapedit/Steps.h"
#include "mini/core/AxisRange.h"
#include "mini/core/FrameModel.h"
#include "mini/core/Tabs.h"
#include "mini/core/TextForms.h"
#include "mini/core/ValueRanges.h"
#include "mini/trim/TrimCells.h"

namespace mini {

namespace {

using namespace trimcells;

constexpr common::mapedit::StepLimits kAxisWordStep{kAxisMin / 100.0, kAxisMax / 100.0};

// The stored range of a range given in shown units, as the grid's commit
// holds a typed value.
common::exchange::HundredthsRange Stored(RowRange range) {
  return common::exchange::HundredthsRange::OfShown(range.min, range.max);
}

constexpr RowRange Shown(HeldRange r) { return {ShownMin(r), ShownMax(r)}; }

struct SetupBlock {
  MapTable ParameterImage::*table;
  const char* axisCaption;
  const char* row1Caption;
  RowRange row1;
  const char* row2Caption;
  RowRange row2;
};

// A block with its two data rows' ranges as its table is held.
constexpr SetupBlock Block(MapTable ParameterImage::*table, const char* axisCaption, const char* row1Caption,
                           const char* row2Caption) {
  return {table, axisCaption, row1Caption, Shown(RangesOf(table).Row(0)), row2Caption, Shown(RangesOf(table).Row(1))};
}

constexpr SetupBlock kSetupBlocks[TrimSetupGrid::kTables] = {
    Block(&ParameterImage::ColdStartTable, "ECT [\u0E10c]", "TimeOff (Sec)", "Injection (mSec)"),
    Block(&ParameterImage::IdleStartTable, "ECT [\u0E10c]", "Injection", "Idle Control"),
    Block(&ParameterImage::WidebandAfrTable, "Point", "Voltage", "AFR"),
};

// Each data row held inside its own range, whatever the text says; the
// text stays as typed.
common::exchange::RowTextRules SetupTextRules(int block) {
  const SetupBlock& s = kSetupBlocks[block];
  common::exchange::RowTextRules rules;
  rules.rangedRows = 2;
  rules.rowRanges = {Stored(s.row1), Stored(s.row2)};
  return rules;
}

// The colour range of a block's two data rows, read back from their texts
// (a held value colours as typed), with 0, in whole units.
void SetColourRange(GridBlock& b, int columns) {
  common::mapedit::ColourSpan span;
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= columns; ++c) span.Add(ParseCellText(b.Cell(r, c)));
  b.SetColourSpan(span);
}

}  // namespace

RowRange TrimSetupRowRange(int block, int dataRow) {
  const SetupBlock& s = kSetupBlocks[std::clamp(block, 0, TrimSetupGrid::kTables - 1)];
  return dataRow == 2 ? s.row2 : s.row1;
}

int TrimSetupMarkerX(float t, const std::int32_t* a, int n, float w) {
  // The map pages' column search: the same first match, single-precision
  // centres and slope, and no overflow between axis values far apart.
  if (n < 1) return static_cast<int>(w);
  const common::mapedit::LiveColumn none{0, static_cast<int>(static_cast<float>(n) * w), false};
  return common::mapedit::FindLiveColumn(t, a, n, w, common::mapedit::MarkerArithmetic::Single, none).x;
}

TrimSetupPage::TrimSetupPage(FrameModel& frame, TrimSetupGrid& grid) : TablePage(frame, false), Grid(grid) {}

MapTable& TrimSetupPage::TableOf(int block) { return Frame.*kSetupBlocks[block].table; }

void TrimSetupPage::SetUpGrid() {
  for (int b = 0; b < TrimSetupGrid::kTables; ++b) {
    const SetupBlock& s = kSetupBlocks[b];
    GridBlock& g = Grid.Blocks[b];
    g.RowCount = 2;
    g.Cell(0, 0) = QString::fromUtf8(s.axisCaption);
    g.Cell(1, 0) = QString::fromUtf8(s.row1Caption);
    g.Cell(2, 0) = QString::fromUtf8(s.row2Caption);
    Grid.RowValueRange[b][0] = {static_cast<float>(s.row1.min), static_cast<float>(s.row1.max)};
    Grid.RowValueRange[b][1] = {static_cast<float>(s.row2.min), static_cast<float>(s.row2.max)};
  }
}

void TrimSetupPage::LoadTables() {
  for (int b = 0; b < TrimSetupGrid::kTables; ++b) {
    const MapTable& t = TableOf(b);
    GridBlock& g = Grid.Blocks[b];
    // Every block shows the columns of the first table; a table holds two
    // data rows.
    const int columns = Fit(t.ColumnCount, g.CountCap()), rows = Fit(t.RowCount, 2);
    common::exchange::LoadRowTexts(t, g.CellText, rows, columns, SetupTextRules(b));
    if (b == 0) {
      Grid.ColumnCount = columns;
      g.RowCount = rows;
    }
    SetColourRange(g, columns);
  }
  Grid.RangeSelected = false;
  Frame.RefreshPageViews();
}

void TrimSetupPage::StoreTables() {
  for (int b = 0; b < TrimSetupGrid::kTables; ++b) {
    MapTable& t = TableOf(b);
    GridBlock& g = Grid.Blocks[b];
    const int columns = Fit(t.ColumnCount, g.CountCap()), rows = Fit(t.RowCount, 2);
    common::exchange::StoreRowTexts(g.CellText, t, rows, columns, SetupTextRules(b));
    SetColourRange(g, columns);
  }
  Frame.RefreshPageViews();
}

void TrimSetupPage::TrackLiveCell() {
  if (!Frame.LiveValid) return;
  const float t = Frame.LiveEct * 100;
  if (!std::isfinite(t)) return;
  const float w = static_cast<float>(Grid.GetColumnWidth()), h = static_cast<float>(Grid.GetRowHeight());
  for (int b = 0; b < 2; ++b) {
    const MapTable& table = TableOf(b);
    const int n = Fit(table.ColumnCount, Grid.Blocks[b].CountCap());
    Grid.Blocks[b].LiveMarkerX = TrimSetupMarkerX(t, table.ColumnAxis, n, w);
    Grid.Blocks[b].LiveMarkerY = static_cast<int>(3 * h);
  }
}

void TrimSetupPage::StepCells(double delta) {
  if (Grid.RangeSelected) {
    const int b = std::clamp(Grid.ActiveBlock, 0, TrimSetupGrid::kTables - 1);
    GridBlock& g = Grid.Blocks[b];
    const common::mapedit::BlockCorners corners = CornersOf(g);
    // Row by row, each within the range of its own row; the axis row
    // within what its page word carries (shown in hundredths).
    for (int r = corners.FirstRow(); r <= corners.LastRow(); ++r) {
      common::mapedit::BlockCorners row = corners;
      row.anchorRow = row.currentRow = r;
      common::mapedit::StepRules rules{kAnyStored, kAnyStored, kAxisWordStep, kCutFormats};
      if (r >= 1) {
        const RowRange range = TrimSetupRowRange(b, r);
        rules.data = {range.min, range.max};
      }
      common::mapedit::StepBlock(g.CellText, row, delta, rules);
    }
  }
  StoreTables();
}

void TrimSetupPage::OnInterpolate() {
  if (!Grid.RangeSelected) return;
  GridBlock& g = Grid.Blocks[std::clamp(Grid.ActiveBlock, 0, TrimSetupGrid::kTables - 1)];
  const common::mapedit::BlockCorners corners = CornersOf(g);
  // Each selected data row along its columns, between its own cells at the
  // anchor's and the current cell's column; the caption column holds no
  // positions to fill a column by, and the axis row is not filled.
  for (int r = std::max(corners.FirstRow(), 1); r <= std::min(corners.LastRow(), 2); ++r) {
    common::mapedit::BlockCorners row = corners;
    row.anchorRow = row.currentRow = r;
    common::mapedit::InterpolateRow(g.CellText, row, row.FirstColumn(), row.LastColumn(), kCutFormats);
  }
  Grid.RangeSelected = false;
  StoreTables();
}

}  // namespace mini
