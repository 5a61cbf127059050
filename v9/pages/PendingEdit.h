#pragma once
// The end of single-cell typing for the page views: what a click on another
// cell does to the value typed, done when a command, a tab change or a map
// set change comes first.
#include "v9/grids/GridCore.h"

namespace v9 {

// When a value is being typed into one cell of the grid (typing into a
// range stores every keystroke already), commits it with the cell's
// limits, which stores the page, and ends the typing: the next key starts
// a new value in the same cell. Returns whether there was such a value.
bool CommitPendingCell(GridCore& grid);

}  // namespace v9
