#pragma once
// A firmware update against an ECU emulator's bootloader over a paced line
// (CableBench.h): the update's dialog in a real event loop, as the
// program runs it, measured from the moment the user starts the update
// (the bootloader found, the file open) to the dialog's end. Beside the
// measured time the counters give what the update needs at least: its
// bytes at 19200 baud one after the other (the erase request, the erase
// started and erase done replies, every record and its acknowledgement;
// the prepare request goes out within the erase's wait) and the update's
// own waits (from the prepare request to the erase request, from the
// erase done reply to the first record, and from each acknowledgement to
// the next record).
#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench/CableBench.h"
#include "common/firmware/BootProtocol.h"
#include "common/firmware/FirmwareRecords.h"
#include "common/firmware/widgets/BootLoaderDialog.h"
#include "platform/widgets/Dialogs.h"
#include "tests/support/LowLatencyAdapter.h"
#include "tools/emulink/EmulatorProcess.h"

namespace benchsupport {

// `emu` runs the bootloader with `args` and its flash in a folder of its
// own; `firmwareFile` is the file the update sends, `dialog` makes the
// dialog, `protocol` is the bootloader's.
inline void RunFirmwareUpdate(benchmark::State& state, emulink::EmulatorProcess& emu, QStringList args, Line on,
                              const QString& firmwareFile, const common::firmware::BootProtocol& protocol,
                              const std::function<std::unique_ptr<common::firmware::BootLoaderDialog>()>& dialog) {
  if (!emu.Start(args << LineArgs(on) << "--flash=" + emu.Dir() + "/flash.txt")) {
    state.SkipWithError("the emulator did not start");
    return;
  }
  testsupport::LowLatencyAdapter adapter(emu, kCableLatencyMs, AskOf(on));
  qputenv("QUELT_PORTS", emu.Link().toLocal8Bit());
  platform::SetFileHandlerForTest([&](bool, const QString&) { return firmwareFile; });
  platform::SetBoxHandlerForTest([](const platform::BoxRequest&) { return platform::IDYES; });
  platform::SetModalHandlerForTest([](QDialog& d) { return RunInLoop(d); });
  double measuredS = 0;
  common::firmware::BootSettings settings;
  for (auto _ : state) {
    const auto dlg = dialog();
    settings = dlg->Sequence().Settings();
    QElapsedTimer clock;
    QTimer start;
    QObject::connect(&start, &QTimer::timeout, [&] {
      if (clock.isValid() || !dlg->Sequence().DeviceFound()) return;
      dlg->OnOpenFile();
      clock.start();
      dlg->OnUpdateFirmware();
    });
    start.start(10);
    if (platform::RunModal(*dlg) != QDialog::Accepted || dlg->Sequence().Phase() != common::firmware::BootPhase::Succeeded) {
      state.SkipWithError("the update failed");
      break;
    }
    measuredS += clock.nsecsElapsed() / 1e9;
  }
  platform::SetModalHandlerForTest(nullptr);
  platform::SetBoxHandlerForTest(nullptr);
  platform::SetFileHandlerForTest(nullptr);
  const int records = settings.recordCount;
  const int reply = common::firmware::BootProtocol::kReplySize;
  const double bytes = double(protocol.EraseRequest().size()) + 2 * reply + double(records) * (common::firmware::kRecordSize + reply);
  const double waitsS =
      (settings.eraseDelayMs + settings.firstRecordMs + double(records - 1) * settings.nextRecordMs) / 1000.0;
  SetWireCounters(state, bytes, measuredS, bytes * 10.0 / settings.baudRate, waitsS);
}

// Registers the two runs of a program's update, `run` making it on the
// line it is given: behind an adapter that refuses the low latency asked
// for ("OverACable") and one that takes it ("OverALowLatencyCable").
inline void RegisterFirmwareBenchmarks(void (*run)(benchmark::State&, Line)) {
  const auto registered = [run](const char* name, Line on) {
    benchmark::RegisterBenchmark(name, [run, on](benchmark::State& state) { run(state, on); })
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
  };
  registered("BM_FirmwareUpdateOverACable", Line::Cable);
  registered("BM_FirmwareUpdateOverALowLatencyCable", Line::LowLatencyCable);
}

}  // namespace benchsupport
