#pragma once
// The one map-set rule (common/mapedit/MapSets.h) under this program's
// names: the A or B table of a pair for the frame's MapSet.
#include "common/mapedit/MapSets.h"

namespace v9 {

using common::mapedit::OtherMapSet;
using common::mapedit::PickBySet;
using common::mapedit::TableSet;
using common::mapedit::TableSetOf;

}  // namespace v9
