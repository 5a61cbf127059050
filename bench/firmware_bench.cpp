// QueltECM9's firmware update (all 4778 records) against the ECU
// emulator's bootloader over a line at 19200 baud behind an adapter of
// 16 ms (see FirmwareBench.h): "OverACable" where the adapter refuses the
// low latency the program asks for as it opens the port, as a
// pseudo-terminal does, "OverALowLatencyCable" where it takes it and
// holds 1 ms from then on.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchSupport.h"
#include "bench/FirmwareBench.h"
#include "tools/ecu9emu/EmulatorProcess.h"
#include "v9/core/BootloaderProtocol.h"
#include "v9/core/FirmwareFile.h"
#include "v9/core/FrameModel.h"
#include "v9/core/LinkEngine.h"
#include "v9/live/CMsBootLoaderDlg.h"

namespace {

using benchsupport::Line;

class NoPanes : public v9::LinkStatusPanes {
 public:
  void SetPaneColour(int, platform::COLORREF) override {}
};

// A firmware file: the header with record 0, then every other record.
QString FirmwareFile(const QTemporaryDir& dir) {
  const QString path = dir.filePath("fw.bin");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return {};
  for (int n = 0; n < v9::kFirmwareRecordCount; ++n) {
    QByteArray r;
    for (int i = 0; i < 64; ++i) r += static_cast<char>((n * 31 + i * 7) & 0xFF);
    f.write((n == 0 ? QByteArray("3000111122223333444400120034" "0056" "3FFF") : QByteArray()) + r.toHex().toUpper() +
            "\r\n");
  }
  return path;
}

void RunUpdate(benchmark::State& state, Line on) {
  QTemporaryDir dir;
  ecu9emu::EmulatorProcess emu(ECU9EMU_PATH);
  v9::FrameModel frame;
  frame.PortIndex = 0;
  NoPanes panes;
  v9::LinkEngine link(frame, panes);
  const v9::BootloaderProtocol protocol;
  benchsupport::RunFirmwareUpdate(state, emu, {"--bootloader"}, on, FirmwareFile(dir), protocol,
                                  [&] { return std::make_unique<v9::CMsBootLoaderDlg>(frame, link); });
}

}  // namespace

int main(int argc, char** argv) {
  benchsupport::RegisterFirmwareBenchmarks(RunUpdate);
  return benchsupport::RunBenchmarks(argc, argv);
}
