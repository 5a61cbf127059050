// QueltEFI8's all-pages read and send against the ECU emulator on a
// pseudo-terminal: the all-pages dialog in a real event loop, as the
// program runs it. Beside the measured time the counters give what the
// exchange needs at least on a real line: every byte at 19200 baud (8N1:
// 10 bits a byte) plus the protocol's own waits (5 ms before the first
// page, 1 s between pages, 20 ms of quiet line after each page's words,
// and for a write 100 ms to judge the ECU's 'N' and 50 ms before the
// read-back, per page). A pseudo-terminal has no baud
// rate, so the measured time is the waits plus the program's and the
// emulator's own work.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

#include "mini/app/CUSBallDlg.h"
#include "mini/core/FrameModel.h"
#include "platform/widgets/Dialogs.h"
#include "tools/emulink/EmulatorProcess.h"

namespace {

constexpr int kPages = 16;
constexpr int kBaud = 19200;
constexpr int kPageBytes = 808 * 2;
constexpr int kRequestBytes = 4;
constexpr double kFirstPageDelayS = 0.005;
constexpr double kBetweenPagesS = 1.0;
constexpr double kQuietAfterWordsS = 0.020;
constexpr double kWritePerPageWaitsS = 0.100 + 0.050;
// Read: request, page. Write: request, 'N', page, read-back request, page
// back, commit.
constexpr int kReadBytesPerPage = kRequestBytes + kPageBytes;
constexpr int kWriteBytesPerPage = kRequestBytes + 1 + kPageBytes + kRequestBytes + kPageBytes + 4;

int RunInLoop(QDialog& d) {
  QEventLoop loop;
  QObject::connect(&d, &QDialog::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(600000, &d, [&d] { d.reject(); });
  loop.exec();
  return d.result();
}

void RunAllPages(benchmark::State& state, bool read) {
  emulink::EmulatorProcess emu(ECU8EMU_PATH);
  if (!emu.Start({"--page-commit=635AA5BA"})) {
    state.SkipWithError("the emulator did not start");
    return;
  }
  qputenv("QUELT_PORTS", emu.Link().toLocal8Bit());
  platform::SetModalHandlerForTest(RunInLoop);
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
  const double waitsS = kFirstPageDelayS + (kPages - 1) * kBetweenPagesS + kPages * kQuietAfterWordsS +
                        (read ? 0 : kPages * kWritePerPageWaitsS);
  state.counters["bytes"] = bytes;
  state.counters["wire_s_at_19200"] = wireS;
  state.counters["waits_s"] = waitsS;
  state.counters["wire_plus_waits_s"] = wireS + waitsS;
  state.counters["beyond_waits_s"] = state.iterations() ? measuredS / double(state.iterations()) - waitsS : 0;
}

void BM_ReadAll(benchmark::State& state) { RunAllPages(state, true); }
BENCHMARK(BM_ReadAll)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_SendAll(benchmark::State& state) { RunAllPages(state, false); }
BENCHMARK(BM_SendAll)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
