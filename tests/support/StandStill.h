#pragma once
// A program that stands still while a transfer waits for the ECU's reply
// (a loaded laptop, swap): nothing of it runs for a while, and what fell
// due meanwhile comes at once when it runs again, the timers' ticks ahead
// of the receive event or behind it. A stand-still is not the line's time:
// a sound ECU's transfer goes on as if the program had run all along, and
// a silent ECU's ends as it would have, only the stand-still later.
//
// `Line` is a clocked host (tests/support/ClockedHost.h) with the ECU
// stand-in of the program's tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ClockedHost.h"
#include "common/transfer/Transfer.h"

namespace testsupport {

struct StandStillRun {
  common::transfer::TransferOutcome outcome = common::transfer::TransferOutcome::Running;
  std::string text;
  long endedAt = -1;
};

// A stand-still of `forMs`, from `fromMs` after the transfer's first
// request left (none: forMs 0), the ticks first unless `bytesFirst`.
struct StandStillAt {
  long fromMs = 0;
  long forMs = 0;
  bool bytesFirst = false;
};

template <class Line>
struct StandStillCase {
  // Sets the line up (its ECU, its delays) before the transfer is made.
  std::function<void(Line&)> setUp;
  std::function<std::unique_ptr<common::transfer::Transfer>(Line&)> make;
};

// Runs the case's transfer to its end with the stand-still.
template <class Line>
StandStillRun RunWithAStandStill(const StandStillCase<Line>& c, const StandStillAt& still) {
  Line line;
  if (c.setUp) c.setUp(line);
  std::unique_ptr<common::transfer::Transfer> t = c.make(line);
  t->Begin();
  while (line.firstSentAt < 0 && !t->Finished() && line.Step(*t, 60000)) {
  }
  if (still.forMs > 0) line.StandStill(line.firstSentAt + still.fromMs, still.forMs, still.bytesFirst);
  line.Continue(*t, 120000);
  return {t->Outcome(), t->FailureText().toStdString(), line.now};
}

// A sound ECU: the transfer succeeds whenever the program stands still,
// for 1 to 3 s, with the ECU's reply waiting in the port or still to come.
template <class Line>
void ExpectAStandStillInTheRepliesWaitsToChangeNothing(const StandStillCase<Line>& c) {
  for (long from : {1L, 15L, 150L, 600L})
    for (long stood : {1000L, 2500L, 3000L})
      for (bool bytesFirst : {false, true}) {
        const StandStillRun run = RunWithAStandStill(c, {from, stood, bytesFirst});
        EXPECT_EQ(run.outcome, common::transfer::TransferOutcome::Succeeded)
            << "still " << stood << " ms from " << from << " ms after the first request, "
            << (bytesFirst ? "bytes" : "ticks") << " first: " << run.text;
      }
}

// A silent ECU: the transfer ends with the box it ends with when the
// program runs all along, the stand-still later (a beat, 100 ms, less at
// the most: the program is known to run only that often).
template <class Line>
void ExpectAStandStillToPutOffTheEndOfASilentEcusTransferByItsLength(const StandStillCase<Line>& c) {
  const StandStillRun ran = RunWithAStandStill(c, {});
  ASSERT_EQ(ran.outcome, common::transfer::TransferOutcome::Failed);
  for (long from : {5L, 500L, 1500L})
    for (long stood : {1000L, 3000L}) {
      const StandStillRun run = RunWithAStandStill(c, {from, stood, false});
      SCOPED_TRACE(testing::Message() << "still " << stood << " ms from " << from << " ms after the first request");
      EXPECT_EQ(run.outcome, common::transfer::TransferOutcome::Failed);
      EXPECT_EQ(run.text, ran.text);
      EXPECT_GE(run.endedAt - stood, ran.endedAt - 100);
      EXPECT_LE(run.endedAt - stood, ran.endedAt);
    }
}

}  // namespace testsupport
