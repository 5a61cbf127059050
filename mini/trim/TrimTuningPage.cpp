/*
 * Moves trim values between the frame's tables and the texts of a two-block grid, and moves the
 * live markers over them. Loading turns the tables into texts; the step and interpolate commands
 * change the texts and then store them back, so the tables follow the grid only when StoreTables
 * runs. The set number held by the frame is looked up afresh on every call, so after a change of
 * set the grid needs a load before anything is stored, or the old set's texts go into the new
 * set's tables.
 */
#include "mini/trim/TrimTuningPage.h"

#include "common/exchange/RowTexts.h"
#include "common/exchange/TableTexts.h"
#include "common/mapedit/Interpolation.h"
#include "common/mapedit/LiveCell.h"
#include "common/mapedit/Steps.h"
#include "mini/core/FrameModel.h"
#include "mini/core/TableSet.h"
#include "mini/core/Tabs.h"
#include "mini/core/ValueRanges.h"
#include "mini/pages/MapLiveCursor.h"
#include "mini/pages/MapPageExchange.h"
#include "mini/trim/TrimCells.h"

namespace mini {

using namespace trimcells;

namespace {
// The ranges of each block's tables, injection and ignition (both sets are
// held alike).
constexpr const TableRanges* kBlockRanges[2] = {&RangesOf(&ParameterImage::TrimInjectionMapA),
                                                &RangesOf(&ParameterImage::TrimIgnitionMapA)};
// The block ranges are taken from set A alone and used for set B too, so the build stops if the
// cell ranges of the two ever differ.
static_assert(kBlockRanges[0]->cells[0] == RangesOf(&ParameterImage::TrimInjectionMapB).cells[0] &&
                  kBlockRanges[1]->cells[0] == RangesOf(&ParameterImage::TrimIgnitionMapB).cells[0],
              "both sets of a block are held alike");
// A block's cell range in shown units.
constexpr float ShownLow(int block) { return static_cast<float>(ShownMin(kBlockRanges[block]->cells[0])); }
constexpr float ShownHigh(int block) { return static_cast<float>(ShownMax(kBlockRanges[block]->cells[0])); }

// The block's range holds every stored cell, whatever the text says; the
// throttle axis is stored no higher than its range.
common::exchange::TextRules TuningTextRules(int block) {
  common::exchange::TextRules rules;
  // These limits are in stored units, unlike ShownLow and ShownHigh, which serve the grid and the
  // step command.
  rules.cellMin = kBlockRanges[block]->cells[0].min;
  rules.cellMax = kBlockRanges[block]->cells[0].max;
  rules.rowAxisLimit = kBlockRanges[block]->rowRange.max;
  return rules;
}
}  // namespace

TrimTuningPage::TrimTuningPage(FrameModel& frame, TrimTuningTablesGrid& grid)
    : TablePage(frame, true), Grid(grid) {}

MapTable* TrimTuningPage::TableOf(int block) {
  if (block == 0) return PickBySet(Frame.MapSet, Frame.TrimInjectionMapA, Frame.TrimInjectionMapB);
  return PickBySet(Frame.MapSet, Frame.TrimIgnitionMapA, Frame.TrimIgnitionMapB);
}

// Picks by the same set number as TableOf, so it is null exactly when TableOf is; callers test
// TableOf first and then use this result untested.
MapTable* TrimTuningPage::OverlayOf(int block) {
  MapTable* afr = Frame.TuningAfrTables;
  // The second capture table feeds the injection block, the first the
  // ignition block.
  if (block == 0) return PickBySet(Frame.MapSet, afr[ParameterImage::kTuningAfr2A], afr[ParameterImage::kTuningAfr2B]);
  return PickBySet(Frame.MapSet, afr[ParameterImage::kTuningAfr1A], afr[ParameterImage::kTuningAfr1B]);
}

void TrimTuningPage::SetUpGrid() {
  // Starting sizes only: LoadTables replaces them with the sizes of the tables it finds.
  Grid.ColumnCount = 15;
  Grid.Blocks[0].RowCount = 11;
  Grid.Blocks[1].RowCount = 11;
  Grid.SecondTableShown = 1;
  for (int b = 0; b < 2; ++b) {
    Grid.ValueMin[b] = ShownLow(b);
    Grid.ValueMax[b] = ShownHigh(b);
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
    // Both blocks share one column count, and block 0 sets it; row counts are kept per block.
    if (b == 0) Grid.ColumnCount = columns;
    g.RowCount = rows;
    const MapTable* o = OverlayOf(b);
    const int oc = Fit(o->ColumnCount, g.CountCap()), orows = Fit(o->RowCount, g.CountCap());
    // Row 0 and column 0 of the grid belong to the axes, so grid cell (1, 1) shows Cells[0][0] and
    // (3, 2) shows Cells[2][1].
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
    // Both blocks depend on the same set number, so a missing table here means the other block has
    // none either.
    if (!t) return;
    GridBlock& g = Grid.Blocks[b];
    const float w = static_cast<float>(Grid.GetColumnWidth()), h = static_cast<float>(Grid.GetRowHeight());
    const common::mapedit::LiveColumn c = common::mapedit::FindLiveColumn(Frame.LiveRpm, t->ColumnAxis, Fit(t->ColumnCount, g.CountCap()),
                                                        w, common::mapedit::MarkerArithmetic::Single);
    const common::mapedit::LiveRow r = common::mapedit::FindLiveRow(Frame.LiveTps, t->RowAxis, Fit(t->RowCount, g.CountCap()), h);
    // The block's capture table holds the measured AFR (the frame stored
    // it first): its live cell shows that value as a load writes it.
    const MapTable& o = *OverlayOf(b);
    // Done before the marker test below, so the captured value is refreshed even when the marker
    // stays put.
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
  // Raises each corner to at least 1: a selection from (0, 0) to (3, 2) becomes (1, 1) to (3, 2).
  // One lying wholly in axis column 0 becomes data column 1 over the same rows.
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
    const common::mapedit::StepLimits limits{ShownLow(b), ShownHigh(b)};
    const common::mapedit::StepRules rules{limits, kAnyStored, kAnyStored, kCutFormats};
    common::mapedit::StepBlock(Grid.Blocks[b].CellText, DataCorners(Grid.Blocks[b]), delta, rules);
  }
  // Runs without a selection too, so texts edited in the grid reach the tables even when nothing
  // was stepped.
  StoreTables();
}

void TrimTuningPage::OnInterpolate() {
  if (!Grid.RangeSelected) return;
  if (Grid.ActiveBlock == 0 || Grid.ActiveBlock == 1) {
    GridBlock& g = Grid.Blocks[Grid.ActiveBlock];
    common::mapedit::InterpolateSelection(g.CellText, DataCorners(g), Grid.RangeSelected, kCutFormats);
  }
  // The selection ends with the interpolation, whereas StepCells leaves it set so that the same
  // cells can be stepped again.
  Grid.RangeSelected = false;
  StoreTables();
}

void TrimTuningPage::OnClearAfrDisplay() {
  using Fill = void (ParameterImage::*)();
  const Fill a = &ParameterImage::DefaultTuningAfrA, b = &ParameterImage::DefaultTuningAfrB;
  // PickBySet gives a pointer to one of the two member pointers, or null for another set; the
  // first star belongs to the member call, the second reads the chosen pointer.
  if (const Fill* fill = PickBySet(Frame.MapSet, a, b)) (Frame.**fill)();
  // The reload shows the defaults, and also rewrites the trim texts from the tables, so edits not
  // yet stored are lost.
  LoadTables();
}

}  // namespace mini
