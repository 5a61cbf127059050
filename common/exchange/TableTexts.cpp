/*
 * Moves a whole map table between its stored numbers and the grid texts: cells as hundredths, both
 * axes as whole numbers. The rules' cell limit shapes the colours on loading and the stored values
 * on storing. Row 0 and column 0 of the texts carry the axes, so text [r][c] belongs to cell [r -
 * 1][c - 1].
 */
#include "common/exchange/TableTexts.h"

#include <algorithm>

#include "common/forms/FieldRules.h"
#include "platform/NumberText.h"

namespace common::exchange {

// The upper end leaves room for the axis texts at index 0.
int GridCount(int n) { return std::clamp(n, 1, mapedit::kGridTexts - 1); }

mapedit::ColourSpan LoadTableTexts(const MapTable& table, mapedit::GridTexts& texts, int rows, int columns,
                                   const TextRules& rules) {
  mapedit::ColourSpan span(rules.colours);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      const std::int32_t v = table.Cells[r - 1][c - 1];
      texts[r][c] = platform::FormatTableInt(v);
      // The text shows the value as stored, while the colour span takes the held one, as it will
      // after a store.
      span.Add(rules.HeldCell(v));
    }
  }
  for (int r = 1; r <= rows; ++r) texts[r][0] = platform::WholeNumber(table.RowAxis[r - 1]);
  for (int c = 1; c <= columns; ++c) texts[0][c] = platform::WholeNumber(table.ColumnAxis[c - 1]);
  return span;
}

mapedit::ColourSpan StoreTableTexts(mapedit::GridTexts& texts, MapTable& table, int rows, int columns,
                                    const TextRules& rules) {
  mapedit::ColourSpan span(rules.colours);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      const std::int32_t v = rules.HeldCell(forms::ParseHundredths(texts[r][c]));
      table.Cells[r - 1][c - 1] = v;
      span.Add(v);
    }
  }
  for (int c = 1; c <= columns; ++c) table.ColumnAxis[c - 1] = platform::CAtoi(texts[0][c]);
  for (int r = 1; r <= rows; ++r) {
    std::int32_t v = platform::CAtoi(texts[r][0]);
    // The text is lowered along with the value, so the grid shows what the table holds.
    if (rules.rowAxisLimit && v > *rules.rowAxisLimit) {
      v = *rules.rowAxisLimit;
      texts[r][0] = platform::WholeNumber(v);
    }
    table.RowAxis[r - 1] = v;
  }
  return span;
}

// The AFR table's own counts decide how much is copied; its cells and counts stay as they are.
void CopyAfrAxes(const MapTable& injection, MapTable& afr) {
  std::copy_n(injection.RowAxis, afr.Rows(), afr.RowAxis);
  std::copy_n(injection.ColumnAxis, afr.Columns(), afr.ColumnAxis);
}

}  // namespace common::exchange
