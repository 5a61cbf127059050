#pragma once
// Where a loaded datalog meets the map pages: its AFRs laid over the pages
// that show them.
namespace v9 {

class FrameModel;

// A loaded datalog's AFRs over the grids of the map pages that show them,
// always from the set-A table, by the page's load channel; each such page
// repaints.
void FillLogAfrOverlays(FrameModel& frame);

}  // namespace v9
