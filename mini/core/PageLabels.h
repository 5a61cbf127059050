#pragma once
// How each tab labels its page for table set A or B: header captions, the
// grid's header colour value, the live poll's selector and the activity
// text of status pane 1.
#include "mini/core/PageView.h"

namespace mini {

// The labels of a tab for `mapSet` 0 (A) or 1 (B). The trim tabs have no
// captions and leave the selector (-1).
PageLabel PageLabelFor(int tab, int mapSet);

}  // namespace mini
