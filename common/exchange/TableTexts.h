#pragma once
// The exchange between a map table and the texts of its grid, as the map
// pages of both programs make it: a load writes the cells as cell texts
// (the shown value with two decimals, a whole value without them) and both
// axes as whole numbers; a store reads the cells by their first two
// decimals, held inside the stored range, and the axes as whole numbers,
// and a row-axis value above the limit is stored as the limit with its
// text rewritten. Each program gives the rules of its pages; the counts the
// texts cover are the caller's.
#include <cstdint>
#include <limits>
#include <optional>

#include "common/mapedit/CellBlock.h"
#include "common/mapedit/ColourSpan.h"
#include "common/tables/MapTable.h"

namespace common::exchange {

using tables::MapTable;

struct TextRules {
  // The stored range of a cell, in hundredths.
  std::int32_t cellMin = std::numeric_limits<std::int32_t>::min();
  std::int32_t cellMax = std::numeric_limits<std::int32_t>::max();
  // The highest row-axis value a store keeps; none: any value.
  std::optional<std::int32_t> rowAxisLimit;
  // Where the colour span of the cells starts.
  mapedit::ColourSpanRule colours;

  // A stored value held inside the cells' range.
  std::int32_t HeldCell(std::int32_t v) const { return v < cellMin ? cellMin : (v > cellMax ? cellMax : v); }
};

// Row 0 and column 0 of the texts are the axes: a table count shows as at
// most 39 data rows or columns, and at least one.
int GridCount(int tableCount);

// The first `rows` x `columns` cells and as many entries of both axes into
// the texts (the caption and the texts beyond the counts stay). The colour
// span holds every loaded cell as a store would keep it.
mapedit::ColourSpan LoadTableTexts(const MapTable& table, mapedit::GridTexts& texts, int rows, int columns,
                                   const TextRules& rules);

// The texts of `rows` x `columns` cells and as many axis entries back into
// the table (its counts stay). The colour span holds every stored cell.
mapedit::ColourSpan StoreTableTexts(mapedit::GridTexts& texts, MapTable& table, int rows, int columns,
                                    const TextRules& rules);

// The AFR table takes both axes of the injection table it is measured on,
// as many entries as its own counts.
void CopyAfrAxes(const MapTable& injection, MapTable& afr);

}  // namespace common::exchange
