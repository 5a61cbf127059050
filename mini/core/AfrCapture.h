#pragma once
// The measured AFR into the cell of a table nearest to the operating point.
#include <cstdint>

#include "mini/core/ParameterImage.h"

namespace mini {

// The cell (0-based) that the operating point falls into: the cell the
// live marker's searches find on the table's own axes (the nearest
// breakpoint on the rising column axis and on the falling row axis, a
// value beyond either end going to the end; exactly at a midpoint the
// higher rpm and the higher TPS win; the column midpoint is cut to an
// integer, the row midpoint exact). The counts are kept inside what a page
// grid shows (1..39). Not found when an axis out of order, or a value that
// is no number, matches no breakpoint.
struct AfrCell {
  int row = 0;
  int column = 0;
  bool found = false;
};
AfrCell FindAfrCell(const MapTable& table, float rpm, float tps);

// The stored value of a measured AFR: the AFR as it reads in decimal times
// 100, digits after the second decimal cut (a live 12.9 gives 1290; held
// inside the 32-bit range; 0 for no number).
std::int32_t AfrCellValue(float afr);

// Stores the AFR value into the cell of the operating point; false and
// nothing stored when there is no such cell.
bool CaptureAfrCell(MapTable& table, float rpm, float tps, float afr);

}  // namespace mini
