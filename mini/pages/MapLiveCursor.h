#pragma once
// Where the live operating point lies on a map page: the grid cell nearest
// to the live engine speed and load, and the marker box's left and bottom
// edges interpolated between cell centres (single-precision centres and
// slopes, double-precision products and sums).
#include <QString>
#include <cstdint>

#include "common/mapedit/CellBlock.h"
#include "mini/core/ParameterImage.h"

namespace mini {

struct LiveCellPlace {
  int row = 0, column = 0;  // grid row and column (data from 1)
  int left = 0, bottom = 0;  // marker edges in grid pixels
  bool found = false;        // false: a live value that is no number
};

// `columnWidth` and `rowHeight` are the grid's cell size of its last paint.
LiveCellPlace LocateLiveCell(const MapTable& table, float rpm, float load, int columnWidth, int rowHeight);

// The AFR text of the overlay: one decimal.
QString AfrOverlayText(float afr);

// The cell of an AFR table that holds the reading of the live point (the
// frame stores it there before the page moves its live cell) shown in
// `texts` as a load of the table writes it; nothing beyond the `rows` x
// `columns` cells the texts show.
void ShowLiveAfrCell(const MapTable& table, float rpm, float tps, int rows, int columns,
                     common::mapedit::GridTexts& texts);

}  // namespace mini
