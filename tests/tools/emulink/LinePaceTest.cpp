// An emulator's account of the time its line took: each run of bytes sent
// against the moment its last byte was at the far end, as a share of the
// run's time at the baud rate (10 bits a byte).
#include <gtest/gtest.h>

#include "tools/emulink/LinePace.h"

namespace emulink {
namespace {

using Time = LinePace::Time;
// 64 bytes at 19200 baud take 33.333 ms.
constexpr Time k64BytesAt19200{33333333};

TEST(LinePace, EachRunIsTimedFromItsSendToItsLastByteAsAShareOfItsLineTime) {
  LinePace pace(19200);
  EXPECT_EQ(pace.Report(), "paced 0, quickest 0.000");
  // A request of 4 bytes written at 0 reaches the ECU in pieces, the last
  // at 2.2 ms (its line time is 2.083 ms).
  pace.Sent(LinePace::kToEcu, 4, Time(0));
  pace.Arrived(LinePace::kToEcu, 3, Time(1600000));
  EXPECT_EQ(pace.Runs(), 0);
  pace.Arrived(LinePace::kToEcu, 1, Time(2200000));
  EXPECT_EQ(pace.Runs(), 1);
  EXPECT_EQ(pace.Report(), "paced 1, quickest 1.056");
}

TEST(LinePace, ARunBehindAnotherIsTimedFromItsOwnSend) {
  LinePace pace(19200);
  // An answer of 64 bytes and one sent 10 ms after it, each of them
  // behind the one before on the line: the first takes its line time, the
  // second twice its line time less 10 ms.
  pace.Sent(LinePace::kToPc, 64, Time(10000000));
  pace.Sent(LinePace::kToPc, 64, Time(20000000));
  pace.Arrived(LinePace::kToPc, 62, Time(10000000) + k64BytesAt19200 - Time(1000000));
  EXPECT_EQ(pace.Runs(), 0);
  pace.Arrived(LinePace::kToPc, 2, Time(10000000) + k64BytesAt19200);
  EXPECT_NEAR(pace.Quickest(), 1.0, 0.001);
  pace.Arrived(LinePace::kToPc, 64, Time(10000000) + 2 * k64BytesAt19200);
  EXPECT_EQ(pace.Runs(), 2);
  EXPECT_NEAR(pace.Quickest(), 1.0, 0.001);
  EXPECT_EQ(pace.Report(), "paced 2, quickest 1.000");
}

TEST(LinePace, BytesHandedOverAtOnceTakeNextToNoneOfTheLinesTime) {
  LinePace pace(9600);
  pace.Sent(LinePace::kToPc, 64, Time(5000000));
  pace.Arrived(LinePace::kToPc, 64, Time(5010000));
  EXPECT_LT(pace.Quickest(), 0.001);
}

TEST(LinePace, WhatWasOnItsWayWhenTheCableWasPulledIsNotTimed) {
  LinePace pace(19200);
  pace.Sent(LinePace::kToPc, 64, Time(0));
  pace.Arrived(LinePace::kToPc, 10, Time(1000000));
  pace.Clear();
  pace.Sent(LinePace::kToPc, 8, Time(50000000));
  pace.Arrived(LinePace::kToPc, 8, Time(50000000) + 2 * Time(4166667));
  EXPECT_EQ(pace.Runs(), 1);
  EXPECT_NEAR(pace.Quickest(), 2.0, 0.001);
}

}  // namespace
}  // namespace emulink
