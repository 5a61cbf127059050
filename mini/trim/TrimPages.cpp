#include "mini/trim/TrimPages.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/exchange/RowTexts.h"
#include "common/exchange/TableTexts.h"
#include "common/mapedit/ColourSpan.h"
#include "common/mapedit/Interpolation.h"
#include "common/mapedit/LiveCell.h"
#include "common/mapedit/Steps.h"
#include "mini/core/FrameModel.h"
#include "mini/core/TableSet.h"
#include "mini/core/Tabs.h"
#include "mini/core/TextForms.h"
#include "mini/pages/MapLiveCursor.h"
#include "mini/pages/MapPageExchange.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

// The stored range of a range given in shown units, as the grid's commit
// holds a typed value.
common::exchange::HundredthsRange Stored(RowRange range) {
  return common::exchange::HundredthsRange::OfShown(range.min, range.max);
}

// A table count kept inside what a block's texts can show.
int Fit(int count, int cap) { return std::clamp(count, 1, cap); }

// The stored limits of a cell in shown units: any int32 of hundredths.
constexpr double kStoredMax = std::numeric_limits<std::int32_t>::max() / 100.0;
constexpr common::mapedit::StepLimits kAnyStored{-kStoredMax, kStoredMax};

constexpr auto kCutText = &platform::CutTwoDecimalsAs<platform::Cut::Trim>;
const common::mapedit::CellFormats kCutFormats{kCutText, kCutText, kCutText};

common::mapedit::BlockCorners CornersOf(const GridBlock& b) {
  return {b.AnchorRow, b.AnchorColumn, b.CurrentRow, b.CurrentColumn};
}

struct SetupBlock {
  MapTable ParameterImage::*table;
  const char* axisCaption;
  const char* row1Caption;
  RowRange row1;
  const char* row2Caption;
  RowRange row2;
};

const SetupBlock kSetupBlocks[TrimSetupGrid::kTables] = {
    {&ParameterImage::ColdStartTable, "ECT [\u0E10c]", "TimeOff (Sec)", {-60, 60}, "Injection (mSec)", {-5, 5}},
    {&ParameterImage::IdleStartTable, "ECT [\u0E10c]", "Injection", {-10, 10}, "Idle Control", {-100, 100}},
    {&ParameterImage::WidebandAfrTable, "Point", "Voltage", {0, 5}, "AFR", {0, 20}},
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

// ---- Trim setup -------------------------------------------------------------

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
    // Row by row, each within the range of its own row; the axis row has
    // no range of its own.
    for (int r = corners.FirstRow(); r <= corners.LastRow(); ++r) {
      common::mapedit::BlockCorners row = corners;
      row.anchorRow = row.currentRow = r;
      common::mapedit::StepRules rules{kAnyStored, kAnyStored, kAnyStored, kCutFormats};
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

// ---- Trim tuning ------------------------------------------------------------

namespace {
constexpr float kTuningLimit[2] = {30.0f, 5.0f};
constexpr int kTuningRowAxisLimit = 100;

// The block's range holds every stored cell, whatever the text says; the
// throttle axis is stored no higher than 100.
common::exchange::TextRules TuningTextRules(int block) {
  common::exchange::TextRules rules;
  const common::exchange::HundredthsRange range = Stored({-kTuningLimit[block], kTuningLimit[block]});
  rules.cellMin = range.low;
  rules.cellMax = range.high;
  rules.rowAxisLimit = kTuningRowAxisLimit;
  return rules;
}
}  // namespace

TrimTuningPage::TrimTuningPage(FrameModel& frame, TrimTuningTablesGrid& grid)
    : TablePage(frame, true), Grid(grid) {}

MapTable* TrimTuningPage::TableOf(int block) {
  if (block == 0) return PickBySet(Frame.MapSet, Frame.TrimInjectionMapA, Frame.TrimInjectionMapB);
  return PickBySet(Frame.MapSet, Frame.TrimIgnitionMapA, Frame.TrimIgnitionMapB);
}

MapTable* TrimTuningPage::OverlayOf(int block) {
  MapTable* afr = Frame.TuningAfrTables;
  // The second capture table feeds the injection block, the first the
  // ignition block.
  if (block == 0) return PickBySet(Frame.MapSet, afr[ParameterImage::kTuningAfr2A], afr[ParameterImage::kTuningAfr2B]);
  return PickBySet(Frame.MapSet, afr[ParameterImage::kTuningAfr1A], afr[ParameterImage::kTuningAfr1B]);
}

void TrimTuningPage::SetUpGrid() {
  Grid.ColumnCount = 15;
  Grid.Blocks[0].RowCount = 11;
  Grid.Blocks[1].RowCount = 11;
  Grid.SecondTableShown = 1;
  for (int b = 0; b < 2; ++b) {
    Grid.ValueMin[b] = -kTuningLimit[b];
    Grid.ValueMax[b] = kTuningLimit[b];
    Grid.Blocks[b].Cell(0, 0) = QStringLiteral("%TPS");
  }
  Grid.Caption[0] = QStringLiteral("% Injection ( +- 30 )");
  Grid.Caption[1] = QStringLiteral("Ignition degree ( +- 5 deg )");
}

void TrimTuningPage::LoadTables() {
  for (int b = 0; b < 2; ++b) {
    const MapTable* t = TableOf(b);
    if (!t) continue;
    GridBlock& g = Grid.Blocks[b];
    const int columns = Fit(t->ColumnCount, g.CountCap()), rows = Fit(t->RowCount, g.CountCap());
    common::exchange::LoadTableTexts(*t, g.CellText, rows, columns, TuningTextRules(b));
    if (b == 0) Grid.ColumnCount = columns;
    g.RowCount = rows;
    const MapTable* o = OverlayOf(b);
    const int oc = Fit(o->ColumnCount, g.CountCap()), orows = Fit(o->RowCount, g.CountCap());
    for (int r = 1; r <= orows; ++r)
      for (int c = 1; c <= oc; ++c) g.AfrOverlay[r][c] = FormatTableInt(o->Cells[r - 1][c - 1]);
  }
  Grid.RangeSelected = false;
  Frame.RefreshPageViews();
}

void TrimTuningPage::StoreTables() {
  for (int b = 0; b < 2; ++b) {
    MapTable* t = TableOf(b);
    if (!t) continue;
    GridBlock& g = Grid.Blocks[b];
    const int columns = Fit(t->ColumnCount, g.CountCap()), rows = Fit(t->RowCount, g.CountCap());
    common::exchange::StoreTableTexts(g.CellText, *t, rows, columns, TuningTextRules(b));
  }
  Frame.Update3DData(kTabTrimTuning);
  Frame.RefreshPageViews();
}

void TrimTuningPage::TrackLiveCell() {
  if (!Frame.LiveValid) return;
  for (int b = 0; b < 2; ++b) {
    const MapTable* t = TableOf(b);
    if (!t) return;
    GridBlock& g = Grid.Blocks[b];
    const float w = static_cast<float>(Grid.GetColumnWidth()), h = static_cast<float>(Grid.GetRowHeight());
    const common::mapedit::LiveColumn c = common::mapedit::FindLiveColumn(Frame.LiveRpm, t->ColumnAxis, Fit(t->ColumnCount, g.CountCap()),
                                                        w, common::mapedit::MarkerArithmetic::Single);
    const common::mapedit::LiveRow r = common::mapedit::FindLiveRow(Frame.LiveTps, t->RowAxis, Fit(t->RowCount, g.CountCap()), h);
    // The block's capture table holds the measured AFR (the frame stored
    // it first): its live cell shows that value as a load writes it.
    const MapTable& o = *OverlayOf(b);
    ShowLiveAfrCell(o, Frame.LiveRpm, Frame.LiveTps, Fit(o.RowCount, g.CountCap()), Fit(o.ColumnCount, g.CountCap()),
                    g.AfrOverlay);
    // An axis out of order matches no cell: the marker stays where it is.
    if (!c.found || !r.found) continue;
    g.LiveMarkerX = c.x;
    g.LiveMarkerY = r.y;
  }
}

namespace {
// The selection of a block without its axis cells.
common::mapedit::BlockCorners DataCorners(const GridBlock& g) {
  common::mapedit::BlockCorners c = CornersOf(g);
  c.anchorRow = std::max(c.anchorRow, 1);
  c.currentRow = std::max(c.currentRow, 1);
  c.anchorColumn = std::max(c.anchorColumn, 1);
  c.currentColumn = std::max(c.currentColumn, 1);
  return c;
}
}  // namespace

void TrimTuningPage::StepCells(double delta) {
  if (Grid.RangeSelected && (Grid.ActiveBlock == 0 || Grid.ActiveBlock == 1)) {
    const int b = Grid.ActiveBlock;
    const common::mapedit::StepLimits limits{-kTuningLimit[b], kTuningLimit[b]};
    const common::mapedit::StepRules rules{limits, kAnyStored, kAnyStored, kCutFormats};
    common::mapedit::StepBlock(Grid.Blocks[b].CellText, DataCorners(Grid.Blocks[b]), delta, rules);
  }
  StoreTables();
}

void TrimTuningPage::OnInterpolate() {
  if (!Grid.RangeSelected) return;
  if (Grid.ActiveBlock == 0 || Grid.ActiveBlock == 1) {
    GridBlock& g = Grid.Blocks[Grid.ActiveBlock];
    common::mapedit::InterpolateSelection(g.CellText, DataCorners(g), Grid.RangeSelected, kCutFormats);
  }
  Grid.RangeSelected = false;
  StoreTables();
}

void TrimTuningPage::OnClearAfrDisplay() {
  using Fill = void (ParameterImage::*)();
  const Fill a = &ParameterImage::DefaultTuningAfrA, b = &ParameterImage::DefaultTuningAfrB;
  if (const Fill* fill = PickBySet(Frame.MapSet, a, b)) (Frame.**fill)();
  LoadTables();
}

// ---- Trim datalogger ----------------------------------------------------------

TrimDatalogPage::TrimDatalogPage(FrameModel& frame, TrimDatalogGrid& grid) : TablePage(frame, true), Grid(grid) {}

MapTable* TrimDatalogPage::Table() { return PickBySet(Frame.MapSet, Frame.AfrDatalogTableA, Frame.AfrDatalogTableB); }

void TrimDatalogPage::SetUpGrid() {
  GridBlock& g = Grid.Blocks[0];
  Grid.ColumnCount = 15;
  g.RowCount = 11;
  Grid.ValueMin = 10.0f;
  Grid.ValueMax = 20.0f;
  g.Cell(0, 0) = QStringLiteral("%TPS");
  Grid.Caption = QStringLiteral("AFR datalogger");
}

namespace {
void FillDatalogTexts(const MapTable& t, TrimDatalogGrid& grid) {
  GridBlock& g = grid.Blocks[0];
  const int columns = Fit(t.ColumnCount, g.CountCap()), rows = Fit(t.RowCount, g.CountCap());
  common::exchange::LoadTableTexts(t, g.CellText, rows, columns, {});
  grid.ColumnCount = columns;
  g.RowCount = rows;
}
}  // namespace

void TrimDatalogPage::LoadTables() {
  if (MapTable* t = Table()) {
    // The datalogger table follows the tuning page's axes.
    common::exchange::CopyAfrAxes(*PickBySet(Frame.MapSet, Frame.TrimInjectionMapA, Frame.TrimInjectionMapB), *t);
    FillDatalogTexts(*t, Grid);
  }
  Grid.RangeSelected = false;
  Frame.RefreshPageViews();
}

void TrimDatalogPage::StoreTables() {
  if (const MapTable* t = Table()) FillDatalogTexts(*t, Grid);
  Frame.Update3DData(kTabTrimDatalogger);
  Frame.RefreshPageViews();
}

void TrimDatalogPage::TrackLiveCell() {
  // Without live data the live box goes back to its resting place when the
  // grid paints: the view reports that change.
  if (!Frame.LiveValid) return;
  MapTable* t = Table();
  if (!t) return;
  GridBlock& g = Grid.Blocks[0];
  const int columns = Fit(t->ColumnCount, g.CountCap()), rows = Fit(t->RowCount, g.CountCap());
  const float w = static_cast<float>(Grid.GetColumnWidth()), h = static_cast<float>(Grid.GetRowHeight());
  const common::mapedit::LiveColumn c =
      common::mapedit::FindLiveColumn(Frame.LiveRpm, t->ColumnAxis, columns, w, common::mapedit::MarkerArithmetic::Single);
  const common::mapedit::LiveRow r = common::mapedit::FindLiveRow(Frame.LiveTps, t->RowAxis, rows, h);
  // The frame has stored the measured AFR into the cell of the live point
  // (none after a link loss): the cell shows what it holds.
  ShowLiveAfrCell(*t, Frame.LiveRpm, Frame.LiveTps, rows, columns, g.CellText);
  // No matching cell (axes out of order): the live box stays.
  if (!c.found || !r.found) return;
  g.LiveMarkerX = c.x;
  g.LiveMarkerY = r.y;
}

void TrimDatalogPage::OnClearAfrDisplay() { Frame.OnFileNew(); }

}  // namespace mini
