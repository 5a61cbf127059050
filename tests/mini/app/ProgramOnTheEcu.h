#pragma once
// The program started against the ECU emulator: the emulator runs on a
// pseudo-terminal with page commit code 0A0B0C0D, the program's profile (in
// the emulator's folder) carries the same code, its port search finds only
// the emulator's port, and the main window is shown at 1600 x 1000. Boxes
// are recorded, not shown.
#include <QFile>
#include <QTest>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "mini/Program.h"
#include "mini/app/CMainApp.h"
#include "mini/app/CMainFrame.h"
#include "platform/Profile.h"
#include "tools/ecu8emu/EcuPageStore.h"
#include "tools/emulink/EmulatorProcess.h"

namespace mini {

class ProgramOnTheEcu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(emu.Start({"--page-commit=0A0B0C0D"}));
    qputenv("QUELT_PORTS", emu.Link().toLocal8Bit());
    auto profile = std::make_unique<platform::Profile>(platform::Profile::AtFile(emu.Dir() + "/profile.ini"));
    profile->WriteProfileString("General", "PageCommit", "0A0B0C0D");
    profile->Sync();
    ASSERT_TRUE(StartProgram(app, std::move(profile), false));
    frame = app.MainWindow();
    frame->resize(1600, 1000);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  }
  void TearDown() override {
    app.ExitInstance();
    qunsetenv("QUELT_PORTS");
  }

  // The page words the emulator keeps for `id`, through its pages file.
  std::vector<std::uint16_t> EcuPage(int id) {
    ecu8emu::Ecu8Peer peer;
    ecu8emu::EcuPageStore store{peer};
    QFile f(emu.PagesFile());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly) && store.FromText(f.readAll()));
    const auto& page = store.Page(id);
    return std::vector<std::uint16_t>(page.begin(), page.end());
  }

  emulink::EmulatorProcess emu{ECU8EMU_PATH};
  testsupport::BoxRecorder boxes;
  CMainApp app;
  CMainFrame* frame = nullptr;
};

}  // namespace mini
