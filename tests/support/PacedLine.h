#pragma once
// A program against its ECU emulator over a line that takes a cable's
// time: the emulator paces every byte at a baud rate both ways and hands
// its answers over as a USB serial adapter with a latency timer does. A
// case names the line, the moment a transfer starts relative to the live
// poll, and what it runs; the fixture starts the transfer that many
// milliseconds after the emulator began to answer a poll.
#include <QDialog>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "LinkLossOnTheEcu.h"
#include "tools/emulink/EmulatorProcess.h"

namespace testsupport {

struct PacedLine {
  int baud;
  int latencyMs;
};

inline void PrintTo(const PacedLine& line, std::ostream* os) {
  *os << line.baud << " baud, " << line.latencyMs << " ms latency";
}

// The emulator's options for `line`.
inline QStringList PacedLineArgs(const PacedLine& line) {
  return {QStringLiteral("--baud=%1").arg(line.baud), QStringLiteral("--latency=%1").arg(line.latencyMs)};
}

// The milliseconds `bytes` take on a line at `baud` (10 bits a byte).
constexpr double LineMs(int bytes, int baud) { return bytes * 10000.0 / baud; }

// When a transfer starts: `afterMs` after the ECU began to send a live
// frame (0: as it begins), or half-way through the frame's time on the
// line when `halfFrame` is set; the link has polled `polledMs` first.
struct StartMoment {
  const char* name;
  double afterMs;
  bool halfFrame = false;
  int polledMs = 0;
};
inline const StartMoment kAsAFrameBegins{"AsAFrameBegins", 0};
inline const StartMoment kTenMsIntoAFrame{"TenMsIntoAFrame", 10};
inline const StartMoment kHalfWayThroughAFrame{"HalfWayThroughAFrame", 0, true};
inline const StartMoment kAfterThreeSecondsOfPolls{"TenMsIntoAFrameAfterThreeSecondsOfPolls", 10, false, 3000};

// Runs the event loop until the emulator has handled one more `request`
// line than now (its answer, a live frame of `frameBytes`, then starts on
// the line) and `moment` has come; false when no request came within
// `waitMs`.
inline bool AtTheMoment(const emulink::EmulatorProcess& emu, const QString& request, const StartMoment& moment,
                        const PacedLine& line, int frameBytes, int waitMs = 5000) {
  const double afterMs = moment.halfFrame ? LineMs(frameBytes / 2, line.baud) : moment.afterMs;
  QTest::qWait(moment.polledMs);
  const int seen = emu.Count(request);
  if (!emulink::EmulatorProcess::WaitFor([&] { return emu.Count(request) > seen; }, waitMs)) return false;
  QElapsedTimer since;
  since.start();
  const qint64 ns = static_cast<qint64>(afterMs * 1e6);
  return emulink::EmulatorProcess::WaitFor([&] { return since.nsecsElapsed() >= ns; }, waitMs);
}

// The emulator's lines from `from` on: true when the first request it took
// there came while an answer was still on its way to the PC (its line
// "spoke over a reply" ahead of the request's own).
inline bool FirstRequestSpokeOver(const QStringList& lines, qsizetype from) {
  return from < lines.size() && lines[from] == QStringLiteral("spoke over a reply");
}

// The emulator's account of its line ("paced N, quickest R", see
// tools/emulink/LinePace.h): it carried bytes, and no run of them reached
// the far end sooner than the line's rate allows. A line that hands
// bytes over at once is no cable, and a case over it tests none.
inline void ExpectTheLineTookItsTime(emulink::EmulatorProcess& emu) {
  const qsizetype from = emu.Lines().size();
  emu.Send("pace");
  QString report;
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor(
      [&] {
        for (qsizetype i = from; i < emu.Lines().size(); ++i)
          if (emu.Lines()[i].startsWith(QStringLiteral("paced "))) report = emu.Lines()[i];
        return !report.isEmpty();
      },
      5000))
      << "the emulator gave no account of its line";
  static const QRegularExpression kReport(QStringLiteral("^paced (\\d+), quickest ([0-9.]+)$"));
  const QRegularExpressionMatch m = kReport.match(report);
  ASSERT_TRUE(m.hasMatch()) << report.toStdString();
  EXPECT_GT(m.captured(1).toInt(), 0) << report.toStdString();
  // The clock's rounding aside, never sooner than the line's time.
  EXPECT_GE(m.captured(2).toDouble(), 0.99) << report.toStdString();
}

// Runs the event loop for `ms` or until `condition` holds: the
// milliseconds after which it held, or -1.
inline qint64 FirstHeldWithin(const std::function<bool()>& condition, int ms) {
  QElapsedTimer watched;
  watched.start();
  const bool held = emulink::EmulatorProcess::WaitFor(condition, ms);
  return held ? watched.elapsed() : -1;
}

// What a case runs: a page read or sent, all pages read or sent, the
// ECU's identity shown, the ECU's own datalog read or erased.
enum class Transfer { ReadPage, SendPage, ReadAll, SendAll, EcuIdentity, DatalogRead, DatalogErase };
inline const char* NameOf(Transfer t) {
  switch (t) {
    case Transfer::ReadPage: return "ReadPage";
    case Transfer::SendPage: return "SendPage";
    case Transfer::ReadAll: return "ReadAll";
    case Transfer::SendAll: return "SendAll";
    case Transfer::EcuIdentity: return "EcuIdentity";
    case Transfer::DatalogRead: return "DatalogRead";
    case Transfer::DatalogErase: return "DatalogErase";
  }
  return "";
}

// Presses the key of a page transfer on the active main window: R,
// Enter, Ctrl+R, Ctrl+P; false for the others, which start otherwise.
inline bool PressTransferKey(QWidget& window, Transfer t) {
  switch (t) {
    case Transfer::ReadPage: PressOnWindow(window, Qt::Key_R); return true;
    case Transfer::SendPage: PressOnWindow(window, Qt::Key_Return); return true;
    case Transfer::ReadAll: PressOnWindow(window, Qt::Key_R, Qt::ControlModifier); return true;
    case Transfer::SendAll: PressOnWindow(window, Qt::Key_P, Qt::ControlModifier); return true;
    default: return false;
  }
}

// One case of a transfer table: what runs, on which line, at which moment;
// and whether the program stands still for 2 s once the transfer has run
// `standStillAfterMs` (-1: never): its GUI thread asleep, the emulator
// going on.
struct WireCase {
  Transfer transfer;
  PacedLine line;
  StartMoment moment;
  int standStillAfterMs = -1;
};

// A modal loop's watch that puts the program to sleep for 2 s, once, when
// the dialog has run `afterMs` (-1: never).
inline std::function<void(QDialog&)> StandStillOnce(int afterMs) {
  if (afterMs < 0) return {};
  auto since = std::make_shared<QElapsedTimer>();
  auto done = std::make_shared<bool>(false);
  return [=](QDialog&) {
    if (*done) return;
    if (!since->isValid()) since->start();
    if (since->elapsed() < afterMs) return;
    *done = true;
    QThread::msleep(2000);
  };
}

// `transfer` on a 19200 baud line with a 16 ms adapter, the program
// standing still for 2 s once each dialog has run each of `afterMs`.
inline void AddStandStills(std::vector<WireCase>& cases, Transfer transfer, std::initializer_list<int> afterMs);

// The first box a test saw, title and text, for a failure message.
template <class Recorder>
std::string BoxText(const Recorder& boxes) {
  if (boxes.boxes.empty()) return "no box";
  return (boxes.boxes[0].title + ": " + boxes.boxes[0].text).toStdString();
}

// "19200Baud_16msLatency".
inline std::string LineName(const PacedLine& line) {
  return std::to_string(line.baud) + "Baud_" + std::to_string(line.latencyMs) + "msLatency";
}
// "ReadAll_19200Baud_16msLatency_TenMsIntoAFrame".
inline std::string NameOf(const WireCase& c) {
  std::string name = std::string(NameOf(c.transfer)) + "_" + LineName(c.line) + "_" + c.moment.name;
  if (c.standStillAfterMs >= 0) name += "_StandingStill2sAfter" + std::to_string(c.standStillAfterMs) + "ms";
  return name;
}
inline void AddStandStills(std::vector<WireCase>& cases, Transfer transfer, std::initializer_list<int> afterMs) {
  for (int ms : afterMs) cases.push_back({transfer, {19200, 16}, kTenMsIntoAFrame, ms});
}
inline void PrintTo(const WireCase& c, std::ostream* os) { *os << NameOf(c); }
inline std::string CaseTestName(const ::testing::TestParamInfo<WireCase>& info) { return NameOf(info.param); }
// `transfer` on every line of 9600, 19200 and 115200 baud with adapter
// latencies of 1, 16 and 32 ms, at each of the three moments.
inline void AddEveryLineAndMoment(std::vector<WireCase>& cases, Transfer transfer) {
  for (int baud : {9600, 19200, 115200})
    for (int latency : {1, 16, 32})
      for (const StartMoment& m : {kAsAFrameBegins, kTenMsIntoAFrame, kHalfWayThroughAFrame})
        cases.push_back({transfer, {baud, latency}, m});
}

// `transfer` at five points across the range: 9600 baud with 16 ms
// latency, 19200 with 1, 16 and 32 ms, 115200 with 32 ms, started ten ms
// into a frame or half-way through it.
inline void AddLinesAcrossTheRange(std::vector<WireCase>& cases, Transfer transfer) {
  cases.push_back({transfer, {9600, 16}, kHalfWayThroughAFrame});
  cases.push_back({transfer, {19200, 1}, kTenMsIntoAFrame});
  cases.push_back({transfer, {19200, 16}, kHalfWayThroughAFrame});
  cases.push_back({transfer, {19200, 32}, kTenMsIntoAFrame});
  cases.push_back({transfer, {115200, 32}, kHalfWayThroughAFrame});
}

// The lines the live link alone is watched on with the 50 ms poll: a
// live frame that takes longer than the period (9600), an adapter that
// holds the frame's tail 32 ms, the fastest rate.
inline const PacedLine kLiveLinkLines[] = {{9600, 16}, {19200, 32}, {115200, 16}};
inline std::string LineTestName(const ::testing::TestParamInfo<PacedLine>& info) { return LineName(info.param); }

// The link is shown connected within 5 s and then never lost for 4 s
// while the ECU goes on answering `request`; `status` says what is shown.
inline void ExpectShownConnectedThroughout(const std::function<bool()>& connected, const std::function<bool()>& lost,
                                           const std::function<std::string()>& status,
                                           const emulink::EmulatorProcess& emu, const QString& request) {
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor(connected, 5000)) << status();
  const int answered = emu.Count(request);
  const qint64 lostAfter = FirstHeldWithin(lost, 4000);
  EXPECT_EQ(lostAfter, -1) << "shown lost " << lostAfter << " ms after it was connected: " << status();
  EXPECT_GT(emu.Count(request), answered + 10);
}

// The live link alone on a line of the program's table. `Program` is the
// program's cable fixture: it starts the program on a line (StartOn) and
// says what its window shows (ShownConnected, ShownLost, Status).
template <class Program>
class LiveLinkOf : public Program, public ::testing::WithParamInterface<PacedLine> {
 protected:
  // Shown connected within 5 s and then never lost for 4 s while the ECU
  // answers every `request`.
  void ExpectShownConnectedWhileTheEcuAnswers(const QString& request) {
    ASSERT_NO_FATAL_FAILURE(this->StartOn(this->GetParam()));
    ExpectShownConnectedThroughout([this] { return this->ShownConnected(); }, [this] { return this->ShownLost(); },
                                   [this] { return this->Status(); }, this->emu, request);
  }
};

}  // namespace testsupport
