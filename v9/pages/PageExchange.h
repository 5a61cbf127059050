#pragma once
// Data exchange between a map table and the texts of a grid block: the
// load and the store of a page, the heat-colour range they give, the axis
// copy of the AFR-Analyze page and the 3D surface of a table.
#include <optional>

#include "common/exchange/TableTexts.h"
#include "v9/core/ParameterImage.h"
#include "v9/core/SurfaceData.h"
#include "v9/core/ValueRanges.h"
#include "v9/grids/CommitRules.h"
#include "v9/grids/GridCore.h"

namespace v9 {

// A range of hundredths as a grid's limits, in shown units.
constexpr ValueLimits ShownLimits(HeldRange r) {
  return {static_cast<float>(ShownMin(r)), static_cast<float>(ShownMax(r))};
}

// Heat-colour range in whole units, of the lowest and highest cell value
// with the lowest starting at 100 and the highest at 0: the range always
// holds 0..100.
struct ColourRange {
  float min = 0, max = 0;
};

// The first `rows` x `columns` cells of the table into the block's texts,
// with as many entries of both axes as whole numbers. Returns the colour
// range of the cells.
ColourRange LoadTableTexts(const MapTable& table, GridBlock& grid, int rows, int columns);
// The block's texts, `rows` x `columns` of them, back into the table: data
// cells by their hundredths (held to `cellLimits`, in shown units, when
// given), axes as whole numbers; a row-axis value above `rowAxisLimit`
// becomes the limit in the table and in the cell text. Returns the colour
// range of the stored cells.
ColourRange StoreTableTexts(GridBlock& grid, MapTable& table, int rows, int columns, int rowAxisLimit,
                            std::optional<ValueLimits> cellLimits = std::nullopt);

// Cells, row axis and column axis of the table into the block's texts (the
// caption cell, the AFR texts and the texts beyond the counts stay), the
// table's counts into the block. Returns the colour range of the cells.
ColourRange LoadTableIntoGrid(const MapTable& table, GridBlock& grid);

// The block's texts back into the table: data cells by their hundredths,
// axes as whole numbers; a row-axis value above `rowAxisLimit` becomes the
// limit in the table and in the cell text. The block's counts become the
// table's. Returns the colour range of the cells.
ColourRange StoreGridIntoTable(GridBlock& grid, MapTable& table, int rowAxisLimit);

// The AFR-Analyze table takes the axes of the injection-by-TPS table, as
// many entries as its own counts.
using common::exchange::CopyAfrAxes;

// Heights (cells / 100 limited to heightMin..heightMax), axes, counts,
// spans and the new-data flag of the surface from the table. Returns the
// largest height written (heightMin when there is none larger). The z
// range is the caller's.
float FillSurface(SurfaceData& surface, const MapTable& table, float heightMin, float heightMax);

// Cells and both axes (whole arrays) of `from` into `to`; the counts of
// `to` stay.
void CopyToOtherSet(const MapTable& from, MapTable& to);

// Every AFR text of the block to "0" (none).
void ClearAfrOverlay(GridBlock& grid);

// The tables that "&New" puts back to their defaults on a tab for a map
// set (PickBySet: nothing for a set that is neither, where the tab has two).
void ResetTablesForNew(ParameterImage& image, int tab, int mapSet);

}  // namespace v9
