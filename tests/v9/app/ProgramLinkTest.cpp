// The whole program against the ECU emulator: it finds the ECU, shows its
// identity and live data, notices the loss of the link and reconnects.
#include <QTest>
#include <gtest/gtest.h>

#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CStatusBarWnd.h"
#include "v9/core/TextForms.h"

namespace v9 {
namespace {

constexpr int kBackWithinMs = 3000;

class ProgramLinkTest : public ProgramOnTheEcu {
 protected:
  bool PanesGreen() const {
    return frame->StatusBar->PaneColour(2) == platform::RGB(0, 255, 0) &&
           frame->StatusBar->PaneText(2).startsWith(" Usart commuication is connect");
  }
  bool PanesRed() const {
    return frame->StatusBar->PaneColour(1) == platform::RGB(255, 0, 0) &&
           frame->StatusBar->PaneColour(2) == platform::RGB(255, 0, 0) &&
           frame->StatusBar->PaneText(2).startsWith(" Usart commuication is disconnect");
  }
};

TEST_F(ProgramLinkTest, FindsTheEcuShowsItsIdentityAndFollowsTheLiveData) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheEcu({"--model=3", "--serial=V9E00000042", "--bootloader"}));
  ASSERT_TRUE(WaitFor([&] { return PanesGreen(); }));
  EXPECT_EQ(frame->EcuSerialText, "V9E00000042");
  EXPECT_EQ(frame->EcuModelText, ModelName(3));
  EXPECT_TRUE(frame->StatusBar->PaneText(1).startsWith(" Bootloader mode is on."));
  EXPECT_EQ(frame->StatusBar->PaneColour(1), platform::RGB(0, 255, 0));
  const float rpm = frame->LiveRpm;
  ASSERT_TRUE(WaitFor([&] { return frame->LiveValid && frame->LiveRpm != rpm; }));
  // The map page shown carries the ECU's identity in the window title.
  ASSERT_TRUE(WaitFor([&] { return frame->windowTitle().contains("V9E00000042"); }));
}

TEST_F(ProgramLinkTest, AnEcuThatFallsSilentTurnsThePanesRedAndPollingGoesOn) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheEcu({"--fail=silent-after:20"}));
  ASSERT_TRUE(WaitFor([&] { return PanesGreen(); }));
  ASSERT_TRUE(WaitFor([&] { return PanesRed(); }));
  EXPECT_FALSE(frame->LiveValid);
  EXPECT_EQ(frame->LiveRpm, 0);
  const int before = emu.Count("live-request");
  EXPECT_TRUE(WaitFor([&] { return emu.Count("live-request") > before + 2; }));
  EXPECT_TRUE(frame->isVisible());
}

TEST_F(ProgramLinkTest, AnUnpluggedEcuIsFoundAgainWhenItComesBack) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheEcu({}));
  ASSERT_TRUE(WaitFor([&] { return PanesGreen(); }));
  emu.Send("unplug");
  ASSERT_TRUE(WaitFor([&] { return PanesRed(); }));
  EXPECT_EQ(frame->LinkMode, 0);
  emu.Send("plug");
  // One port on the list: the scan comes back to it at once.
  EXPECT_TRUE(WaitFor([&] { return PanesGreen() && frame->LiveValid; }));
}

TEST_F(ProgramLinkTest, ARepluggedEcuIsPolledAgainWithinThreeSecondsWhileThePortsAreScanned) {
  // Two names without a device before the ECU's: the scan steps over them
  // and over no port number past the list.
  ASSERT_NO_FATAL_FAILURE(StartOnTheEcu({}, "/nonexistent/ttyACM8:/nonexistent/ttyACM9:"));
  ASSERT_TRUE(WaitFor([&] { return PanesGreen(); }));
  EXPECT_EQ(frame->PortIndex, 2);
  emu.Send("unplug");
  ASSERT_TRUE(WaitFor([&] { return PanesRed(); }));
  emu.Send("plug");
  ASSERT_TRUE(WaitFor([&] {
    for (const QString& line : emu.Lines())
      if (line.startsWith("plugged ")) return true;
    return false;
  }));
  const int requests = emu.Count("live-request");
  EXPECT_TRUE(QTest::qWaitFor([&] { return emu.Count("live-request") > requests; }, kBackWithinMs));
  EXPECT_TRUE(WaitFor([&] { return PanesGreen() && frame->LiveValid; }));
  EXPECT_EQ(frame->PortIndex, 2);
}

}  // namespace
}  // namespace v9
