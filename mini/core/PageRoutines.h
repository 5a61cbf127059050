#pragma once
// The ECU page behind each read and send routine of the frame.
#include "mini/core/FrameCommands.h"

namespace mini {

// The page of a routine; for a table group, the page of the set `mapSet`
// picks (TableSet.h). -1 for no routine, and for a group's routine when
// `mapSet` picks no set.
int PageIdOfRoutine(PageRoutine routine, int mapSet);

}  // namespace mini
