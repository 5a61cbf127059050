#pragma once
// The measured AFR into the cell of a table nearest to the operating point.
#include "mini/core/ParameterImage.h"

namespace mini {

// The cell (0-based) that the operating point falls into: the nearest
// breakpoint on the rising column axis (rpm) and on the falling row axis
// (TPS %), a value beyond either end going to the end; exactly at a
// midpoint the higher rpm and the higher TPS win. `column` is -1 when no
// column interval matches (a column axis out of order); `row` is 18 (the
// fixed fallback row 19) when no row interval matches.
struct AfrCell {
  int row = 0;
  int column = 0;
};
AfrCell FindAfrCell(const MapTable& table, float rpm, float tps);

// Stores afr x 100 (truncated) into the cell of the operating point; false
// and nothing stored when no column matches.
bool CaptureAfrCell(MapTable& table, float rpm, float tps, float afr);

}  // namespace mini
