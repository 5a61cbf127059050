// The gate that frees a polled link's line for its next request, as it
// hears an answer come in parts through a USB serial adapter: the gap
// between two parts of one answer shows how long the adapter holds bytes,
// and the rest of a short answer is waited for as long as any adapter may
// hold it.
#include <gtest/gtest.h>

#include "common/link/LineGate.h"
#include "common/link/Wire.h"

namespace common::link {
namespace {

constexpr int kTimer = 2;
// A 4-byte poll and its 64-byte frame at 19200 baud.
constexpr wire::Exchange kPoll{4, 64};

// The gate on a line whose adapter reports no latency timer: 32 ms.
class LineGateHears : public ::testing::Test {
 protected:
  void SetUp() override {
    gate.Sent(a, kPoll, 19200, 32, true);
    a.Clear();
  }

  LineGate gate{kTimer};
  LinkActions a;
};

TEST_F(LineGateHears, TwoPartsOfOneAnswerShowTheHoldAsTheGapBetweenThem) {
  EXPECT_EQ(gate.Heard(a, 62, 1000, 32), 0);
  // 62 of 64 bytes: the rest may come as late as any adapter holds it.
  EXPECT_EQ(a.PeriodSet(kTimer), 2 + 265 + 10);
  EXPECT_EQ(gate.Heard(a, 2, 1065, 32), 65);
  // The whole answer came: a byte more would end it after the hold shown.
  EXPECT_EQ(a.PeriodSet(kTimer), 2 + 65 + 10);
  // The next answer's parts closer together show nothing new.
  gate.AnswerCame(a);
  gate.Sent(a, kPoll, 19200, 65, false);
  EXPECT_EQ(gate.Heard(a, 31, 2000, 65), 0);
  EXPECT_EQ(gate.Heard(a, 33, 2016, 65), 0);
  EXPECT_EQ(a.PeriodSet(kTimer), 2 + 65 + 10);
}

TEST_F(LineGateHears, OnlyGapsWithinAnAnswerStillComingShowTheHold) {
  // A whole answer at once.
  EXPECT_EQ(gate.Heard(a, 64, 1000, 32), 0);
  // Bytes past its end, however late: a broken line, no hold.
  EXPECT_EQ(gate.Heard(a, 3, 1200, 32), 0);
  // Bytes once the line is free are no part of an answer.
  gate.AnswerCame(a);
  EXPECT_EQ(gate.Heard(a, 2, 1300, 32), 0);
  // Parts whose moments are not known.
  gate.Sent(a, kPoll, 19200, 32, true);
  EXPECT_EQ(gate.Heard(a, 62, -1, 32), 0);
  EXPECT_EQ(gate.Heard(a, 2, 1500, 32), 0);
}

// A line that never goes quiet: the next request is held back no longer
// than the whole answer could take through any adapter, with the gap that
// ends it: 3 + 2 + 34 + 265 + 10 ms, and 2 + 265 + 10 ms.
TEST(LineGate, BytesThatKeepComingFreeTheLineAtTheLatestAnAnswerCouldEnd) {
  LineGate gate{kTimer};
  LinkActions a;
  const long long sentAt = 5000;
  gate.Sent(a, kPoll, 19200, 1, true, sentAt);
  const long long end = sentAt + 314 + 277;
  for (long long at = sentAt + 5; at < end; at += 5) {
    a.Clear();
    gate.Heard(a, 1, at, 1);
    ASSERT_GE(a.PeriodSet(kTimer), 0);
    ASSERT_LE(at + a.PeriodSet(kTimer), end) << "heard at " << at;
  }
  a.Clear();
  gate.Heard(a, 1, end + 3, 1);
  EXPECT_EQ(a.PeriodSet(kTimer), 0);
  // Its firing frees the line.
  EXPECT_FALSE(gate.MayRequest());
  EXPECT_TRUE(gate.TimerFired(a));
  EXPECT_TRUE(gate.MayRequest());
  EXPECT_EQ(LineGate::AnswerEndMs(kPoll, 19200), 314 + 277);
}

}  // namespace
}  // namespace common::link
