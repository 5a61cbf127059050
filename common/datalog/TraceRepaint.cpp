#include "common/datalog/TraceRepaint.h"

#include <algorithm>

namespace common::datalog {

TraceRepaint PlanTraceRepaint(const TraceEnd& shown, const TraceEnd& now,
                              const TraceRepaintRules& rules) {
  TraceRepaint plan;
  const long long scroll = static_cast<long long>(now.offset) - shown.offset;
  const long long added = static_cast<long long>(now.end) - shown.end;
  const long long band = static_cast<long long>(rules.bandRight) - rules.bandLeft + 1;
  if (scroll < 0 || added < 0 || added > rules.maxAdded || (scroll > 0 && scroll >= band)) {
    plan.whole = true;
    return plan;
  }
  if (scroll == 0 && added == 0) return plan;
  plan.scroll = static_cast<int>(scroll);
  // The old end where the move left it, and the new end.
  const long long oldEnd = static_cast<long long>(rules.origin) + shown.end - now.offset;
  const long long newEnd = static_cast<long long>(rules.origin) + now.end - now.offset;
  long long from = oldEnd - rules.reachBefore;
  const long long to = newEnd + rules.reachAfter;
  // The columns the move brought into the band hold nothing yet.
  if (scroll > 0) from = std::min(from, rules.bandRight - scroll + 1);
  plan.from = static_cast<int>(std::clamp<long long>(from, -(1LL << 30), 1LL << 30));
  plan.to = static_cast<int>(std::clamp<long long>(to, -(1LL << 30), 1LL << 30));
  return plan;
}

}  // namespace common::datalog
