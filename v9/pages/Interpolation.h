#pragma once
// The Interpolate command of the map pages on a grid block: the shared
// straight-line fills with this program's texts (data cells with at most
// two decimals, cut; axis cells as whole numbers).
#include "common/mapedit/Interpolation.h"
#include "v9/grids/GridCore.h"

namespace v9 {

const common::mapedit::CellFormats& InterpolationFormats();
common::mapedit::BlockCorners CornersOf(const GridBlock& grid);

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
