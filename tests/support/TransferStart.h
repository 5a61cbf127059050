#pragma once
// A transfer started while the live link's last frame is still on its way:
// its 64 bytes reach the PC in four pieces of 16, 50 ms apart from 5 ms
// after the port opened, the last long after the line would have been
// quiet had the first been all; or its last piece reaches the port just
// as the line has been quiet long enough. A kind names a transfer and
// makes it on a test's rig, whose `line` is a clocked host with
// `portOpen`, `now`, `firstSentAt` (-1 until the PC sends),
// `heldAtFirstSend` (the bytes in the port then), `InjectAt`, `AtTick`,
// `TickBytesArrived`, `InjectEvery` and `Step` (tests/support/ClockedHost.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/firmware/BootSequence.h"
#include "common/transfer/Transfer.h"

namespace testsupport {

template <class Rig>
struct TransferKind {
  const char* name;
  std::function<std::unique_ptr<common::transfer::Transfer>(Rig&)> make;
};
template <class Rig>
void PrintTo(const TransferKind<Rig>& k, std::ostream* os) {
  *os << k.name;
}
template <class Rig>
std::string KindTestName(const ::testing::TestParamInfo<TransferKind<Rig>>& info) {
  return info.param.name;
}

// The firmware update's boot sequence on the rig's line, with its
// `protocol` and `records`.
template <class Rig>
TransferKind<Rig> FirmwareUpdateKind() {
  return {"FirmwareUpdate", [](Rig& r) {
            return std::make_unique<common::firmware::BootSequence>(r.line, r.protocol, r.records,
                                                                    common::firmware::BootSettings{},
                                                                    common::firmware::BootTexts{});
          }};
}

// Makes the kind on `r` and begins it, until its port is open and nothing
// was sent yet.
template <class Rig>
void BeginUntilThePortOpens(const TransferKind<Rig>& kind, Rig& r, std::unique_ptr<common::transfer::Transfer>& t) {
  t = kind.make(r);
  t->Begin();
  while (!r.line.portOpen && r.line.Step(*t, 10000)) {
  }
  ASSERT_TRUE(r.line.portOpen);
  ASSERT_LT(r.line.firstSentAt, 0);
}
// Runs the transfer on `line` until its first request has left, the
// transfer still running.
template <class Line>
void RunUntilTheFirstRequest(Line& line, common::transfer::Transfer& t) {
  while (line.firstSentAt < 0 && line.Step(t, 10000)) {
  }
  ASSERT_GE(line.firstSentAt, 0) << "no request went out";
  EXPECT_FALSE(t.Finished());
}

// Makes the kind on a rig of its own and begins it; once the port is open
// and nothing was sent yet the frame's pieces of `frameByte` arrive. The
// transfer's first request leaves only after the last piece, the transfer
// still running, and it asked nothing of the port before its time.
template <class Rig>
void ExpectFirstRequestAfterTheLiveFramesLastByte(const TransferKind<Rig>& kind, std::uint8_t frameByte) {
  Rig r;
  std::unique_ptr<common::transfer::Transfer> t;
  ASSERT_NO_FATAL_FAILURE(BeginUntilThePortOpens(kind, r, t));
  const long opened = r.line.now;
  const long lastByteAt = opened + 5 + 3 * 50;
  for (long at = opened + 5; at <= lastByteAt; at += 50) r.line.InjectAt(at, std::vector<std::uint8_t>(16, frameByte));
  ASSERT_NO_FATAL_FAILURE(RunUntilTheFirstRequest(r.line, *t));
  EXPECT_GT(r.line.firstSentAt, lastByteAt);
  EXPECT_EQ(t->RefusedRequests(), 0);
}

// Makes the kind on a rig of its own and begins it; once the port is open
// a piece of the live frame of `frameByte` reaches the port the moment
// the wait for a quiet line runs out, its receive event behind that tick
// (a busy GUI thread handles them in that order). The tick takes what the
// port holds first: the line was not quiet, the wait begins again, and the
// first request leaves with the port empty, nothing of the frame taken as
// its answer.
template <class Rig>
void ExpectWhatThePortHoldsHeardBeforeTheFirstRequest(const TransferKind<Rig>& kind, std::uint8_t frameByte) {
  Rig r;
  std::unique_ptr<common::transfer::Transfer> t;
  ASSERT_NO_FATAL_FAILURE(BeginUntilThePortOpens(kind, r, t));
  ASSERT_TRUE(t->WaitingForQuietLine());
  r.line.AtTick(common::transfer::Transfer::kQuietTimer, std::vector<std::uint8_t>(16, frameByte));
  ASSERT_NO_FATAL_FAILURE(RunUntilTheFirstRequest(r.line, *t));
  EXPECT_TRUE(r.line.TickBytesArrived());
  EXPECT_EQ(r.line.heldAtFirstSend, 0u);
}

// Makes the kind on a rig of its own and begins it; once the port is open
// a byte of `lineByte` arrives every 5 ms for ever. 2000 ms after the port
// opened the wait ends with the port closed and nothing sent; a kind that
// ends then (all but the link setup's search, which stops and tells its
// owner) fails with the text that says what came: the bytes at 5, 10, ...
// 2000 ms.
template <class Rig>
void ExpectEndlessBytesToEndTheWait2000MsAfterThePortOpened(const TransferKind<Rig>& kind, std::uint8_t lineByte) {
  Rig r;
  std::unique_ptr<common::transfer::Transfer> t;
  ASSERT_NO_FATAL_FAILURE(BeginUntilThePortOpens(kind, r, t));
  const long opened = r.line.now;
  r.line.InjectEvery(opened + 5, opened + 60000, 5, lineByte);
  while (r.line.portOpen && r.line.Step(*t, opened + 10000)) {
  }
  EXPECT_FALSE(r.line.portOpen);
  EXPECT_EQ(r.line.now, opened + 2000);
  EXPECT_LT(r.line.firstSentAt, 0);
  EXPECT_EQ(t->RefusedRequests(), 0);
  if (t->Finished()) {
    EXPECT_EQ(t->Outcome(), common::transfer::TransferOutcome::Failed);
    EXPECT_EQ(t->FailureText().toStdString(),
              "The line did not go quiet: the ECU sent 400 bytes in 2 s, Please retry again.");
  }
}

// Makes the kind on a rig of its own and begins it; once the port is open
// a byte of `lineByte` arrives every 5 ms for 1.5 s. The line is quiet
// soon after the last: the first request leaves, the transfer running.
template <class Rig>
void ExpectALineQuietAfterOneAndAHalfSecondsOfBytesToGoOn(const TransferKind<Rig>& kind, std::uint8_t lineByte) {
  Rig r;
  std::unique_ptr<common::transfer::Transfer> t;
  ASSERT_NO_FATAL_FAILURE(BeginUntilThePortOpens(kind, r, t));
  const long opened = r.line.now;
  r.line.InjectEvery(opened + 5, opened + 1500, 5, lineByte);
  ASSERT_NO_FATAL_FAILURE(RunUntilTheFirstRequest(r.line, *t));
  EXPECT_GT(r.line.firstSentAt, opened + 1500);
  EXPECT_LT(r.line.firstSentAt, opened + 2000);
  // And no end comes of the wait that ended.
  while (r.line.Step(*t, opened + 2500)) {
  }
  EXPECT_FALSE(t->FailureText().startsWith(QStringLiteral("The line did not go quiet"))) << t->FailureText().toStdString();
  EXPECT_EQ(t->RefusedRequests(), 0);
}

// A program that stands still is not a busy line. Makes the kind on a rig
// of its own and begins it; once the port is open a byte of `lineByte`
// arrives every 5 ms until 100 ms into a stand-still of the program that
// begins `fromMs` after the port opened and lasts `forMs`; what fell due
// meanwhile comes at once, the timers' ticks first unless `bytesFirst`.
// The line has been quiet since: the first request leaves once the
// program has run the quiet time, the transfer running.
template <class Rig>
void ExpectAStandStillInTheWaitForAQuietLineToGoOnOnce(const TransferKind<Rig>& kind, std::uint8_t lineByte,
                                                       long fromMs, long forMs, bool bytesFirst) {
  Rig r;
  std::unique_ptr<common::transfer::Transfer> t;
  ASSERT_NO_FATAL_FAILURE(BeginUntilThePortOpens(kind, r, t));
  const long opened = r.line.now;
  r.line.InjectEvery(opened + 5, opened + fromMs + 100, 5, lineByte);
  r.line.StandStill(opened + fromMs, forMs, bytesFirst);
  ASSERT_NO_FATAL_FAILURE(RunUntilTheFirstRequest(r.line, *t));
  EXPECT_GE(r.line.firstSentAt, opened + fromMs + forMs);
  EXPECT_EQ(t->RefusedRequests(), 0);
  EXPECT_TRUE(t->FailureText().isEmpty()) << t->FailureText().toStdString();
}

// Makes the kind on a rig of its own and begins it; once the port is open
// a byte of `lineByte` arrives every 5 ms for ever, and the program stands
// still from `fromMs` after the port opened for `forMs`. The wait ends as
// on a line heard all along, once the program has run 2000 ms of it (a
// beat, 100 ms, less at the most), with the port closed and nothing sent.
template <class Rig>
void ExpectAStandStillInTheWaitOfALineThatNeverGoesQuietToEndItOnTheProgramsTimeOnce(const TransferKind<Rig>& kind,
                                                                                    std::uint8_t lineByte,
                                                                                    long fromMs, long forMs) {
  Rig r;
  std::unique_ptr<common::transfer::Transfer> t;
  ASSERT_NO_FATAL_FAILURE(BeginUntilThePortOpens(kind, r, t));
  const long opened = r.line.now;
  r.line.InjectEvery(opened + 5, opened + 60000, 5, lineByte);
  r.line.StandStill(opened + fromMs, forMs);
  while (r.line.portOpen && r.line.Step(*t, opened + 20000)) {
  }
  EXPECT_FALSE(r.line.portOpen);
  EXPECT_GE(r.line.now - forMs, opened + 1900);
  EXPECT_LE(r.line.now - forMs, opened + 2000);
  EXPECT_LT(r.line.firstSentAt, 0);
  if (t->Finished()) {
    EXPECT_TRUE(t->FailureText().startsWith(QStringLiteral("The line did not go quiet: the ECU sent ")))
        << t->FailureText().toStdString();
  }
}

// The two above at every moment of the wait: stand-stills of 1 to 3 s,
// from the port's opening to near the wait's end, the ticks or the bytes
// first when the program runs again.
template <class Rig>
void ExpectAStandStillInTheWaitForAQuietLineToGoOn(const TransferKind<Rig>& kind, std::uint8_t lineByte) {
  for (long from : {5L, 300L, 900L, 1500L})
    for (long stood : {1000L, 2000L, 3000L})
      for (bool bytesFirst : {false, true}) {
        SCOPED_TRACE(testing::Message() << "still from " << from << " ms for " << stood << " ms, "
                                        << (bytesFirst ? "bytes" : "ticks") << " first");
        ExpectAStandStillInTheWaitForAQuietLineToGoOnOnce(kind, lineByte, from, stood, bytesFirst);
      }
}
template <class Rig>
void ExpectAStandStillInTheWaitOfALineThatNeverGoesQuietToEndItOnTheProgramsTime(const TransferKind<Rig>& kind,
                                                                                std::uint8_t lineByte) {
  for (long from : {5L, 500L, 1950L})
    for (long stood : {1000L, 3000L}) {
      SCOPED_TRACE(testing::Message() << "still from " << from << " ms for " << stood << " ms");
      ExpectAStandStillInTheWaitOfALineThatNeverGoesQuietToEndItOnTheProgramsTimeOnce(kind, lineByte, from, stood);
    }
}

}  // namespace testsupport
