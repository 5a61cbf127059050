// The frame's link and the link setup dialog's search against the ECU
// emulator on a pseudo-terminal, through the same serial control a real
// port uses. Every wait runs the event loop until a condition holds or a
// generous deadline passes.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "LinkOnPort.h"
#include "mini/core/FakeLink.h"
#include "common/transfer/TransferPort.h"
#include "mini/core/IdentitySearch.h"
#include "mini/core/LinkEngine.h"
#include "mini/core/StaticTables.h"
#include "platform/CommControl.h"
#include "platform/WindowTimers.h"
#include "tools/emulink/EmulatorProcess.h"

namespace mini {
namespace {

// Starts the emulator with switches that choose its model, identity or faults, then hands its port
// to the code under test. The fixture's tests attach a LinkEngine to a recording frame and watch
// that frame's fields change as polls are answered; the last test wires an IdentitySearch to a
// TransferPort by hand. The emulator must be running before its port path is offered.
constexpr int kWaitMs = 15000;

struct Emulator : emulink::EmulatorProcess {
  Emulator() : emulink::EmulatorProcess(ECU8EMU_PATH) {}
};

class LinkEndToEnd : public testsupport::LinkOnPort<LinkEngine, Emulator> {
 protected:
  void SetUp() override {
    f->BaudRate = 19200;
    f->MonitorInterval = 5;
    f->PagesReady = 1;
  }
  // The engine is attached after the ports are offered and before the poll timer is armed, so the
  // first tick finds both in place.
  void StartLink(const QString& ports) {
    OfferPorts(ports);
    Attach(std::make_unique<LinkEngine>(*f));
    windowTimers.SetTimer(LinkEngine::kPollTimer, LinkEngine::kStartPeriodMs);
  }

  std::unique_ptr<minitest::RecordingFrame> f = std::make_unique<minitest::RecordingFrame>();
};

TEST_F(LinkEndToEnd, FindsTheEcuOnTheSecondPortAndLiveValuesArriveAndChange) {
  ASSERT_TRUE(emu.Start({"--live-model=4"}));
  StartLink("/nonexistent/ttyACM9:" + emu.Link());
  ASSERT_TRUE(WaitFor([&] { return f->LiveValid && f->LiveRpm > 0; }));
  // The offered list splits at the colon: index 0 is a path that does not exist and index 1 the
  // emulator, so 1 shows the search moved past the dead port.
  EXPECT_EQ(f->PortIndex, 1);
  EXPECT_EQ(f->EcuModelText, ModelTitle(4));
  const float first = f->LiveRpm;
  ASSERT_TRUE(WaitFor([&] { return f->LiveRpm != first; }));
  EXPECT_FLOAT_EQ(f->LiveIat, 25.0f);
  ASSERT_TRUE(WaitFor([&] { return f->panes[2].second == kPaneConnected; }));
  EXPECT_EQ(windowTimers.Interval(0), 50);
  ASSERT_TRUE(WaitFor([&] { return f->Datalog.RecordCount >= 20; }));
  int afrCells = 0;
  // AFR cells are in hundredths, so 1300 to 1600 means 13.00 to 16.00; one such cell is enough.
  for (const auto& row : f->AfrAnalyzeMapA.Cells)
    for (int v : row) afrCells += v >= 1300 && v <= 1600;
  EXPECT_GT(afrCells, 0);
}

TEST_F(LinkEndToEnd, TheRunningSetBReloadsThePageAndThePollNamesThePage) {
  ASSERT_TRUE(emu.Start({"--set-b"}));
  f->tab = 2;
  f->MapSet = 1;
  StartLink(emu.Link());
  ASSERT_TRUE(WaitFor([&] { return f->EcuMapSetB == 1; }));
  EXPECT_EQ(f->LiveViewSelector, 9);
  EXPECT_GE(f->pages[2].loads, 1);
}

TEST_F(LinkEndToEnd, ASilentEcuLosesTheLinkAfterTwentyPollsAndPollingGoesOn) {
  ASSERT_TRUE(emu.Start({"--fail=silent-after:6"}));
  StartLink(emu.Link());
  ASSERT_TRUE(WaitFor([&] { return f->EcuConnected == 1; }));
  // Waits for the flag and the pane together, so the checks below do not run between the two
  // updates.
  ASSERT_TRUE(WaitFor([&] { return f->EcuConnected == 0 && f->panes[2].second == kPaneDisconnected; }));
  EXPECT_TRUE(f->panes[2].first.startsWith("  USB Comm : Ecm module is disconnect"));
  EXPECT_FLOAT_EQ(f->LiveRpm, 0);
  // The loss zeroes the live values but leaves LiveValid set.
  EXPECT_EQ(f->LiveValid, 1);
  EXPECT_TRUE(comm.PortOpen());
  // Counted after the loss, so three more polls can only come from polling that went on.
  const int before = emu.Count("live-poll");
  ASSERT_TRUE(WaitFor([&] { return emu.Count("live-poll") >= before + 3; }));
}

TEST_F(LinkEndToEnd, AnUnpluggedEcuTripsTheWatchdogAndTheLinkComesBackWithIt) {
  ASSERT_TRUE(emu.Start({}));
  f->PortFixed = 1;
  StartLink(emu.Link());
  ASSERT_TRUE(WaitFor([&] { return f->EcuConnected == 1; }));
  emu.Send("unplug");
  ASSERT_TRUE(WaitFor([&] { return f->EcuConnected == 0; }));
  emu.Send("plug");
  // A nonzero engine speed is required too, so a live frame must have arrived and not just the
  // connected flag.
  ASSERT_TRUE(WaitFor([&] { return f->EcuConnected == 1 && f->LiveRpm > 0; }));
  EXPECT_TRUE(comm.PortOpen());
  EXPECT_EQ(f->PortIndex, 0);
}

TEST_F(LinkEndToEnd, ANoisyEcuStillDeliversLiveFrames) {
  ASSERT_TRUE(emu.Start({"--fail=garbage:4,bad-frames:3,short-frames:5,split-bytes"}));
  StartLink(emu.Link());
  ASSERT_TRUE(WaitFor([&] { return f->Datalog.RecordCount >= 10; }));
  EXPECT_EQ(f->EcuConnected, 1);
  EXPECT_GT(f->LiveRpm, 0);
}

TEST(IdentityEndToEnd, TheSetupSearchFindsTheEcuAndReadsItsIdentity) {
  Emulator emu;
  ASSERT_TRUE(emu.Start({"--model=9", "--serial=QTE55512345", "--firmware=91"}));
  testsupport::OfferedPorts ports;
  ports.Offer("/nonexistent/a:" + emu.Link());
  // Declared before the port because the port's callbacks capture this pointer by reference; it is
  // still null until the search is built, so no callback may run before then. Locals are destroyed
  // in reverse, so the port also goes first.
  std::unique_ptr<IdentitySearch> search;
  common::transfer::TransferPort port(
      IdentitySearch::kInBufferSize, [&](const std::uint8_t* data, std::size_t count) { search->OnBytes(data, count); },
      [&](int id) { search->OnTimer(id); });
  int portFixed = 0;
  search = std::make_unique<IdentitySearch>(port, portFixed);
  std::vector<EcuIdentity> shown;
  search->onIdentity = [&](const EcuIdentity& id) { shown.push_back(id); };
  search->Begin();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, kWaitMs));
  EXPECT_EQ(search->ScanIndex(), 1);
  EXPECT_EQ(shown[0].serial, "QTE55512345");
  // The firmware number 91 is shown with its last digit as the decimal, 9.1.
  EXPECT_EQ(shown[0].firmware, "9.1");
  EXPECT_EQ(shown[0].model, IdentityModelText(9));
  port.Stop();
}

}  // namespace
}  // namespace mini
