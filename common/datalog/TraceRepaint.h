#pragma once
// What new records change on a view of traces that grow to the right and,
// once they fill it, move on to the left: the picture kept moves left by
// the records the view moved on, and only the columns from the old end to
// the new end are painted again. Everything in the moving band must stand
// where its records stand (traces, grid lines, a cursor on a record);
// what stays put on screen is the view's own to repaint.
#include "platform/Counts.h"

namespace common::datalog {

// Where a view's traces stand: record i is drawn at x = origin + i - offset
// (the rules give the origin), and the drawing reaches to record `end`.
struct TraceEnd {
  int offset = 0;
  int end = 0;
  bool operator==(const TraceEnd&) const = default;
};

struct TraceRepaintRules {
  int origin = 0;
  // The columns whose picture moves with the records (inclusive).
  int bandLeft = 0, bandRight = -1;
  // How far left of the old end and right of the new end new records
  // change the picture (the last stroke, the pen, labels at the end).
  int reachBefore = 0, reachAfter = 0;
  // More new records than this at once are painted whole.
  int maxAdded = platform::kCountCeiling;
};

struct TraceRepaint {
  bool whole = false;
  // Move the band's picture left by `scroll` columns, then paint the
  // columns from..to (inclusive; none when to < from).
  int scroll = 0;
  int from = 0, to = -1;
  bool Nothing() const { return !whole && scroll == 0 && to < from; }
};

// From what the screen shows to what the records now ask for. Anything but
// records added at the end and the view moved on to the right, or a move
// as wide as the band, is painted whole.
TraceRepaint PlanTraceRepaint(const TraceEnd& shown, const TraceEnd& now,
                              const TraceRepaintRules& rules);

}  // namespace common::datalog
