/*
 * Moves a table's values to and from grid texts under one set of rules built from the page's
 * ranges. Load, store and the parsing of a single cell all take their rules from PageTextRules, so
 * they hold values to the same limits.
 */
#include "mini/pages/MapPageExchange.h"

#include "mini/core/TextForms.h"

namespace mini {

common::exchange::TextRules PageTextRules(const MapPageRules& page) {
  common::exchange::TextRules rules;
  rules.cellMin = page.storedMin;
  rules.cellMax = page.storedMax;
  if (page.rowAxisLimited) rules.rowAxisLimit = page.rowAxisLimit;
  rules.colours = {0, 0, common::mapedit::SpanUnits::Whole};
  return rules;
}

namespace {

ColourRange RangeOf(const common::mapedit::ColourSpan& span) { return {span.Low(), span.High()}; }

}  // namespace

std::int32_t ParseCellValue(const QString& text, const MapPageRules& page) {
  return PageTextRules(page).HeldCell(ParseCellText(text));
}

// With no value added, the span keeps its starting ends, so both low and high are 0.
ColourRange EmptyColourRange(const MapPageRules& page) {
  return RangeOf(common::mapedit::ColourSpan(PageTextRules(page).colours));
}

LoadedPage LoadPageTexts(const MapTable& table, common::mapedit::GridTexts& texts, const MapPageRules& page) {
  const int columns = GridCount(table.ColumnCount), rows = GridCount(table.RowCount);
  return LoadedPage{RangeOf(common::exchange::LoadTableTexts(table, texts, rows, columns, PageTextRules(page))), columns,
                    rows};
}

ColourRange StorePageTexts(common::mapedit::GridTexts& texts, int gridColumns, int gridRows, MapTable& table,
                           const MapPageRules& page) {
  // These are the table's counts before the grid's replace them, and they bound the store. With 20
  // columns in the table and 25 in the grid, 20 are written and the table's count then becomes 25;
  // the other five keep the values the table already held.
  const int columns = GridCount(table.ColumnCount), rows = GridCount(table.RowCount);
  const ColourRange range = RangeOf(common::exchange::StoreTableTexts(texts, table, rows, columns, PageTextRules(page)));
  table.ColumnCount = GridCount(gridColumns);
  table.RowCount = GridCount(gridRows);
  return range;
}

}  // namespace mini
