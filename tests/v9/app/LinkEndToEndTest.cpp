// The link engine against the ECU emulator on a pseudo-terminal, through
// the same serial control a real port uses. Every wait runs the event loop
// until a condition holds or a generous deadline passes.
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "v9/core/FakeLink.h"
#include "tools/ecu9emu/EmulatorProcess.h"
#include "LinkOnPort.h"
#include "TestSupport.h"
#include "v9/core/Defaults.h"
#include "v9/core/LinkEngine.h"
#include "v9/core/TextForms.h"

namespace {

// Drives the link engine through finding the ECU, live polling, silence, unplugging and line
// noise. Each test starts the emulator with its options, offers its port to the engine through
// StartLink, then waits on the frame model and the recorded panes, where the engine's progress
// shows. The emulator has to start first, because its link is the port that gets offered.
constexpr platform::COLORREF kRed = 0x0000FF;
// A COLORREF is laid out as 0x00BBGGRR: red sits in the low byte and green in the middle one.
constexpr platform::COLORREF kGreen = 0x00FF00;

// The emulator as a child process, controlled through its stdin.
struct Emulator : ecu9emu::EmulatorProcess {
  Emulator() : ecu9emu::EmulatorProcess(ECU9EMU_PATH) {}
};

class LinkEndToEnd : public testsupport::LinkOnPort<v9::LinkEngine, Emulator> {
 protected:
  void SetUp() override {
    v9::ResetAllDefaults(f);
    Attach(std::make_unique<v9::LinkEngine>(f, panes));
  }
  // Takes a colon-separated list of ports; PortIndex counts its entries from 0.
  void StartLink(const QString& ports) {
    OfferPorts(ports);
    link->Apply(engine->Start());
  }

  v9::FrameModel f;
  linktest::RecordingPanes panes;
};

TEST_F(LinkEndToEnd, FindsTheEcuOnTheSecondPortAndShowsItsIdentity) {
  ASSERT_TRUE(emu.Start({"--model=3", "--serial=Q9TEST00042", "--firmware=2.1.7", "--hardware=3.0.1",
                         "--bootloader"}));
  // The first entry names no device, so the engine has to move on to the second, index 1.
  StartLink("/nonexistent/ttyACM9:" + emu.Link());
  ASSERT_TRUE(WaitFor([&] { return f.EcuConnected; }));
  EXPECT_EQ(f.PortIndex, 1);
  EXPECT_EQ(f.EcuModelText, v9::ModelName(3));
  EXPECT_EQ(f.EcuSerialText, "Q9TEST00042");
  EXPECT_EQ(f.EcuFirmwareText, "2.1.7");
  EXPECT_EQ(f.EcuHardwareText, "3.0.1");
  EXPECT_EQ(f.BootModeStatusText, v9::BootModeOnText());
  EXPECT_EQ(panes.colour[1], kGreen);
  ASSERT_TRUE(WaitFor([&] { return f.LiveValid && panes.colour[2] == kGreen; }));
  EXPECT_EQ(f.LinkStatusText, v9::LinkConnectedText());
  EXPECT_EQ(f.LinkMode, 1);
}

TEST_F(LinkEndToEnd, LiveValuesArriveChangeAndFeedTheAfrMapAndTheDatalog) {
  ASSERT_TRUE(emu.Start({}));
  f.PagesReady = true;
  f.DatalogRecording = true;
  StartLink(emu.Link());
  ASSERT_TRUE(WaitFor([&] { return f.LiveValid && f.LiveRpm > 0; }));
  const float first = f.LiveRpm;
  // A different speed above zero proves that a further frame arrived; a lost link, which resets
  // the speed to 0, would not pass.
  ASSERT_TRUE(WaitFor([&] { return f.LiveRpm != first && f.LiveRpm > 0; }));
  EXPECT_TRUE(f.SystemWorkFlag);
  EXPECT_FLOAT_EQ(f.LiveIat, 25.0f);
  EXPECT_EQ(windowTimers.Interval(0), 50);
  ASSERT_TRUE(WaitFor([&] { return f.DatalogWriteIndex >= 20; }));
  int afrCells = 0;
  // Each comparison adds 1 or 0: a cell of 1350 counts, one still at 0 does not.
  for (const auto& row : f.AfrAnalyzeMapA.Cells)
    for (int v : row) afrCells += v >= 1300 && v <= 1600;
  EXPECT_GT(afrCells, 0);
}

TEST_F(LinkEndToEnd, ASilentEcuLosesTheLinkAndPollingGoesOnEvery200ms) {
  ASSERT_TRUE(emu.Start({"--fail=silent-after:6"}));
  StartLink(emu.Link());
  ASSERT_TRUE(WaitFor([&] { return f.LiveValid; }));
  ASSERT_TRUE(WaitFor([&] { return !f.LiveValid && panes.colour[2] == kRed; }));
  EXPECT_EQ(panes.colour[1], kRed);
  EXPECT_EQ(f.LinkStatusText, v9::LinkDisconnectedText());
  EXPECT_FLOAT_EQ(f.LiveRpm, 0);
  EXPECT_EQ(f.LinkMode, 0);
  // Silence alone leaves the port open, unlike the unplugged device in the next test.
  EXPECT_TRUE(comm.PortOpen());
  EXPECT_EQ(windowTimers.Interval(0), 200);
  const int before = emu.Count("live-request");
  // Three more requests seen by the emulator show that polling really goes on, which a running
  // timer alone would not.
  ASSERT_TRUE(WaitFor([&] { return emu.Count("live-request") >= before + 3; }));
  EXPECT_EQ(windowTimers.Interval(0), 200);
}

TEST_F(LinkEndToEnd, TheDeviceDisappearsAndTheLinkComesBackWithIt) {
  ASSERT_TRUE(emu.Start({}));
  f.PortFixed = true;
  StartLink(emu.Link());
  ASSERT_TRUE(WaitFor([&] { return f.LiveValid; }));
  emu.Send("unplug");
  ASSERT_TRUE(WaitFor([&] { return !comm.PortOpen() && !f.LiveValid && panes.colour[2] == kRed; }));
  EXPECT_FLOAT_EQ(f.LiveRpm, 0);
  // The timer has to outlive the closed port, since the test never calls StartLink again after
  // plugging back in.
  EXPECT_TRUE(windowTimers.IsRunning(0));
  const int before = emu.Count("unplugged");
  EXPECT_EQ(before, 1);
  emu.Send("plug");
  ASSERT_TRUE(WaitFor([&] { return f.LiveValid && f.LiveRpm > 0 && panes.colour[2] == kGreen; }));
  EXPECT_TRUE(comm.PortOpen());
  EXPECT_EQ(f.PortIndex, 0);
}

TEST_F(LinkEndToEnd, ANoisyEcuStillDeliversLiveFrames) {
  ASSERT_TRUE(emu.Start({"--fail=garbage-between-frames,bad-checksum:3,split-bytes"}));
  f.PagesReady = true;
  f.DatalogRecording = true;
  StartLink(emu.Link());
  // Waits for ten log entries because a single good frame would not show that the engine keeps
  // recovering between damaged ones.
  ASSERT_TRUE(WaitFor([&] { return f.DatalogWriteIndex >= 10; }));
  EXPECT_TRUE(f.EcuConnected);
}

}  // namespace
