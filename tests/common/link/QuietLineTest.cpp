// A transfer's wait for a quiet line before its first request, on a clock
// the test moves on: the request leaves only once the line has been quiet
// for the whole quiet time, counted from the last byte heard.
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <set>

#include "common/link/LinkActions.h"
#include "common/link/QuietLine.h"

namespace common::link {
namespace {

constexpr int kTimer = 3;
constexpr int kQuietMs = 100;

// The wait begins at 0 ms; a byte comes at each of `bytesAt`. The moment
// the request may go out, or -1 when it never may within a second.
int RequestLeavesAt(std::initializer_list<int> bytesAtMs, bool* purged = nullptr) {
  const std::set<int> bytes(bytesAtMs);
  QuietLine line(kTimer);
  LinkActions a;
  int due = -1;
  // The timer as the owner runs it: restarted by every Set, stopped by a Kill.
  const auto apply = [&](int now) {
    if (a.Kills(kTimer)) due = -1;
    if (const int ms = a.PeriodSet(kTimer); ms >= 0) due = now + ms;
    if (purged && a.purge) *purged = true;
    a.Clear();
  };
  line.Wait(a, kQuietMs);
  apply(0);
  for (int now = 1; now <= 1000; ++now) {
    if (bytes.count(now)) {
      line.Heard(a);
      apply(now);
    }
    if (now == due) {
      due += kQuietMs;
      if (line.Quiet(kTimer, a)) {
        apply(now);
        return now;
      }
      apply(now);
    }
  }
  return -1;
}

TEST(QuietLine, TheRequestLeavesAFullQuietTimeAfterTheLastByteHeard) {
  struct Case {
    std::initializer_list<int> bytesAtMs;
    int leavesAtMs;
  };
  const Case cases[] = {
      {{}, 100},               // a quiet line from the start
      {{70}, 170},             // a byte during the wait starts it again
      {{1, 99}, 199},          // at either end of it
      {{70, 150, 240}, 340},   // each byte again
  };
  for (const Case& c : cases) {
    bool purged = false;
    EXPECT_EQ(RequestLeavesAt(c.bytesAtMs, &purged), c.leavesAtMs)
        << c.bytesAtMs.size() << " bytes, the last at " << (c.bytesAtMs.size() ? *std::prev(c.bytesAtMs.end()) : 0);
    // What the port held is dropped as the request may go out.
    EXPECT_TRUE(purged);
  }
}

TEST(QuietLine, AByteAfterTheWaitEndedStartsNoWait) {
  QuietLine line(kTimer);
  LinkActions a;
  line.Wait(a, kQuietMs);
  a.Clear();
  ASSERT_TRUE(line.Quiet(kTimer, a));
  EXPECT_TRUE(a.Kills(kTimer));
  a.Clear();
  line.Heard(a);
  EXPECT_EQ(a.PeriodSet(kTimer), -1);
  EXPECT_FALSE(line.Waiting());
  // Another timer never ends a wait.
  line.Wait(a, kQuietMs);
  a.Clear();
  EXPECT_FALSE(line.Quiet(kTimer + 1, a));
  EXPECT_TRUE(line.Waiting());
}

}  // namespace
}  // namespace common::link
