#pragma once
// The live operating point on a map grid: the cell of the current engine
// speed and load and the pixel position of the marker that slides between
// cells as the live values move between the axis breakpoints.
#include <cstdint>

#include "v9/core/ParameterImage.h"
#include "v9/grids/GridBlock.h"

namespace v9 {

struct LiveColumn {
  int column = 0;  // grid column (data columns from 1)
  int x = 0;       // left edge of the marker in pixels
};

struct LiveRow {
  int row = 19;  // grid row (data rows from 1)
  int y = 0;     // bottom edge of the marker in pixels
};

// Engine speed `s` on the rising column axis axis[0..n-1], cells `w` pixels
// wide.
LiveColumn FindLiveColumn(float s, const std::int32_t* axis, int n, float w);
// Load `v` on the falling row axis axis[0..m-1], cells `h` pixels high.
LiveRow FindLiveRow(float v, const std::int32_t* axis, int m, float h);

// Both searches on a table: the AFR text "%.1f" of `afr` goes into the
// cell of the operating point (of the AFR texts, or of the cell texts when
// `afrIntoCell`), the marker position into the block.
void PlaceLiveCell(GridBlock& grid, const MapTable& table, float rpm, float load, float afr,
                   int columnWidth, int rowHeight, bool afrIntoCell);

}  // namespace v9
