#pragma once
// The 3D surface of a map table, as both programs' 3D views take it: one
// height per cell held inside the page's height range, both axes, and the
// spans of the axes. Each program's data block keeps these in its own
// fields, with its own counts and height range beside them.
#include "common/tables/MapTable.h"

namespace common::exchange {

// How a cell (hundredths) becomes a height.
enum class HeightForm {
  Shown,     // cell / 100.0
  AfrOver10  // the whole units of the cell less 10 (1470 -> 4, 990 -> -1)
};

struct HeightRule {
  HeightForm form = HeightForm::Shown;
  // Every height is held inside low..high.
  float low = 0, high = 0;
};

// Where a data block keeps what a fill writes: 50 heights per column,
// column after column; 50 entries per axis; the last column-axis value
// less the first, and the first row-axis value less the last.
struct SurfaceFields {
  static constexpr int kPoints = 50;
  float* heights;
  float* columnAxis;
  float* rowAxis;
  float* columnSpan;
  float* rowSpan;
};

// What a fill covered: the table's counts kept inside 1..40, and the
// largest height written (the rule's low when none is larger).
struct SurfaceFill {
  int columns = 0, rows = 0;
  float largest = 0;
};

SurfaceFill FillTableSurface(const tables::MapTable& table, const HeightRule& rule, const SurfaceFields& fields);

}  // namespace common::exchange
