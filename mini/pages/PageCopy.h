#pragma once
// Copy and paste of a page through the frame's text buffer: Copy writes the
// tables of the tab on show into the buffer, Paste writes the buffer into
// the tables of the tab on show, of the same set or of the other one. Only
// pages of one layout exchange tables (the tab table's CopyLayout).
//
// The copy keeps each table's counts; a paste fills only the cells and
// axis values that both the copied and the target table hold, leaves the
// others as they are, and holds each data cell inside its page's range.
#include <QString>
#include <cstdint>

#include "mini/core/Tabs.h"

namespace mini {

class FrameModel;

CopyLayout CopyLayoutOfTab(int tab);

// A stored value as its copy text: the value / 100 with two decimals, a
// whole value without them, 0 "0".
QString FormatCopyCell(std::int32_t hundredths);

// Copy: true when the tab on show has tables (and the set is A or B); the
// page's pending edit is committed first and a selected range stays. A copy
// on another tab changes nothing.
bool CopyPage(FrameModel& frame);
// Paste: true when a copy of the tab's layout was written into its tables;
// the page then reloads, keeping a selected range, and the copy is used up.
// Otherwise nothing changes and the copy still waits.
bool PastePage(FrameModel& frame);

}  // namespace mini
