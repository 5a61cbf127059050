#include "mini/pages/MapPageExchange.h"

#include <algorithm>

#include "common/mapedit/ColourSpan.h"
#include "mini/core/TextForms.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

constexpr int kMaxGridCount = common::mapedit::kGridTexts - 1;

// The cells' span with both ends starting at the page's start, in whole
// units.
common::mapedit::ColourSpan SpanOf(const MapPageRules& page) {
  return common::mapedit::ColourSpan({page.colourStart, page.colourStart, common::mapedit::SpanUnits::Whole});
}

ColourRange RangeOf(const common::mapedit::ColourSpan& span) { return {span.Low(), span.High()}; }

}  // namespace

std::int32_t ParseCellValue(const QString& text, const MapPageRules& page) {
  return std::clamp<std::int32_t>(ParseCellText(text), page.storedMin, page.storedMax);
}

int GridCount(int n) { return std::clamp(n, 1, kMaxGridCount); }

ColourRange EmptyColourRange(const MapPageRules& page) { return RangeOf(SpanOf(page)); }

LoadedPage LoadPageTexts(const MapTable& table, common::mapedit::GridTexts& texts, const MapPageRules& page) {
  const int columns = GridCount(table.ColumnCount), rows = GridCount(table.RowCount);
  common::mapedit::ColourSpan range = SpanOf(page);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      texts[r][c] = FormatTableInt(table.Cells[r - 1][c - 1]);
      range.Add(ParseCellValue(texts[r][c], page));
    }
  }
  for (int r = 1; r <= rows; ++r) texts[r][0] = platform::WholeNumber(table.RowAxis[r - 1]);
  for (int c = 1; c <= columns; ++c) texts[0][c] = platform::WholeNumber(table.ColumnAxis[c - 1]);
  return LoadedPage{RangeOf(range), columns, rows};
}

ColourRange StorePageTexts(common::mapedit::GridTexts& texts, int gridColumns, int gridRows, MapTable& table,
                           const MapPageRules& page) {
  const int columns = GridCount(table.ColumnCount), rows = GridCount(table.RowCount);
  common::mapedit::ColourSpan range = SpanOf(page);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      const std::int32_t v = ParseCellValue(texts[r][c], page);
      table.Cells[r - 1][c - 1] = v;
      range.Add(v);
    }
  }
  for (int c = 1; c <= columns; ++c) table.ColumnAxis[c - 1] = platform::CAtoi(texts[0][c]);
  for (int r = 1; r <= rows; ++r) {
    std::int32_t v = platform::CAtoi(texts[r][0]);
    if (page.rowAxisLimited && v > page.rowAxisLimit) {
      v = page.rowAxisLimit;
      texts[r][0] = platform::WholeNumber(v);
    }
    table.RowAxis[r - 1] = v;
  }
  table.ColumnCount = GridCount(gridColumns);
  table.RowCount = GridCount(gridRows);
  return RangeOf(range);
}

void CopyAfrAxes(const MapTable& injection, MapTable& afr) {
  std::copy_n(injection.RowAxis, afr.Rows(), afr.RowAxis);
  std::copy_n(injection.ColumnAxis, afr.Columns(), afr.ColumnAxis);
}

}  // namespace mini
