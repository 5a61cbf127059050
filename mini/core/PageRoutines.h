#pragma once
// The ECU page behind each read and send routine of the frame.
#include "mini/core/FrameCommands.h"

namespace mini {

// The page of a routine for the table set `mapSet` (0: set A, the lower id
// of a pair; 1: set B); -1 for no routine.
int PageIdOfRoutine(PageRoutine routine, int mapSet);

}  // namespace mini
