#pragma once
// Increase and Decrease of a grid's selected block by one step: every cell
// of the block (any corner order; rows, then the columns of each row, in
// ascending order; the caption cell skipped) is read as a number (a text
// without one reads as 0), the step is added in double precision, the sum
// is held inside the limits of its kind of cell and written in that kind's
// text.
#include "common/mapedit/CellBlock.h"

namespace common::mapedit {

struct StepLimits {
  double min = 0, max = 0;
};

struct StepRules {
  StepLimits data;        // rows and columns from 1
  StepLimits rowAxis;     // column 0
  StepLimits columnAxis;  // row 0
  CellFormats formats;
};

// A value held inside the limits (a value above the upper limit becomes
// it, else one below the lower limit becomes that one).
double HoldInside(double v, const StepLimits& limits);

void StepBlock(GridTexts& texts, const BlockCorners& block, double delta, const StepRules& rules);

}  // namespace common::mapedit
