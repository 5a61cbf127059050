// The whole program's live link against the ECU emulator: unplugged and
// plugged back, the ECU is polled again within 3 s while the link scans the
// ports on the list.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "mini/Program.h"
#include "mini/app/CMainApp.h"
#include "mini/app/CMainFrame.h"
#include "platform/Profile.h"
#include "tools/emulink/EmulatorProcess.h"

namespace mini {
namespace {

constexpr int kWaitMs = 20000;
constexpr int kBackWithinMs = 3000;

class ProgramLinkTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (frame) app.ExitInstance();
    qunsetenv("QUELT_PORTS");
  }
  bool Plugged() const {
    for (const QString& line : emu.Lines())
      if (line.startsWith("plugged ")) return true;
    return false;
  }

  QTemporaryDir dir;
  emulink::EmulatorProcess emu{ECU8EMU_PATH};
  CMainApp app;
  CMainFrame* frame = nullptr;
};

TEST_F(ProgramLinkTest, ARepluggedEcuIsPolledAgainWithinThreeSecondsWhileThePortsAreScanned) {
  ASSERT_TRUE(emu.Start({}));
  // Two names without a device before the ECU's: the scan steps over them
  // and over no port number past the list.
  qputenv("QUELT_PORTS", ("/nonexistent/ttyACM8:/nonexistent/ttyACM9:" + emu.Link()).toLocal8Bit());
  ASSERT_TRUE(StartProgram(app, std::make_unique<platform::Profile>(
                                    platform::Profile::AtFile(dir.filePath("p.ini"))),
                           false));
  frame = app.MainWindow();
  ASSERT_NE(frame, nullptr);
  frame->show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->EcuConnected == 1 && frame->LiveRpm > 0; }, kWaitMs));
  EXPECT_EQ(frame->PortIndex, 2);

  emu.Send("unplug");
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->EcuConnected == 0; }, kWaitMs));
  emu.Send("plug");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Plugged(); }, kWaitMs));
  const int polls = emu.Count("live-poll");
  EXPECT_TRUE(QTest::qWaitFor([&] { return emu.Count("live-poll") > polls; }, kBackWithinMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return frame->EcuConnected == 1; }, kWaitMs));
  EXPECT_EQ(frame->PortIndex, 2);
}

}  // namespace
}  // namespace mini
