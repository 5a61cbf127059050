// The gate that frees a polled link's line for its next request, as it
// hears an answer come in parts through a USB serial adapter: the gap
// between two parts of one answer shows how long the adapter holds bytes,
// and the rest of a short answer is waited for as long as any adapter may
// hold it.
#include <gtest/gtest.h>

#include "common/link/LineGate.h"
#include "common/link/Wire.h"
#include "support/FakeComm.h"

namespace common::link {
namespace {

constexpr int kTimer = 2;
// A 4-byte poll and its 64-byte frame at 19200 baud.
constexpr wire::Exchange kPoll{4, 64};

class LineGateHears : public ::testing::Test {
 protected:
  // The port in use, its adapter reporting no latency timer.
  void SetUp() override {
    ASSERT_TRUE(comm.SetPortOpen(true));
    gate.Sent(a, kPoll, 19200, true);
    a.Clear();
  }

  testsupport::FakeComm comm;
  LineGate gate{kTimer};
  LinkActions a;
};

TEST_F(LineGateHears, TwoPartsOfOneAnswerShowTheHoldAsTheGapBetweenThem) {
  gate.Heard(a, 62, 1000);
  // 62 of 64 bytes: the rest may come as late as any adapter holds it.
  EXPECT_EQ(a.PeriodSet(kTimer), 2 + 265 + 10);
  gate.Heard(a, 2, 1065);
  EXPECT_EQ(wire::AdapterHoldMs(), 65);
  // The whole answer came: a byte more would end it after the hold known.
  EXPECT_EQ(a.PeriodSet(kTimer), 2 + 65 + 10);
  // The next answer's parts closer together leave the hold as it is.
  gate.AnswerCame(a);
  gate.Sent(a, kPoll, 19200, false);
  gate.Heard(a, 31, 2000);
  gate.Heard(a, 33, 2016);
  EXPECT_EQ(wire::AdapterHoldMs(), 65);
}

TEST_F(LineGateHears, OnlyGapsWithinAnAnswerStillComingShowTheHold) {
  // A whole answer at once.
  gate.Heard(a, 64, 1000);
  EXPECT_EQ(wire::AdapterHoldMs(), 32);
  // Bytes past its end, however late: a broken line, no hold.
  gate.Heard(a, 3, 1200);
  EXPECT_EQ(wire::AdapterHoldMs(), 32);
  // Bytes once the line is free are no part of an answer.
  gate.AnswerCame(a);
  gate.Heard(a, 2, 1300);
  EXPECT_EQ(wire::AdapterHoldMs(), 32);
  // Parts whose moments are not known.
  gate.Sent(a, kPoll, 19200, true);
  gate.Heard(a, 62, -1);
  gate.Heard(a, 2, 1500);
  EXPECT_EQ(wire::AdapterHoldMs(), 32);
}

}  // namespace
}  // namespace common::link
