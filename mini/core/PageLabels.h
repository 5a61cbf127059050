#pragma once
// How each tab labels its page for table set A or B: header captions, the
// grid's header colour value, the live poll's selector and the activity
// text of status pane 1.
#include <optional>

#include "mini/core/PageView.h"
#include "mini/core/TableSet.h"

namespace mini {

// The labels of a tab for `set`. The trim tabs have no captions and leave
// the selector (-1); without a set only the status text is given, so the
// page keeps its marks.
PageLabel PageLabelFor(int tab, std::optional<TableSet> set);

}  // namespace mini
