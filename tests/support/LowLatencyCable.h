#pragma once
// A program's transfer over an emulator's paced line behind a USB serial
// adapter that takes the low latency the program asks for as it opens the
// port, or refuses it (LowLatencyAdapter.h), and what the emulator's log
// shows of it.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>

#include "LowLatencyAdapter.h"
#include "PacedLine.h"
#include "common/transfer/widgets/TransferDialog.h"
#include "tools/emulink/EmulatorProcess.h"

namespace testsupport {

// A page read or sent over a cable behind an adapter that takes the ask
// or refuses it: each of the four.
struct LowLatencyCase {
  Transfer transfer;
  LowLatencyAdapter::Ask ask;
};
inline const LowLatencyCase kLowLatencyCases[] = {
    {Transfer::ReadPage, LowLatencyAdapter::Ask::Honoured},
    {Transfer::SendPage, LowLatencyAdapter::Ask::Honoured},
    {Transfer::ReadPage, LowLatencyAdapter::Ask::Refused},
    {Transfer::SendPage, LowLatencyAdapter::Ask::Refused},
};
inline std::string NameOf(const LowLatencyCase& c) {
  return std::string(NameOf(c.transfer)) +
         (c.ask == LowLatencyAdapter::Ask::Honoured ? "_AdapterTakesLowLatency" : "_AdapterRefusesLowLatency");
}
inline void PrintTo(const LowLatencyCase& c, std::ostream* os) { *os << NameOf(c); }
inline std::string LowLatencyCaseName(const ::testing::TestParamInfo<LowLatencyCase>& info) {
  return NameOf(info.param);
}

// The latencies an emulator's adapter held as the requests named
// `requests` came, in its log `lines` ("latency MS" where it took a new
// one), when it held `heldMs` before the first line.
inline std::set<int> HoldsAtRequests(const QStringList& lines, const QStringList& requests, int heldMs) {
  std::set<int> holds;
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral("latency "))) heldMs = line.mid(8).toInt();
    else if (requests.contains(line)) holds.insert(heldMs);
  }
  return holds;
}

// The log `lines` without those of the latencies the adapter took.
inline QStringList WithoutLatencyLines(QStringList lines) {
  lines.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("latency ")); });
  return lines;
}

// A transfer ran over `emu`'s paced line behind `adapter` from the
// `fromSet`th set and `fromLine`th line of the emulator's log; `requests`
// name the transfer's requests in that log. Once the link has the port
// back (`linkShown`), the transfer's first request did not speak over a
// reply, the port's flags went back before each close (the link's before
// the transfer, the transfer's) and were asked for at each opening, and
// the adapter held every request of the transfer 1 ms where it took the
// ask, its own latency where it refused.
inline void ExpectTheFlagsAskedAndPutBackAroundTheTransfer(const LowLatencyAdapter& adapter,
                                                           const emulink::EmulatorProcess& emu, std::size_t fromSet,
                                                           qsizetype fromLine, const QStringList& requests,
                                                           const std::function<bool()>& linkShown) {
  const bool honoured = adapter.Honours();
  const std::size_t sets = fromSet + (honoured ? 4 : 2);
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return adapter.sets.size() >= sets && linkShown(); }, 20000));
  const QStringList lines = emu.Lines().mid(fromLine);
  EXPECT_FALSE(FirstRequestSpokeOver(WithoutLatencyLines(lines), 0)) << lines.mid(0, 4).join(", ").toStdString();
  EXPECT_EQ(adapter.History(fromSet), honoured ? "back, ask, back, ask" : "ask, ask");
  const int heldMs = honoured ? 1 : adapter.OwnLatencyMs();
  EXPECT_EQ(HoldsAtRequests(lines, requests, heldMs), std::set<int>{heldMs}) << lines.join(", ").toStdString();
}

// A program's case behind a low-latency adapter (the program's own serial
// controls: no hold heard on the port before a case).
template <class Program>
class LowLatencyOf : public Program, public ::testing::WithParamInterface<LowLatencyCase> {
 protected:
  // Presses the key of the case's transfer on `window` while `modal` (the
  // program's modal loop) runs it; the largest hold the program counted
  // while the dialog ran is recorded as "LargestHoldMsInTheTransfer".
  template <class Modal>
  void RunTheTransfer(QWidget& window, Modal& modal) {
    int largestHoldMs = 0;
    modal.watch = [&](QDialog& d) {
      if (auto* transfer = dynamic_cast<common::transfer::TransferDialog*>(&d))
        largestHoldMs = std::max(largestHoldMs, transfer->Port().AdapterHoldMs());
    };
    ASSERT_TRUE(PressTransferKey(window, this->GetParam().transfer));
    modal.watch = nullptr;
    ASSERT_FALSE(modal.timedOut);
    ::testing::Test::RecordProperty("LargestHoldMsInTheTransfer", std::to_string(largestHoldMs));
  }

  std::optional<LowLatencyAdapter> adapter;
};

}  // namespace testsupport
