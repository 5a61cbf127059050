// The time bytes take on the line and through a USB serial adapter, as the
// links and the transfers of both programs count their waits.
#include <gtest/gtest.h>

#include "common/link/Wire.h"

namespace common::link::wire {
namespace {

TEST(Wire, BytesTakeTenBitsEachAtTheBaudRateRoundedUpToAMillisecond) {
  struct Case {
    int bytes, baud, ms;
  };
  const Case cases[] = {
      {0, 19200, 0},     {1, 19200, 1},      {2, 19200, 2},    {64, 19200, 34},  {64, 9600, 67},
      {1616, 19200, 842}, {64, 115200, 6},   {4, 38400, 2},    {28, 57600, 5},
      // Without a rate the slowest the setup offers.
      {64, 0, 67},
  };
  for (const Case& c : cases) EXPECT_EQ(BytesMs(c.bytes, c.baud), c.ms) << c.bytes << " bytes at " << c.baud;
}

TEST(Wire, AnAnswerReachesThePcAfterTheRequestTheEcusTurnAndTheAdaptersHold) {
  // A 4-byte request and a 64-byte answer at 19200: 3 ms out, 2 ms the
  // ECU's turn, then 1 ms (first byte) or 34 ms (all) in, plus 32 ms hold
  // and 10 ms of slack.
  EXPECT_EQ(FirstReplyByteMs({4, 64}, 19200), 3 + 2 + 1 + 32 + 10);
  EXPECT_EQ(WholeReplyMs({4, 64}, 19200), 3 + 2 + 34 + 32 + 10);
  EXPECT_EQ(WholeReplyMs({64, 64}, 9600), 67 + 2 + 67 + 32 + 10);
  // A request without an answer: only its own time.
  EXPECT_EQ(FirstReplyByteMs({4, 0}, 9600), 5);
  EXPECT_EQ(WholeReplyMs({4, 0}, 9600), 5);
}

TEST(Wire, TheGapThatEndsAnAnswerCoversTwoBytesTheHoldAndTheSlack) {
  EXPECT_EQ(ByteGapMs(19200), 2 + 32 + 10);
  EXPECT_EQ(ByteGapMs(9600), 3 + 32 + 10);
  EXPECT_EQ(ByteGapMs(115200), 1 + 32 + 10);
}

}  // namespace
}  // namespace common::link::wire
