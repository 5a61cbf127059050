#pragma once
// The program started against the ECU emulator: the emulator runs on a
// pseudo-terminal with a page commit code (and the pages a test seeded),
// the program's profile (in the emulator's folder) carries the same code,
// and its port search finds the names a test gives and then the emulator's
// port. Its transfer dialogs run in a real event loop until they end. A
// test of the main window alone starts the emulator (StartEcu) and then
// the window on the emulator's profile (EcuProfile).
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

#include "ModalLoop.h"
#include "OfferedPorts.h"
#include "StartedProgram.h"
#include "mini/core/EcuPages.h"
#include "tools/ecu8emu/EcuPageStore.h"
#include "tools/emulink/EmulatorProcess.h"

namespace mini {

class ProgramOnTheEcu : public ProgramUnderTest {
 protected:
  static constexpr int kWaitMs = 20000;

  // Gives the emulator the pages `ids` of `image`: they go into `store`,
  // which the emulator starts on.
  template <class Ids = std::initializer_list<int>>
  void SeedPages(const ParameterImage& image, const Ids& ids) {
    for (int id : ids) store.Page(id) = PackPage(image, id);
  }
  // `portsBefore`: port names listed before the emulator's.
  void Start(const QStringList& emulatorArgs = {}, const QString& commit = "0A0B0C0D",
             const QString& portsBefore = {}) {
    ASSERT_NO_FATAL_FAILURE(StartEcu(emulatorArgs, commit, portsBefore));
    ASSERT_NO_FATAL_FAILURE(StartOn(EcuProfile(commit)));
  }
  // The emulator alone, on the seeded pages, with the page commit code
  // `commit`.
  void StartEcu(QStringList emulatorArgs = {}, const QString& commit = "0A0B0C0D",
                const QString& portsBefore = {}) {
    if (!store.Pages().empty()) {
      QFile f(emu.PagesFile());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(store.ToText()) > 0);
    }
    ASSERT_TRUE(emu.Start(emulatorArgs << "--page-commit=" + commit));
    ports.Offer(portsBefore + emu.Link());
  }
  // The program's profile in the emulator's folder, carrying the page
  // commit code `commit` (none when it is empty).
  std::unique_ptr<platform::Profile> EcuProfile(const QString& commit) {
    auto profile = std::make_unique<platform::Profile>(platform::Profile::AtFile(emu.Dir() + "/profile.ini"));
    if (!commit.isEmpty()) profile->WriteProfileString("General", "PageCommit", commit);
    profile->Sync();
    return profile;
  }

  // The page words the emulator keeps for `id`, through its pages file.
  PageWords EcuPage(int id) {
    ecu8emu::Ecu8Peer p;
    ecu8emu::EcuPageStore s{p};
    QFile f(emu.PagesFile());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly) && s.FromText(f.readAll()));
    return s.Page(id);
  }
  // True once the emulator has committed its `n`th page.
  bool WaitForCommits(int n) {
    return emulink::EmulatorProcess::WaitFor([&] { return emu.Count(QString("committed %1").arg(n)) == 1; },
                                             kWaitMs);
  }

  testsupport::OfferedPorts ports;
  emulink::EmulatorProcess emu{ECU8EMU_PATH};
  ecu8emu::Ecu8Peer peer;
  ecu8emu::EcuPageStore store{peer};
  testsupport::ModalLoop transfers;
};

// The same, started on the emulator's own pages and shown before each test.
class ProgramShownOnTheEcu : public ProgramOnTheEcu {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(ShowMainWindow());
  }
};

}  // namespace mini
