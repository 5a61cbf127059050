// The time bytes take on the line and through a USB serial adapter, as the
// links and the transfers of both programs count their waits, and the
// adapter's hold as the line in use shows it.
#include <gtest/gtest.h>

#include "common/link/PortScan.h"
#include "common/link/Wire.h"
#include "support/FakeComm.h"

namespace common::link::wire {
namespace {

// Every wait is given the hold of its line; the port keeps what was heard
// of its adapter (PortHoldMs, KeepHeardHold). The ports are serial
// controls'.
class Wire : public ::testing::Test {
 protected:
  // Port `port` of `comm` opens (the one open before it closed first), its
  // adapter reporting a latency timer of `latencyMs` (0: none).
  static void Open(testsupport::FakeComm& comm, int port, int latencyMs) {
    comm.SetPortOpen(false);
    comm.devices.insert(port);
    comm.latencyMs[port] = latencyMs;
    comm.SetCommPort(port);
    ASSERT_TRUE(comm.SetPortOpen(true));
  }
  void Open(int port, int latencyMs) { Open(comm, port, latencyMs); }
  int Hold() const { return PortHoldMs(comm); }

  testsupport::FakeComm comm;
};

TEST_F(Wire, BytesTakeTenBitsEachAtTheBaudRateRoundedUpToAMillisecond) {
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

TEST_F(Wire, AnAnswerReachesThePcAfterTheRequestTheEcusTurnAndTheAdaptersHold) {
  // A 4-byte request and a 64-byte answer at 19200: 3 ms out, 2 ms the
  // ECU's turn, then 34 ms (all) in, plus 32 ms hold and 10 ms of slack.
  EXPECT_EQ(WholeReplyMs({4, 64}, 19200, 32), 3 + 2 + 34 + 32 + 10);
  EXPECT_EQ(WholeReplyMs({64, 64}, 9600, 32), 67 + 2 + 67 + 32 + 10);
  // Behind an adapter known to hold bytes 128 ms.
  EXPECT_EQ(WholeReplyMs({4, 64}, 19200, 128), 3 + 2 + 34 + 128 + 10);
  // A request without an answer: only its own time.
  EXPECT_EQ(FirstReplyByteMs({4, 0}, 9600, 32), 5);
  EXPECT_EQ(WholeReplyMs({4, 0}, 9600, 32), 5);
}

TEST_F(Wire, TheFirstByteIsWaitedForUntilAnyAdapterHasHandedItOver) {
  // The 62nd byte of an answer makes any adapter hand over what it holds:
  // 62 bytes take 33 ms at 19200 and 65 ms at 9600.
  EXPECT_EQ(FirstReplyByteMs({4, 64}, 19200, 32), 3 + 2 + 33 + 10);
  EXPECT_EQ(FirstReplyByteMs({4, 64}, 9600, 32), 5 + 2 + 65 + 10);
  EXPECT_EQ(FirstReplyByteMs({64, 64}, 19200, 32), 34 + 2 + 33 + 10);
  // At 115200 that is sooner than the least hold, which counts then.
  EXPECT_EQ(FirstReplyByteMs({4, 64}, 115200, 32), 1 + 2 + 1 + 32 + 10);
  // A short answer may wait in an adapter for 255 ms and the slack.
  EXPECT_EQ(FirstReplyByteMs({4, 1}, 19200, 32), 3 + 2 + 1 + 265 + 10);
  // A hold known to be longer than the burst's time counts.
  EXPECT_EQ(FirstReplyByteMs({4, 64}, 19200, 64), 3 + 2 + 1 + 64 + 10);
}

TEST_F(Wire, TheGapThatEndsAnAnswerCoversTwoBytesTheHoldAndTheSlack) {
  EXPECT_EQ(ByteGapMs(19200, 32), 2 + 32 + 10);
  EXPECT_EQ(ByteGapMs(9600, 32), 3 + 32 + 10);
  EXPECT_EQ(ByteGapMs(115200, 32), 1 + 32 + 10);
  EXPECT_EQ(ByteGapMs(19200, 255), 2 + 255 + 10);
  // The rest of an answer that came short is waited for as long as any
  // adapter may hold it.
  EXPECT_EQ(RestOfAnswerGapMs(19200), 2 + 265 + 10);
  EXPECT_EQ(RestOfAnswerGapMs(9600), 3 + 265 + 10);
}

TEST_F(Wire, TheHoldIs32MsWhereNothingIsReportedAndGrowsWithTheGapsHeardUpTo255MsAndTheSlack) {
  struct Step {
    int gapMs;
    int holdMs;
  };
  const Step steps[] = {
      {16, 32}, {32, 32}, {65, 65}, {40, 65},  // never below what was heard
      {130, 130}, {300, 265}, {1000, 265},     // never past 255 ms and the slack
      {-5, 265},
  };
  EXPECT_EQ(Hold(), 32);
  Open(1, 0);
  EXPECT_EQ(Hold(), 32);
  for (const Step& s : steps) {
    KeepHeardHold(comm, HoldAfterGap(Hold(), s.gapMs));
    EXPECT_EQ(Hold(), s.holdMs) << s.gapMs << " ms apart";
  }
}

// An adapter that took the low latency the port asked for reports a 1 ms
// timer: every wait counts that, with the slack on top, and the first
// byte is still waited for until any adapter has handed it over.
TEST_F(Wire, TheLatencyTheSystemReportsIsTheHoldDownTo1Ms) {
  Open(1, 1);
  ASSERT_EQ(Hold(), 1);
  EXPECT_EQ(WholeReplyMs({4, 64}, 19200, Hold()), 3 + 2 + 34 + 1 + 10);
  EXPECT_EQ(ByteGapMs(19200, Hold()), 2 + 1 + 10);
  EXPECT_EQ(ByteGapMs(115200, Hold()), 1 + 1 + 10);
  EXPECT_EQ(FirstReplyByteMs({4, 64}, 19200, Hold()), 3 + 2 + 33 + 10);
  EXPECT_EQ(FirstReplyByteMs({4, 1}, 19200, Hold()), 3 + 2 + 1 + 265 + 10);
  EXPECT_EQ(RestOfAnswerGapMs(19200), 2 + 265 + 10);
  // Parts heard further apart than the timer says show a longer hold.
  EXPECT_EQ(HoldAfterGap(1, 1), 1);
  KeepHeardHold(comm, HoldAfterGap(Hold(), 4));
  EXPECT_EQ(Hold(), 4);
  Open(2, 16);
  EXPECT_EQ(Hold(), 16);
}

TEST_F(Wire, EachPortKeepsTheHoldHeardThereForItsNextOpeningByAnyControl) {
  Open(1, 0);
  KeepHeardHold(comm, 70);
  // Other ports: what their adapters report, or 32 ms.
  Open(2, 16);
  EXPECT_EQ(Hold(), 16);
  Open(3, 100);
  EXPECT_EQ(Hold(), 100);
  Open(4, 400);
  EXPECT_EQ(Hold(), 265);
  Open(3, 0);
  EXPECT_EQ(Hold(), 32);
  // Port 1 opened again: the hold heard there before, or a longer one
  // reported now.
  Open(1, 0);
  EXPECT_EQ(Hold(), 70);
  Open(1, 1);
  EXPECT_EQ(Hold(), 70);
  Open(1, 90);
  EXPECT_EQ(Hold(), 90);
  // A transfer's own control taking port 1 over, and the link's taking it
  // back: what either heard there counts for both.
  comm.SetPortOpen(false);
  EXPECT_EQ(Hold(), 32);
  {
    testsupport::FakeComm transfer;
    Open(transfer, 1, 1);
    EXPECT_EQ(PortHoldMs(transfer), 70);
    KeepHeardHold(transfer, 120);
    transfer.SetPortOpen(false);
  }
  Open(1, 0);
  EXPECT_EQ(Hold(), 120);
}

}  // namespace
}  // namespace common::link::wire
