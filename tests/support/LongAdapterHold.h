#pragma once
// A program against its ECU emulator behind a USB serial adapter whose
// latency timer is longer than the 32 ms most cables use (64, 128 and
// 255 ms), at 19200 baud: the adapter holds the last bytes of every live
// frame that long. The fixture wraps the program's own fixture, which
// starts it on a line and gives ShownConnected(), ShownLost(), Status()
// and its emulator `emu`.
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PacedLine.h"
#include "common/link/PortScan.h"

namespace testsupport {

inline const PacedLine kLongHolds[] = {{19200, 64}, {19200, 128}, {19200, 255}};

// A page read behind each hold; the read of all pages and of the datalog
// behind 64 ms only (behind a longer hold they take minutes of wire time).
inline std::vector<WireCase> LongHoldCases() {
  std::vector<WireCase> cases;
  for (const PacedLine& line : kLongHolds) cases.push_back({Transfer::ReadPage, line, kTenMsIntoAFrame});
  cases.push_back({Transfer::ReadAll, kLongHolds[0], kHalfWayThroughAFrame});
  cases.push_back({Transfer::DatalogRead, kLongHolds[0], kTenMsIntoAFrame});
  return cases;
}

// Each case's program has its own serial controls: no hold is known on
// its ports before the case.
template <class Program>
class LongHoldOf : public Program {
 protected:
  // The link is shown connected within a few seconds (how soon is
  // recorded as "ShownConnectedAfterMs") and stays so while the ECU goes
  // on answering `request`; by then its waits count the hold of the
  // line's adapter.
  void ExpectShownConnectedSoonAndThroughout(const PacedLine& line, const QString& request) {
    const qint64 connectedAfterMs = FirstHeldWithin([&] { return this->ShownConnected(); }, 5000);
    ::testing::Test::RecordProperty("ShownConnectedAfterMs", std::to_string(connectedAfterMs));
    ExpectShownConnectedThroughout([&] { return this->ShownConnected(); }, [&] { return this->ShownLost(); },
                                   [&] { return this->Status(); }, this->emu, request);
    EXPECT_GE(LinkHoldMs(), line.latencyMs);
  }
  // The hold the link's waits count: its port's.
  int LinkHoldMs() { return common::link::PortHoldMs(this->frame->LinkHost->Comm()); }
  // The link has heard the hold of the line's adapter, which a
  // pseudo-terminal's port does not report: in the gap between the burst
  // of a frame and its tail. On a busy machine the first frames may reach
  // the program whole, the gap unseen; a later one shows it. Until then no
  // wait of the program can count the hold.
  void ExpectTheHoldHeard(const PacedLine& line) {
    const bool heard =
        emulink::EmulatorProcess::WaitFor([&] { return LinkHoldMs() >= line.latencyMs; }, 5000);
    ASSERT_TRUE(heard) << "the waits count a hold of " << LinkHoldMs() << " ms";
  }
  // After a transfer the link takes the port back and goes on showing the
  // ECU.
  void ExpectShownConnectedAfterTheTransfer() {
    const qint64 lostAfter = FirstHeldWithin([&] { return this->ShownLost(); }, 3000);
    EXPECT_EQ(lostAfter, -1) << "shown lost " << lostAfter << " ms after the transfer: " << this->Status();
    EXPECT_TRUE(this->ShownConnected()) << this->Status();
  }
};

}  // namespace testsupport
