// QueltEFI8's all-pages read and send against the ECU emulator on a
// pseudo-terminal: the all-pages dialog in a real event loop, as the
// program runs it. Beside the measured time the counters give what the
// exchange needs at least on a real line: every byte at 19200 baud (8N1:
// 10 bits a byte) plus the waits the protocol itself sets (5 ms before the
// first page, 1 s between pages, and for a write, per page, 100 ms to
// judge the ECU's 'N' and 50 ms after the words have left before the
// read-back; the 10 ms pause after the read-back request passes while the
// read-back is on the line, and adds nothing). The program's own quiet
// times (the quiet line before the first page, and after each page's
// words the silence that tells the reply has ended, whose length depends
// on the adapter's hold) are not among them: what they cost shows in the
// time beyond the wire and the waits. A pseudo-terminal has no baud rate:
// the measured time is the waits (the time the words take to leave among
// them, which the exchange waits for by its clock) plus the program's
// quiet times and its and the emulator's own work. The runs "OverACable" pace the emulator's line
// at 19200 baud behind an adapter with a 16 ms latency that refuses the
// low latency the program asks for (as a pseudo-terminal does), the runs
// "OverALowLatencyCable" behind one that takes it and holds 1 ms from then
// on: their time is the waits, the wire and that work, and
// "over_wire_plus_waits" sets it against the wire and the waits.
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/CableBench.h"
#include "common/link/Wire.h"
#include "mini/app/CUSBallDlg.h"
#include "mini/core/FrameModel.h"
#include "mini/core/PageExchange.h"
#include "platform/widgets/Dialogs.h"
#include "tools/emulink/EmulatorProcess.h"

namespace {

using mini::PageExchange;

constexpr int kPages = 16;
constexpr int kBaud = mini::AllPagesTransfer::kBaudRate;
constexpr int kPageBytes = 808 * 2;
constexpr int kRequestBytes = 4;
// Read: request, page. Write: request, 'N', page, read-back request, page
// back, commit.
constexpr int kReadBytesPerPage = kRequestBytes + kPageBytes;
constexpr int kWriteBytesPerPage = kRequestBytes + 1 + kPageBytes + kRequestBytes + kPageBytes + 4;

double Seconds(int ms) { return ms / 1000.0; }

// The protocol's waits over all pages: the same on every line, whatever
// the adapter holds.
double WaitsS(bool read) {
  double s = Seconds(PageExchange::kAllPagesStartMs) + (kPages - 1) * Seconds(mini::AllPagesTransfer::kNextPageMs);
  if (!read) s += kPages * Seconds(PageExchange::kFirstReplyMs + PageExchange::kBeforeReadBackMs);
  return s;
}

// The part of the wire's time the exchange waits out by its own clock: a
// write's words leave before the pause ahead of the read-back begins.
double WaitedWireS(bool read) {
  return read ? 0 : kPages * Seconds(common::link::wire::BytesMs(kPageBytes, kBaud));
}

using benchsupport::Line;

void RunAllPages(benchmark::State& state, bool read, Line on) {
  emulink::EmulatorProcess emu(ECU8EMU_PATH);
  const bool paced = on != Line::Pty;
  QStringList args = {"--page-commit=635AA5BA"};
  args << benchsupport::LineArgs(on);
  if (!emu.Start(args)) {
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
  auto frame = std::make_unique<mini::FrameModel>();
  frame->DefaultAll();
  frame->Page23Words = mini::PageWords{};  // all sixteen pages travel
  const mini::PageCommitCode commit = {0x63, 0x5A, 0xA5, 0xBA};
  double measuredS = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    mini::CUSBallDlg dlg([&](common::transfer::TransferHost& host) -> std::unique_ptr<mini::EcuTransfer> {
      if (read) return mini::AllPagesTransfer::Read(host, *frame, 1);
      return mini::AllPagesTransfer::Write(host, *frame, 1, commit);
    });
    if (platform::RunModal(dlg) != QDialog::Accepted) {
      state.SkipWithError("the transfer failed");
      break;
    }
    measuredS += clock.nsecsElapsed() / 1e9;
  }
  platform::SetModalHandlerForTest(nullptr);
  platform::SetBoxHandlerForTest(nullptr);
  const double bytes = double(read ? kReadBytesPerPage : kWriteBytesPerPage) * kPages;
  const double wireS = bytes * 10.0 / kBaud;
  const double waitsS = WaitsS(read);
  const double waitedWireS = WaitedWireS(read);
  benchsupport::SetWireCounters(state, bytes, measuredS, wireS, waitsS);
  state.counters["waited_wire_s"] = waitedWireS;
  const double perRunS = state.iterations() ? measuredS / double(state.iterations()) : 0;
  if (paced) {
    // The time beyond the waits is the wire's and the work's: how far it
    // lies beyond the wire's own time, in percent of it.
    state.counters["beyond_waits_s"] = perRunS - waitsS;
    state.counters["beyond_wire_percent"] = (perRunS - waitsS - wireS) * 100 / wireS;
  } else {
    // What the program and the emulator add.
    state.counters["beyond_waits_s"] = perRunS - waitsS - waitedWireS;
  }
}

void BM_ReadAll(benchmark::State& state) { RunAllPages(state, true, Line::Pty); }
BENCHMARK(BM_ReadAll)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_SendAll(benchmark::State& state) { RunAllPages(state, false, Line::Pty); }
BENCHMARK(BM_SendAll)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_ReadAllOverACable(benchmark::State& state) { RunAllPages(state, true, Line::Cable); }
BENCHMARK(BM_ReadAllOverACable)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_SendAllOverACable(benchmark::State& state) { RunAllPages(state, false, Line::Cable); }
BENCHMARK(BM_SendAllOverACable)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_ReadAllOverALowLatencyCable(benchmark::State& state) { RunAllPages(state, true, Line::LowLatencyCable); }
BENCHMARK(BM_ReadAllOverALowLatencyCable)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_SendAllOverALowLatencyCable(benchmark::State& state) { RunAllPages(state, false, Line::LowLatencyCable); }
BENCHMARK(BM_SendAllOverALowLatencyCable)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
