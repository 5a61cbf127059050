// What a view of growing traces repaints for new records: the new end
// while they grow, the picture moved on plus the new end once they fill
// the view, everything for any other change.
#include "common/datalog/TraceRepaint.h"

#include <gtest/gtest.h>

using namespace common::datalog;

namespace {

// Records from x = 10; the band 10..509 moves; the last stroke reaches 3
// columns back, the pen one column on.
TraceRepaintRules Rules() {
  TraceRepaintRules r;
  r.origin = 10;
  r.bandLeft = 10;
  r.bandRight = 509;
  r.reachBefore = 3;
  r.reachAfter = 1;
  r.maxAdded = 64;
  return r;
}

TEST(TraceRepaint, PaintsOnlyTheNewEndAndMovesThePictureOnWithTheRecords) {
  struct Case {
    const char* name;
    TraceEnd shown, now;
    int scroll, from, to;
    int bandRight = 509;
  };
  const Case cases[] = {
      {"one record while growing", {0, 100}, {0, 101}, 0, 107, 112},
      {"three records while growing", {0, 100}, {0, 103}, 0, 107, 114},
      {"one record, moved on by one", {100, 600}, {101, 601}, 1, 506, 511},
      {"two records, moved on by two", {100, 600}, {102, 602}, 2, 505, 511},
      {"reaching the width: the move and the end", {0, 498}, {3, 503}, 3, 502, 511},
      {"moved on by ten, one record", {100, 600}, {110, 601}, 10, 497, 502},
      {"the band stopping short of the end: what the move brought in",
       {100, 600}, {102, 602}, 2, 504, 511, 505},
  };
  for (const Case& c : cases) {
    TraceRepaintRules rules = Rules();
    rules.bandRight = c.bandRight;
    const TraceRepaint plan = PlanTraceRepaint(c.shown, c.now, rules);
    EXPECT_FALSE(plan.whole) << c.name;
    EXPECT_EQ(plan.scroll, c.scroll) << c.name;
    EXPECT_EQ(plan.from, c.from) << c.name;
    EXPECT_EQ(plan.to, c.to) << c.name;
  }
}

TEST(TraceRepaint, PaintsNothingWhenNothingMoved) {
  const TraceRepaint plan = PlanTraceRepaint({40, 540}, {40, 540}, Rules());
  EXPECT_TRUE(plan.Nothing());
}

TEST(TraceRepaint, PaintsEverythingForAnyOtherChange) {
  struct Case {
    const char* name;
    TraceEnd shown, now;
  };
  const Case cases[] = {
      {"moved back", {100, 600}, {99, 600}},
      {"records taken away", {0, 300}, {0, 2}},
      {"more records at once than a partial paint takes", {0, 100}, {0, 165}},
      {"moved on by the whole band", {100, 600}, {600, 601}},
  };
  for (const Case& c : cases) EXPECT_TRUE(PlanTraceRepaint(c.shown, c.now, Rules()).whole) << c.name;
}

}  // namespace
