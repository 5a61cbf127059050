#pragma once
// The end of typing for the page views: what a click on another cell does
// to the value typed, done when a command, a tab change or a map set change
// comes first.
#include "v9/grids/GridCore.h"

namespace v9 {

// When a value is being typed into one cell of the grid, commits it with
// the cell's limits, which stores the page, and ends the typing: the next
// key starts a new value in the same cell. When a value was typed into a
// range (every keystroke stored it with the keystroke rules only), settles
// each cell of the range the same way and stores the page; the range stays
// selected for the command that follows, and the next key starts a new
// value in it. Returns whether there was such a value.
bool CommitPendingCell(GridCore& grid);

}  // namespace v9
