#pragma once
// What the benchmarks over a paced line share: the emulator's line at
// 19200 baud behind a USB serial adapter of 16 ms, which takes the low
// latency the program asks for as it opens the port (then holds 1 ms) or
// refuses it; the dialog run in a real event loop; and the counters that
// set the measured time against the wire's time plus the program's own
// waits.
#include <QDialog>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "tests/support/LowLatencyAdapter.h"
#include "tools/emulink/EmulatorProcess.h"

namespace benchsupport {

inline constexpr int kCableBaud = 19200;
inline constexpr int kCableLatencyMs = 16;

// The line of a run: a pseudo-terminal, or a cable whose adapter refuses
// or takes the low latency the program asks for.
enum class Line { Pty, Cable, LowLatencyCable };

// The emulator's options for the line.
inline QStringList LineArgs(Line line) {
  if (line == Line::Pty) return {};
  return {QStringLiteral("--baud=%1").arg(kCableBaud), QStringLiteral("--latency=%1").arg(kCableLatencyMs)};
}
// How the line's adapter answers the ask.
inline testsupport::LowLatencyAdapter::Ask AskOf(Line line) {
  return line == Line::LowLatencyCable ? testsupport::LowLatencyAdapter::Ask::Honoured
                                       : testsupport::LowLatencyAdapter::Ask::Refused;
}

// Runs the dialog in an event loop until it ends (or `deadlineMs` passes).
inline int RunInLoop(QDialog& d, int deadlineMs = 1200000) {
  QEventLoop loop;
  QObject::connect(&d, &QDialog::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(deadlineMs, &d, [&d] { d.reject(); });
  loop.exec();
  return d.result();
}

// The measured time of a run against `wireS` (the bytes on the line one
// after another) and `waitsS` (the program's own waits): both, their
// sum, and the measured time over it.
inline void SetWireCounters(benchmark::State& state, double bytes, double measuredS, double wireS, double waitsS) {
  state.counters["bytes"] = bytes;
  state.counters["wire_s_at_19200"] = wireS;
  state.counters["waits_s"] = waitsS;
  state.counters["wire_plus_waits_s"] = wireS + waitsS;
  const double perRunS = state.iterations() ? measuredS / double(state.iterations()) : 0;
  state.counters["over_wire_plus_waits"] = perRunS / (wireS + waitsS);
}

}  // namespace benchsupport
