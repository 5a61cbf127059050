// The whole program's live link against the ECU emulator: unplugged and
// plugged back, the ECU is polled again within 3 s while the link scans the
// ports on the list.
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "ProgramOnTheEcu.h"
#include "mini/app/CMainFrame.h"

namespace mini {
namespace {

constexpr int kBackWithinMs = 3000;

class ProgramLinkTest : public ProgramOnTheEcu {
 protected:
  bool Plugged() const {
    for (const QString& line : emu.Lines())
      if (line.startsWith("plugged ")) return true;
    return false;
  }
};

TEST_F(ProgramLinkTest, ARepluggedEcuIsPolledAgainWithinThreeSecondsWhileThePortsAreScanned) {
  // Two names without a device before the ECU's: the scan steps over them
  // and over no port number past the list.
  ASSERT_NO_FATAL_FAILURE(Start({}, "0A0B0C0D", "/nonexistent/ttyACM8:/nonexistent/ttyACM9:"));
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
