/*
 * Moves cells and column axis between a map table and its grid texts, with limits chosen per data
 * row. Loading formats the stored values unchanged; storing parses each text, holds it in its
 * row's range and may correct the text. Both give back a colour span built from the coloured rows
 * alone. The caller's counts are not checked, so they must fit both the table and the texts.
 */
#include "common/exchange/RowTexts.h"

#include "common/forms/FieldRules.h"
#include "platform/NumberText.h"

namespace common::exchange {

namespace {

// A text read as hundredths, held inside `range` when there is one; a text
// whose value was changed is rewritten when the rules ask for it.
std::int32_t StoreText(QString& text, const std::optional<HundredthsRange>& range, bool rewrite) {
  // With a range of 0..2000, the text "25" parses to 2500 and is held at 2000; with `rewrite` the
  // text then shows 20. A text already inside the range keeps the form it was typed in.
  const std::int32_t parsed = forms::ParseHundredths(text);
  if (!range) return parsed;
  const std::int32_t held = range->Hold(parsed);
  if (rewrite && held != parsed) text = platform::FormatTableInt(held);
  return held;
}

}  // namespace

mapedit::ColourSpan LoadRowTexts(const tables::MapTable& table, mapedit::GridTexts& texts, int rows, int columns,
                                 const RowTextRules& rules) {
  mapedit::ColourSpan span(rules.colours);
  for (int r = 1; r <= rows; ++r) {
    const bool coloured = r <= rules.colouredRows;
    for (int c = 1; c <= columns; ++c) {
      const std::int32_t v = table.Cells[r - 1][c - 1];
      texts[r][c] = platform::FormatTableInt(v);
      if (coloured) span.Add(v);
    }
  }
  for (int c = 1; c <= columns; ++c) texts[0][c] = platform::FormatTableInt(table.ColumnAxis[c - 1]);
  return span;
}

mapedit::ColourSpan StoreRowTexts(mapedit::GridTexts& texts, tables::MapTable& table, int rows, int columns,
                                  const RowTextRules& rules) {
  mapedit::ColourSpan span(rules.colours);
  for (int r = 1; r <= rows; ++r) {
    const std::optional<HundredthsRange> range = rules.RangeOf(r);
    const bool coloured = r <= rules.colouredRows;
    for (int c = 1; c <= columns; ++c) {
      const std::int32_t v = StoreText(texts[r][c], range, rules.rewriteHeld);
      table.Cells[r - 1][c - 1] = v;
      if (coloured) span.Add(v);
    }
  }
  for (int c = 1; c <= columns; ++c)
    table.ColumnAxis[c - 1] = StoreText(texts[0][c], rules.axisRange, rules.rewriteHeld);
  // Labels get no range. A page whose labels are words must leave this off, or its row axis is
  // overwritten with zeros.
  if (rules.labelsToRowAxis)
    for (int r = 1; r <= rows; ++r) table.RowAxis[r - 1] = platform::CAtoi(texts[r][0]);
  return span;
}

}  // namespace common::exchange
