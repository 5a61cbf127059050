#pragma once
// The exchange between a table whose data rows each hold one kind of value
// and the texts of its grid block, as the trim, enrichment and oxygen
// pages of both programs make it: the cells and the column axis are
// written in hundredths (the shown value with two decimals, a whole value
// without them); column 0 holds the row labels. A store reads the cells
// and the column axis by their first two decimals, holds each data row
// inside its own range and, where the page asks for it, the column axis
// inside the range its word carries, and reads the labels into the row
// axis as whole numbers (a word gives 0). Each program gives the rules of
// its pages; the counts the texts cover are the caller's.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/mapedit/CellBlock.h"
#include "common/mapedit/ColourSpan.h"
#include "common/tables/MapTable.h"

namespace common::exchange {

// A range of stored values in hundredths, both ends included.
struct HundredthsRange {
  std::int32_t low, high;
  std::int32_t Hold(std::int32_t v) const { return v < low ? low : (v > high ? high : v); }
  // The range of limits given in shown units, each end rounded to the
  // nearest hundredth.
  static HundredthsRange OfShown(double low, double high) {
    return {static_cast<std::int32_t>(std::lround(low * 100)), static_cast<std::int32_t>(std::lround(high * 100))};
  }
};

struct RowTextRules {
  static constexpr int kRangedRows = 3;
  // Data rows 1..rangedRows are held inside rowRanges[row - 1], every later
  // row inside laterRows; none: any value.
  int rangedRows = 0;
  std::array<HundredthsRange, kRangedRows> rowRanges{};
  std::optional<HundredthsRange> laterRows;
  // The column-axis values are held inside this range; none: any value.
  std::optional<HundredthsRange> axisRange;
  // A text whose value a range changed is rewritten with the stored value,
  // so that the grid shows what the table holds; otherwise the text stays
  // as typed.
  bool rewriteHeld = false;
  // The row labels are read into the row axis.
  bool labelsToRowAxis = false;
  // The colour span covers data rows 1..colouredRows (as many as there are).
  int colouredRows = 0;
  mapedit::ColourSpanRule colours;

  // The range of data row `row` (from 1); none: any value.
  std::optional<HundredthsRange> RangeOf(int row) const {
    if (row >= 1 && row <= rangedRows && row <= kRangedRows) return rowRanges[row - 1];
    return laterRows;
  }
};

// The first `rows` x `columns` cells and as many column-axis entries into
// the texts (the labels, the caption and the texts beyond the counts
// stay). The colour span holds the loaded cells of the coloured rows.
mapedit::ColourSpan LoadRowTexts(const tables::MapTable& table, mapedit::GridTexts& texts, int rows, int columns,
                                 const RowTextRules& rules);

// The texts of `rows` x `columns` cells and as many column-axis entries
// (and labels) back into the table (its counts stay). The colour span holds
// the stored cells of the coloured rows.
mapedit::ColourSpan StoreRowTexts(mapedit::GridTexts& texts, tables::MapTable& table, int rows, int columns,
                                  const RowTextRules& rules);

}  // namespace common::exchange
