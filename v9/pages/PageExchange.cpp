/*
 * Moves map data between a table, the texts of a grid block and the 3D surface. Loading and
 * storing go through the shared exchange code with the rules built by TextRulesOf, and both hand
 * back the colour range of the cells. The table's counts travel unchanged into the block and back,
 * separately from the row and column numbers used to walk the texts. The copy between sets and the
 * "&New" reset work on tables alone.
 */
#include "v9/pages/PageExchange.h"

#include "common/exchange/RowTexts.h"
#include "common/exchange/TableSurface.h"
#include "common/exchange/TableTexts.h"
#include "v9/core/MapSets.h"
#include "v9/core/Tabs.h"

namespace v9 {

namespace {

int DataColumns(const MapTable& t) { return common::exchange::GridCount(t.ColumnCount); }
int DataRows(const MapTable& t) { return common::exchange::GridCount(t.RowCount); }

// The texts of this program's pages: any stored cell, the colour range
// starting with its lowest at 100 and its highest at 0.
common::exchange::TextRules TextRulesOf(std::optional<int> rowAxisLimit, std::optional<ValueLimits> cellLimits) {
  common::exchange::TextRules rules;
  rules.rowAxisLimit = rowAxisLimit;
  // In hundredths: the lowest starts at 10000 (100 shown) and the highest at 0, and the cells can
  // only widen the range from there. Cells from 20 to 60 give 20 to 60; cells from 120 to 150 give
  // 100 to 150.
  rules.colours = {10000, 0, common::mapedit::SpanUnits::Whole};
  if (cellLimits) {
    // The limits arrive in shown units, while the rules hold cells in hundredths, so they are
    // converted first.
    const auto held = common::exchange::HundredthsRange::OfShown(cellLimits->min, cellLimits->max);
    rules.cellMin = held.low;
    rules.cellMax = held.high;
  }
  return rules;
}

ColourRange RangeOf(const common::mapedit::ColourSpan& span) {
  return ColourRange{static_cast<float>(span.Low()), static_cast<float>(span.High())};
}

}  // namespace

ColourRange LoadTableTexts(const MapTable& table, GridBlock& grid, int rows, int columns) {
  // The cell limits are the store's: the colour range spreads over the
  // cells as they are.
  return RangeOf(
      common::exchange::LoadTableTexts(table, grid.CellText, rows, columns, TextRulesOf(std::nullopt, std::nullopt)));
}

ColourRange StoreTableTexts(GridBlock& grid, MapTable& table, int rows, int columns, int rowAxisLimit,
                            std::optional<ValueLimits> cellLimits) {
  return RangeOf(
      common::exchange::StoreTableTexts(grid.CellText, table, rows, columns, TextRulesOf(rowAxisLimit, cellLimits)));
}

ColourRange LoadTableIntoGrid(const MapTable& table, GridBlock& grid) {
  const ColourRange range = LoadTableTexts(table, grid, DataRows(table), DataColumns(table));
  // The counts go over as they are, so that storing gives them back; the
  // block keeps its own use of them inside the texts.
  grid.ColumnCount = table.ColumnCount;
  grid.RowCount = table.RowCount;
  return range;
}

ColourRange StoreGridIntoTable(GridBlock& grid, MapTable& table, int rowAxisLimit) {
  // Only the row axis is limited here; without cell limits the data cells are stored as their
  // texts give them.
  const ColourRange range = StoreTableTexts(grid, table, grid.Rows(), grid.Columns(), rowAxisLimit, std::nullopt);
  table.ColumnCount = grid.ColumnCount;
  table.RowCount = grid.RowCount;
  return range;
}

float FillSurface(SurfaceData& s, const MapTable& t, float heightMin, float heightMax) {
  const common::exchange::SurfaceFill fill =
      common::exchange::FillTableSurface(t, {common::exchange::HeightForm::Shown, heightMin, heightMax},
                                         {s.Heights, s.ColumnAxis, s.RowAxis, &s.ColumnSpan, &s.RowSpan});
  s.UpdateFlag = 1;
  // These are the counts the fill reports, not the raw counts of the table.
  s.ColumnCount = static_cast<float>(fill.columns);
  s.RowCount = static_cast<float>(fill.rows);
  s.RowCountCopy = static_cast<float>(fill.rows);
  return fill.largest;
}

// `from` and `to` must be different tables, as std::copy does not allow its target to start inside
// the source range.
void CopyToOtherSet(const MapTable& from, MapTable& to) {
  // Copies the full kMax x kMax array as one flat run, so cells beyond the table's counts go over
  // too.
  std::copy(&from.Cells[0][0], &from.Cells[0][0] + MapTable::kMax * MapTable::kMax, &to.Cells[0][0]);
  std::copy(std::begin(from.ColumnAxis), std::end(from.ColumnAxis), to.ColumnAxis);
  std::copy(std::begin(from.RowAxis), std::end(from.RowAxis), to.RowAxis);
}

void ClearAfrOverlay(GridBlock& grid) {
  const QString none = QStringLiteral("0");
  for (auto& row : grid.AfrOverlay) std::fill(std::begin(row), std::end(row), none);
}

void ResetTablesForNew(ParameterImage& p, int tab, int mapSet) {
  const TabInfo* shown = TabInfoOf(tab);
  if (!shown) return;
  // A tab without a second reset uses the first one for whatever set is given. With two, PickBySet
  // yields a pointer to the chosen function pointer, hence the double dereference, or null for a
  // set that is neither, and then nothing is reset.
  if (!shown->newB)
    shown->newA(p);
  else if (const auto reset = PickBySet(mapSet, shown->newA, shown->newB))
    (*reset)(p);
}

}  // namespace v9
