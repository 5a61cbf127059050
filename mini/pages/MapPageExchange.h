#pragma once
// The exchange between a map page's table and its grid's texts: cells as
// cell texts (the shown value with two decimals, a whole value without
// them), axes as whole numbers; the colour range the exchange gives; the
// axes that the AFR monitor's table takes over.
#include <QString>
#include <cstdint>

#include "platform/NumberText.h"

#include "common/exchange/TableTexts.h"
#include "common/mapedit/CellBlock.h"
#include "mini/core/ParameterImage.h"
#include "mini/pages/MapPageRules.h"

namespace mini {

using platform::FormatTableInt;
// The texts of a page: cells held inside its stored range, the row axis
// held at its limit where it has one, the colour span with both ends
// starting at the page's start, in whole units.
common::exchange::TextRules PageTextRules(const MapPageRules& page);
// A cell text as its stored value, the first two decimals kept (cut),
// held inside the page's stored range.
std::int32_t ParseCellValue(const QString& text, const MapPageRules& page);

// The grid counts a table gives: its own, kept inside 1..39 (row 0 and
// column 0 of the texts are the axes).
using common::exchange::GridCount;

struct ColourRange {
  double low = 0, high = 0;
};
// The colour range of a page with nothing exchanged.
ColourRange EmptyColourRange(const MapPageRules& page);

struct LoadedPage {
  ColourRange colours;
  int columns = 0, rows = 0;
};

// The table into the texts (the caption, the AFR texts and the texts beyond
// the counts stay); the colour range spreads over the stored values held
// inside the page's range.
LoadedPage LoadPageTexts(const MapTable& table, common::mapedit::GridTexts& texts, const MapPageRules& page);

// The texts back into the table over the table's counts: cells held inside
// the page's range, axes read as whole numbers, a row-axis value above the
// page's limit stored as the limit and its text rewritten; then the grid's
// counts become the table's.
ColourRange StorePageTexts(common::mapedit::GridTexts& texts, int gridColumns, int gridRows, MapTable& table,
                           const MapPageRules& page);

// The AFR monitor's table takes the axes of the "INJ VE [Tps]" table of its
// set, as many entries as its own counts.
using common::exchange::CopyAfrAxes;

}  // namespace mini
