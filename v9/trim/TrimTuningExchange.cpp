/*
 * Moves the injection and ignition trim maps of one map set between the parameter image and the
 * two text blocks of the grid, and edits those texts in place. Callers first resolve a set into a
 * pair of table pointers, and the functions taking that pair return early unless both are present.
 * Interpolating and stepping change grid texts only, so an edit reaches the tables through a later
 * store. Block 0 is injection and block 1 is ignition throughout, for the texts, the limits and
 * the surface range alike.
 */
#include "v9/trim/TrimTuningExchange.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "v9/core/ValueRanges.h"
#include "v9/core/MapSets.h"
#include "v9/core/TextForms.h"
#include "v9/pages/Interpolation.h"
#include "v9/pages/LiveCell.h"
#include "v9/pages/PageExchange.h"

namespace v9 {

namespace {

void LoadBlock(const MapTable& t, GridBlock& g) {
  LoadTableTexts(t, g, t.Rows(kTrimTuningMaxCount), t.Columns(kTrimTuningMaxCount));
}

// The grid block is not const because storing can also rewrite its text: a throttle entry of 120
// becomes 100 in both the table and the cell.
void StoreBlock(GridBlock& g, ValueLimits lim, MapTable& t) {
  StoreTableTexts(g, t, t.Rows(kTrimTuningMaxCount), t.Columns(kTrimTuningMaxCount), kTrimTpsAxisLimit, lim);
}

// The cells' range of each block's tables: injection, ignition.
constexpr HeldRange kBlockCells[2] = {RangesOf(&ParameterImage::TrimInjectionMapA).cells[0],
                                      RangesOf(&ParameterImage::TrimIgnitionMapA).cells[0]};
// The limits above are read from the A tables alone but applied to whichever set is loaded, so a
// differing B range has to stop the build.
static_assert(kBlockCells[0] == RangesOf(&ParameterImage::TrimInjectionMapB).cells[0] &&
                  kBlockCells[1] == RangesOf(&ParameterImage::TrimIgnitionMapB).cells[0],
              "both sets of a block are held alike");

}  // namespace

// The pointers refer into the image itself, so a store through them changes it directly and they
// must not outlive it.
TrimTuningTables TrimTuningTablesOf(ParameterImage& p, int mapSet) {
  return {PickBySet(mapSet, p.TrimInjectionMapA, p.TrimInjectionMapB),
          PickBySet(mapSet, p.TrimIgnitionMapA, p.TrimIgnitionMapB)};
}

void ConfigureTrimTuningGrid(TrimTuningGrid& grid) {
  grid.ColumnCount = 15;
  grid.Blocks[0].RowCount = 11;
  grid.Blocks[1].RowCount = 11;
  grid.TwoBlocks = true;
  // Storing and stepping read their cell limits from here, so the grid must be configured before
  // either runs.
  for (int b = 0; b < 2; ++b) grid.RowLimits[b] = ShownLimits(kBlockCells[b]);
  grid.Blocks[0].CellText[0][0] = QStringLiteral("%TPS");
  grid.Blocks[1].CellText[0][0] = QStringLiteral("%TPS");
  grid.BlockCaption[0] = QStringLiteral("% Injection ( +- 30 )");
  grid.BlockCaption[1] = QStringLiteral("Ignition degree ( +- 5 deg )");
}

void LoadTrimTuning(const TrimTuningTables& tables, TrimTuningGrid& grid) {
  if (!tables.Valid()) return;
  LoadBlock(*tables.injection, grid.Blocks[0]);
  LoadBlock(*tables.ignition, grid.Blocks[1]);
}

void StoreTrimTuning(TrimTuningGrid& grid, const TrimTuningTables& tables) {
  if (!tables.Valid()) return;
  StoreBlock(grid.Blocks[0], grid.RowLimits[0], *tables.injection);
  StoreBlock(grid.Blocks[1], grid.RowLimits[1], *tables.ignition);
}

void TrackTrimTuningLive(TrimTuningGrid& grid, const TrimTuningTables& tables, float rpm,
                         float tps, float afr) {
  if (!tables.Valid()) return;
  for (int b = 0; b < 2; ++b)
    PlaceLiveCell(grid.Blocks[b], *tables.Block(b), rpm, tps, afr, grid.ColumnWidth, grid.RowHeight);
}

void FillTrimTuningSurface(SurfaceData& s, const TrimTuningTables& tables, int block) {
  if (!tables.Valid()) return;
  // The heights and the box span the block's range.
  const HeldRange cells = kBlockCells[block == 1 ? 1 : 0];
  // With the injection range of -30 to 30 the span is 60. The fixed range keeps the vertical scale
  // the same whatever the cells hold.
  const float low = static_cast<float>(ShownMin(cells)), high = static_cast<float>(ShownMax(cells));
  FillSurface(s, *tables.Block(block), low, high);
  s.ZMin = low;
  s.ZMax = high;
  s.ZSpan = high - low;
}

void ClearTrimTuningAfr(TrimTuningGrid& grid) {
  ClearAfrOverlay(grid.Blocks[0]);
  ClearAfrOverlay(grid.Blocks[1]);
}

void CopyTrimTuningToOtherSet(ParameterImage& p, int mapSet) {
  const TrimTuningTables from = TrimTuningTablesOf(p, mapSet);
  const TrimTuningTables to = TrimTuningTablesOf(p, OtherMapSet(mapSet));
  // Checking the source is enough: it is valid only for set 0 or 1, and then the other set exists
  // too.
  if (!from.Valid()) return;
  CopyToOtherSet(*from.ignition, *to.ignition);
  CopyToOtherSet(*from.injection, *to.injection);
}

namespace {

// An axis value within its axis: engine speed 0..17000 rpm, throttle
// 0..100 % (the throttle axis is stored no higher).
double WithinAxis(bool speedAxis, double v) {
  return std::clamp(v, 0.0, speedAxis ? double(TrimTuningGrid::kSpeedAxisMax)
                                      : double(kTrimTpsAxisLimit));
}

}  // namespace

bool InterpolateTrimTuning(TrimTuningGrid& grid) {
  // A range anchored on an axis stays on that axis line, as every paint
  // puts it.
  grid.NormaliseSelection();
  GridBlock& g = grid.Active();
  // Taken before the interpolation, which clears the selection; the loop below still needs its
  // bounds.
  const GridBlock::Range range = g.SelectionRange();
  if (!InterpolateSelection(g, grid.RangeSelected)) return false;
  // An end cell typed beyond its axis does not carry the fill past it.
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    for (int col = range.firstColumn; col <= range.lastColumn; ++col) {
      // The comparison is true for the corner (both zero) and for data cells (neither zero),
      // leaving only the axis cells to be bounded.
      if ((row == 0) == (col == 0)) continue;  // the caption and data cells
      QString& cell = g.Cell(row, col);
      const double v = platform::TextToDouble(cell);
      const double bounded = WithinAxis(row == 0, v);
      // Only out-of-range cells are rewritten, such as 18000 rpm to 17000; the others keep the
      // text the interpolation gave them.
      if (bounded != v) cell = platform::WholeNumber(bounded, platform::Halves::ToEven);
    }
  }
  return true;
}

void StepTrimTuning(TrimTuningGrid& grid, double delta) {
  grid.NormaliseSelection();
  if (!grid.RangeSelected) return;
  // One clamped index picks both the block and its limits, so the two cannot disagree.
  const int b = GridBlock::Clamp(grid.ActiveBlock, 0, 1);
  GridBlock& g = grid.Blocks[b];
  const ValueLimits lim = grid.RowLimits[b];
  const GridBlock::Range range = g.SelectionRange();
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    for (int col = range.firstColumn; col <= range.lastColumn; ++col) {
      if (row == 0 && col == 0) continue;  // the caption
      QString& cell = g.Cell(row, col);
      const double v = platform::TextToDouble(cell) + delta;
      // Axis cells are bounded and then rounded to whole numbers: throttle 98 stepped by 5 gives
      // 100, while 20 stepped by 0.4 stays 20.
      if (row == 0 || col == 0)
        cell = platform::WholeNumber(WithinAxis(row == 0, v), platform::Halves::ToEven);
      else
        cell = platform::CutTwoDecimals(std::clamp(v, double(lim.min), double(lim.max)), platform::Cut::Trim);
    }
  }
}

}  // namespace v9
