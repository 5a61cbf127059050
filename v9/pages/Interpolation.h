#pragma once
// Straight-line fills of a grid block's selected range, in proportion to
// the axis values of the cells: a run of axis cells is spaced evenly, a
// row or a column of data cells follows its two end cells, a block of data
// cells the bilinear surface of its four corners. Data cells are written
// with at most two decimals (cut), axis cells as whole numbers. A cell
// whose value would not be a finite number (equal axis values at both
// ends, or a range that came back onto its anchor) keeps its text.
#include "v9/grids/GridBlock.h"

namespace v9 {

// Fills the anchor row from the first to the last column.
void InterpolateRow(GridBlock& grid, int firstColumn, int lastColumn);
// Fills the anchor column from the first to the last row.
void InterpolateColumn(GridBlock& grid, int firstRow, int lastRow);
// Spaces the axis cells lo..hi of column 0 (rowAxis) or row 0 evenly
// between the two end values.
void InterpolateAxis(GridBlock& grid, bool rowAxis, int lo, int hi);
// The bilinear fill of the block between the anchor and the current cell.
void InterpolateBlock(GridBlock& grid);

// The Interpolate command on the selection: does nothing and returns false
// without a range; otherwise runs the fill the range calls for, clears
// `rangeSelected` and returns true (the page then stores its tables).
bool InterpolateSelection(GridBlock& grid, bool& rangeSelected);

}  // namespace v9
