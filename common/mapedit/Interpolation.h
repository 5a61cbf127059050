#pragma once
// Straight-line fills of a grid's selected block, in proportion to the axis
// values of the cells: a run of axis cells is spaced evenly, a row or a
// column of data cells follows its two end cells, a block of data cells the
// bilinear surface of its four corners (edge columns first, then every row
// between its edge cells as texts). A cell whose value would not be a
// finite number (equal axis values at both ends, or a block that came back
// onto its anchor) keeps its text.
#include "common/mapedit/CellBlock.h"

namespace common::mapedit {

// Fills the anchor row from the first to the last column: a line from the
// anchor cell (the base) to the current cell.
void InterpolateRow(GridTexts& texts, const BlockCorners& block, int firstColumn, int lastColumn,
                    const CellFormats& formats);
// Fills the anchor column from the first to the last row: a line from the
// current cell (the base) to the anchor cell.
void InterpolateColumn(GridTexts& texts, const BlockCorners& block, int firstRow, int lastRow,
                       const CellFormats& formats);
// Spaces the axis cells lo..hi of column 0 (rowAxis) or of row 0 evenly
// between the two end values.
void InterpolateAxis(GridTexts& texts, bool rowAxis, int lo, int hi, const CellFormats& formats);
// The bilinear fill of the block between the anchor and the current cell.
void InterpolateBlock(GridTexts& texts, const BlockCorners& block, const CellFormats& formats);

// The Interpolate command on the selection: does nothing and returns false
// without a block; otherwise runs the fill the block calls for, clears
// `rangeSelected` and returns true (the page then stores its tables).
bool InterpolateSelection(GridTexts& texts, const BlockCorners& block, bool& rangeSelected,
                          const CellFormats& formats);

}  // namespace common::mapedit
