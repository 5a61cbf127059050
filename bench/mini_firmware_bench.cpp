// QueltEFI8's firmware update (all 5000 records) against the ECU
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
#include "mini/core/BootloaderProtocol.h"
#include "mini/core/FirmwareFile.h"
#include "mini/live/CBootLoaderDlg.h"
#include "tools/emulink/EmulatorProcess.h"

namespace {

using benchsupport::Line;

// A firmware file: a line of 128 hexadecimal digits per record.
QString FirmwareFile(const QTemporaryDir& dir) {
  const QString path = dir.filePath("fw.bin");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return {};
  for (int n = 0; n < mini::kFirmwareRecordCount; ++n) {
    QByteArray r;
    for (int i = 0; i < 64; ++i) r += static_cast<char>((n * 29 + i * 3) & 0xFF);
    f.write(r.toHex().toUpper() + "\n");
  }
  return path;
}

void RunUpdate(benchmark::State& state, Line on) {
  QTemporaryDir dir;
  emulink::EmulatorProcess emu(ECU8EMU_PATH);
  const mini::BootloaderProtocol protocol;
  benchsupport::RunFirmwareUpdate(state, emu, {}, on, FirmwareFile(dir), protocol,
                                  [] { return std::make_unique<mini::CBootLoaderDlg>(); });
}

}  // namespace

int main(int argc, char** argv) {
  benchsupport::RegisterFirmwareBenchmarks(RunUpdate);
  return benchsupport::RunBenchmarks(argc, argv);
}
