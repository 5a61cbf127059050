#pragma once
// The v9 ECU emulator as a child process (see emulink::EmulatorProcess),
// with its parameter pages seeded and read back through its pages file.
#include <QFile>

#include "tools/ecu9emu/Ecu9Peer.h"
#include "tools/emulink/EmulatorProcess.h"

namespace ecu9emu {

class EmulatorProcess : public emulink::EmulatorProcess {
 public:
  using emulink::EmulatorProcess::EmulatorProcess;

  // The pages the emulator starts with (call before Start).
  bool SeedPages(const EcuPageStore& pages) const {
    QFile f(PagesFile());
    return f.open(QIODevice::WriteOnly) && f.write(PagesToText(pages)) > 0;
  }
  // The pages as the emulator last wrote them to flash; false before the
  // first commit (or seed).
  bool ReadPages(EcuPageStore& pages) const {
    QFile f(PagesFile());
    return f.open(QIODevice::ReadOnly) && PagesFromText(f.readAll(), pages);
  }
};

}  // namespace ecu9emu
