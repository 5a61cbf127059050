/*
 * Carries the enrichment corrections between two tables, by engine and by intake-air temperature,
 * and the two blocks of one grid. EnrichmentTablesOf picks both tables of a map set, and the load,
 * store, live tracking and copy functions do nothing unless both are there. In the grid, text row
 * 0 of a block holds the temperatures and column 0 the captions, with corrections from row 1 on.
 * Interpolation works on these texts alone and reaches the tables only with the next store.
 */
#include "v9/pages/EnrichmentExchange.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/exchange/RowTexts.h"
#include "platform/NumberText.h"
#include "v9/core/ValueRanges.h"
#include "v9/core/MapSets.h"
#include "v9/core/TextForms.h"
#include "v9/pages/Interpolation.h"
#include "v9/pages/LiveCell.h"
#include "v9/pages/PageExchange.h"

namespace v9 {

namespace {

// The copy takes more than the page shows: 4 rows of 30 entries against at most 3 rows of 25, so
// cells beyond the visible shape move along too.
constexpr int kCopiedRows = 4;
constexpr int kCopiedEntries = 30;

// The ignition and injection rows colour the block (in shown units with
// their decimals, with 0); idle control does not. Any value is stored, and
// the labels are words: the row axis holds 0.
constexpr common::exchange::RowTextRules kTextRules = [] {
  common::exchange::RowTextRules rules;
  rules.labelsToRowAxis = true;
  rules.colouredRows = 2;
  rules.colours = {0, 0, common::mapedit::SpanUnits::Exact};
  return rules;
}();

void LoadBlock(const MapTable& table, GridBlock& block, int rows) {
  block.SetColourSpan(common::exchange::LoadRowTexts(table, block.CellText, rows, kEnrichmentColumns, kTextRules));
}

void StoreBlock(GridBlock& block, MapTable& table, int rows) {
  block.SetColourSpan(common::exchange::StoreRowTexts(block.CellText, table, rows, kEnrichmentColumns, kTextRules));
}

double Number(const GridBlock& b, int row, int column) { return platform::TextToDouble(b.Cell(row, column)); }

// Temperatures lo..hi of row 0 spaced evenly between the two end values,
// the running value carried from cell to cell, with two decimals.
void FillTemperatures(GridBlock& b, int lo, int hi) {
  // Both ends are read before the loop overwrites them. From 0 to 10 over columns 1 to 5 the step
  // is 2.5, giving 0.00, 2.50, 5.00, 7.50 and 10.00. A single column gets step 0, which avoids a
  // division by zero and only reformats its text.
  const double first = Number(b, 0, lo), last = Number(b, 0, hi);
  const double step = hi > lo ? (last - first) / (hi - lo) : 0.0;
  double v = first;
  for (int c = lo; c <= hi; ++c) {
    b.Cell(0, c) = platform::QFormat("%.2f", v);
    // The sum runs on the unrounded value, so the two-decimal rounding of the texts does not add
    // up along the row.
    v += step;
  }
}

// A row fill between (row, c1) and (row, c2), left out when both ends lie
// on the same temperature.
void FillRow(GridBlock& b, int row, int c1, int c2) {
  if (Number(b, 0, c1) == Number(b, 0, c2)) return;
  // Both selection rows point at this row while InterpolateRow runs and are restored afterwards,
  // so a caller filling several rows keeps its original range.
  const int anchorRow = b.AnchorRow, currentRow = b.CurrentRow;
  b.AnchorRow = row;
  b.CurrentRow = row;
  InterpolateRow(b, std::min(c1, c2), std::max(c1, c2));
  b.AnchorRow = anchorRow;
  b.CurrentRow = currentRow;
}

}  // namespace

EnrichmentTables EnrichmentTablesOf(ParameterImage& p, int mapSet) {
  return {PickBySet(mapSet, p.EctCorrectionA, p.EctCorrectionB),
          PickBySet(mapSet, p.IatCorrectionA, p.IatCorrectionB)};
}

void ConfigureEnrichmentGrid(EnrichmentGrid& g) {
  g.ColumnCount = kEnrichmentColumns;
  g.Blocks[0].RowCount = kEctCorrectionRows;
  g.Blocks[1].RowCount = kIatCorrectionRows;
  // Each block's rows as their tables are held (both sets alike).
  const TableRanges* blocks[2] = {&RangesOf(&ParameterImage::EctCorrectionA),
                                  &RangesOf(&ParameterImage::IatCorrectionA)};
  const int rows[2] = {kEctCorrectionRows, kIatCorrectionRows};
  for (int b = 0; b < 2; ++b)
    for (int r = 0; r < rows[b]; ++r) g.RowLimits[b][r] = ShownLimits(blocks[b]->Row(r));
  g.Blocks[0].CellText[0][0] = QStringLiteral("Engine Temp [°c]");
  g.Blocks[0].CellText[1][0] = QStringLiteral("Ignition");
  g.Blocks[0].CellText[2][0] = QStringLiteral("Injection");
  g.Blocks[0].CellText[3][0] = QStringLiteral("Idle control");
  g.Blocks[1].CellText[0][0] = QStringLiteral("Intake Air Temp [°c]");
  g.Blocks[1].CellText[1][0] = QStringLiteral("Ignition");
  g.Blocks[1].CellText[2][0] = QStringLiteral("Injection");
  g.HeaderStyle = 0;
}

void RelabelEnrichmentGrid(EnrichmentGrid& g, int mapSet) {
  const std::optional<TableSet> set = TableSetOf(mapSet);
  // A map set that is neither A nor B keeps the present captions and header colour.
  if (!set) return;
  const bool b = *set == TableSet::B;
  g.Blocks[0].CellText[0][0] = b ? QStringLiteral("ECT 5B [°c]") : QStringLiteral("ECT 5A [°c]");
  g.Blocks[1].CellText[0][0] = b ? QStringLiteral("IAT 5B [°c]") : QStringLiteral("IAT 5A [°c]");
  g.HeaderStyle = b ? 1 : 0;
}

void LoadEnrichment(const EnrichmentTables& t, EnrichmentGrid& g) {
  if (!t.Valid()) return;
  LoadBlock(*t.ect, g.Blocks[0], kEctCorrectionRows);
  LoadBlock(*t.iat, g.Blocks[1], kIatCorrectionRows);
}

void StoreEnrichment(EnrichmentGrid& g, const EnrichmentTables& t) {
  // One missing table stops both blocks, so the two are never stored separately.
  if (!t.Valid()) return;
  StoreBlock(g.Blocks[0], *t.ect, kEctCorrectionRows);
  StoreBlock(g.Blocks[1], *t.iat, kIatCorrectionRows);
}

void TrackEnrichmentLive(EnrichmentGrid& g, const EnrichmentTables& t, const LiveValues& live) {
  if (!t.Valid()) return;
  const float w = static_cast<float>(g.ColumnWidth), h = static_cast<float>(g.RowHeight);
  // Both markers sit three row heights down, cut to a whole number, although the second block has
  // one correction row fewer.
  const int markerY = static_cast<int>(std::trunc(3 * h));
  const MapTable* tables[2] = {t.ect, t.iat};
  const float temperatures[2] = {live.LiveEct, live.LiveIat};
  for (int b = 0; b < 2; ++b) {
    // The column axis is held in hundredths, so a live 85.5 degrees is looked up as 8550.
    const float s = temperatures[b] * 100.0f;
    g.Blocks[b].LiveMarkerX = FindLiveColumn(s, tables[b]->ColumnAxis, kEnrichmentColumns, w).x;
    g.Blocks[b].LiveMarkerY = markerY;
  }
  // The source order differs from the pane order: panes 0 to 2 take the even entries 0, 2 and 4,
  // panes 3 and 4 the odd entries 1 and 3.
  g.PaneValue[0] = live.LiveEnrichment[0];
  g.PaneValue[1] = live.LiveEnrichment[2];
  g.PaneValue[2] = live.LiveEnrichment[4];
  g.PaneValue[3] = live.LiveEnrichment[1];
  g.PaneValue[4] = live.LiveEnrichment[3];
}

bool InterpolateEnrichment(EnrichmentGrid& g) {
  if (!g.RangeSelected) return false;
  if (g.ActiveBlock != 0 && g.ActiveBlock != 1) return false;
  GridBlock& b = g.Active();
  // The raw corners decide which fill applies, while the ordered range supplies the loop bounds,
  // since a selection may run backwards.
  const int r1 = b.AnchorRow, c1 = b.AnchorColumn, r2 = b.CurrentRow, c2 = b.CurrentColumn;
  const GridBlock::Range range = b.SelectionRange();
  // This case must come before the equal-row case, which would otherwise treat the temperatures as
  // corrections and interpolate them over themselves.
  if (r1 == 0 && r2 == 0) {
    FillTemperatures(b, range.firstColumn, range.lastColumn);
  } else if (r1 == r2) {
    FillRow(b, r1, c1, c2);
  } else if (c1 == c2) {
    // The row captions are the row axis: equal ends leave the column out.
    if (Number(b, r1, 0) != Number(b, r2, 0)) InterpolateColumn(b, range.firstRow, range.lastRow);
  } else if (Number(b, r1, 0) != Number(b, r2, 0) && Number(b, 0, c1) != Number(b, 0, c2)) {
    // A fill in both directions needs different end values on both axes, because equal ends leave
    // no distance to interpolate over.
    InterpolateBlock(b);
  } else {
    // The edge columns cannot be filled down; each row still follows its
    // two edge cells over the temperatures.
    for (int r = range.firstRow; r <= range.lastRow; ++r) FillRow(b, r, c1, c2);
  }
  // The range is cleared and true returned even when a fill was left out because of equal axis
  // values.
  g.RangeSelected = false;
  return true;
}

// Works on the stored tables, so grid texts that have not been stored are not copied.
void CopyEnrichmentToOtherSet(ParameterImage& p, int mapSet) {
  const EnrichmentTables from = EnrichmentTablesOf(p, mapSet);
  const EnrichmentTables to = EnrichmentTablesOf(p, OtherMapSet(mapSet));
  if (!from.Valid()) return;
  const std::pair<const MapTable*, MapTable*> pairs[2] = {{from.ect, to.ect}, {from.iat, to.iat}};
  for (const auto& [src, dst] : pairs) {
    for (int r = 0; r < kCopiedRows; ++r)
      std::copy_n(src->Cells[r], kCopiedEntries, dst->Cells[r]);
    std::copy_n(src->ColumnAxis, kCopiedEntries, dst->ColumnAxis);
    std::copy_n(src->RowAxis, kCopiedEntries, dst->RowAxis);
  }
}

}  // namespace v9
