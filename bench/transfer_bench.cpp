// "Send All Data..." and "Read All Data..." against the ECU emulator on a
// pseudo-terminal: the all-pages dialog in a real event loop, as the
// program runs it. Beside the measured time the counters give what the
// exchange needs at least on a real line: every byte at the baud rate
// (8N1: 10 bits a byte) plus the waits the protocol itself sets (50 ms
// before the first page, 2 s between pages). The program's own quiet time
// (the quiet line before the first page, whose length depends on the
// adapter's hold) is not among them: what it costs shows in the time
// beyond the wire and the waits. A pseudo-terminal has no baud rate, so
// the measured time is the waits plus the program's quiet time and its
// and the emulator's own work. The runs "OverACable" pace the emulator's
// line at 19200 baud behind an adapter with a 16 ms latency that refuses
// the low latency the program asks for (as a pseudo-terminal does), the
// runs "OverALowLatencyCable" behind one that takes it and holds 1 ms
// from then on: their time is the waits, the wire and that work, and
// "over_wire_plus_waits" sets it against the wire and the waits.
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "bench/CableBench.h"

#include <memory>

#include "platform/widgets/Dialogs.h"
#include "tools/ecu9emu/EmulatorProcess.h"
#include "v9/app/CUsbApDlg.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "tests/support/LinkFlagWriter.h"
#include "v9/core/PageTransfer.h"

namespace {

constexpr int kPages = 18;
constexpr int kFrameBytes = 64;
constexpr int kBaud = 19200;
constexpr double kFirstPageDelayS = v9::PageTransfer::kFirstStartDelayMs / 1000.0;
constexpr double kBetweenPagesS = v9::PageTransfer::kNextPageDelayMs / 1000.0;

// Frames per page, both directions together: a write is start, 29
// blocks and the commit, each answered (ready, 29 echoes, written); a
// read is start and 28 acknowledges against 28 blocks and the end block.
constexpr int kWriteFramesPerPage = (1 + 29 + 1) * 2;
constexpr int kReadFramesPerPage = (1 + 28) + (28 + 1);

using benchsupport::Line;

void RunAllPages(benchmark::State& state, int mode, int framesPerPage, Line on) {
  ecu9emu::EmulatorProcess emu(ECU9EMU_PATH);
  const bool paced = on != Line::Pty;
  if (!emu.Start(benchsupport::LineArgs(on))) {
    state.SkipWithError("the emulator did not start");
    return;
  }
  testsupport::LowLatencyAdapter adapter(emu, benchsupport::kCableLatencyMs,
                                         benchsupport::AskOf(on));
  qputenv("QUELT_PORTS", emu.Link().toLocal8Bit());
  platform::SetModalHandlerForTest([](QDialog& d) { return benchsupport::RunInLoop(d); });
  platform::SetBoxHandlerForTest([&state](const platform::BoxRequest& r) {
    state.SkipWithError(r.text.toStdString().c_str());
    return platform::IDOK;
  });
  auto frame = std::make_unique<v9::FrameModel>();
  v9::ResetAllDefaults(*frame);
  frame->PortIndex = 0;
  frame->BaudRate = kBaud;
  testsupport::SetLinkFlag(frame->LinkMode, 1);
  double measuredS = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    v9::CUsbApDlg dlg(*frame, mode);
    if (platform::RunModal(dlg) != QDialog::Accepted) {
      state.SkipWithError("the transfer failed");
      break;
    }
    measuredS += clock.nsecsElapsed() / 1e9;
  }
  platform::SetModalHandlerForTest(nullptr);
  platform::SetBoxHandlerForTest(nullptr);
  const double bytes = double(framesPerPage) * kFrameBytes * kPages;
  const double wireS = bytes * 10.0 / kBaud;
  const double waitsS = kFirstPageDelayS + (kPages - 1) * kBetweenPagesS;
  benchsupport::SetWireCounters(state, bytes, measuredS, wireS, waitsS);
  // The time beyond the waits: the program's and the emulator's own work,
  // and on a paced line the wire's time too (how far beyond it, in
  // percent of it).
  const double perRunS = state.iterations() ? measuredS / double(state.iterations()) : 0;
  state.counters["beyond_waits_s"] = perRunS - waitsS;
  if (paced) state.counters["beyond_wire_percent"] = (perRunS - waitsS - wireS) * 100 / wireS;
}

void BM_SendAllData(benchmark::State& state) {
  RunAllPages(state, v9::CUsbApDlg::kWrite, kWriteFramesPerPage, Line::Pty);
}
BENCHMARK(BM_SendAllData)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_ReadAllData(benchmark::State& state) {
  RunAllPages(state, v9::CUsbApDlg::kRead, kReadFramesPerPage, Line::Pty);
}
BENCHMARK(BM_ReadAllData)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_SendAllDataOverACable(benchmark::State& state) {
  RunAllPages(state, v9::CUsbApDlg::kWrite, kWriteFramesPerPage, Line::Cable);
}
BENCHMARK(BM_SendAllDataOverACable)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_ReadAllDataOverACable(benchmark::State& state) {
  RunAllPages(state, v9::CUsbApDlg::kRead, kReadFramesPerPage, Line::Cable);
}
BENCHMARK(BM_ReadAllDataOverACable)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_SendAllDataOverALowLatencyCable(benchmark::State& state) {
  RunAllPages(state, v9::CUsbApDlg::kWrite, kWriteFramesPerPage, Line::LowLatencyCable);
}
BENCHMARK(BM_SendAllDataOverALowLatencyCable)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_ReadAllDataOverALowLatencyCable(benchmark::State& state) {
  RunAllPages(state, v9::CUsbApDlg::kRead, kReadFramesPerPage, Line::LowLatencyCable);
}
BENCHMARK(BM_ReadAllDataOverALowLatencyCable)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunBenchmarks(argc, argv); }
