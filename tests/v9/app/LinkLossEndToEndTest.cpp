// The whole program against the ECU emulator when the link is lost while a
// transfer holds the port: every transfer, interrupted by pulling the ECU,
// ends with the link shown lost and nothing stale on the screen (the
// status panes red with their disconnect texts, the live values 0, the
// dials at rest, the map page's live marker at its resting place), and the ECU
// plugged back is found again. An ECU that answers with bytes but no valid
// frame is shown lost as well.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "ModalLoop.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "common/grids/GridWindow.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CStatusBarWnd.h"
#include "v9/app/CUsbSpDlg.h"
#include "v9/app/PageInterface.h"
#include "v9/live/CMornitorView.h"

namespace v9 {
namespace {

constexpr int kBackWithinMs = 3000;
// The dials' needle angle at 0.
constexpr float kDialAtRest = 90;

class LinkLoss : public ProgramOnTheEcu {
 protected:
  void StartLive(const QStringList& emulatorArgs = {}) {
    windowSize = {1366, 768};
    ASSERT_NO_FATAL_FAILURE(StartOnTheEcu(emulatorArgs));
    ASSERT_TRUE(WaitFor([&] { return ShownConnected() && frame->LiveRpm > 0; }));
    monitor = frame->findChild<CMornitorView*>();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(WaitFor([&] { return monitor->RpmDial.NeedleAngle != kDialAtRest; }));
  }
  bool ShownConnected() const {
    return frame->StatusBar->PaneColour(2) == platform::RGB(0, 255, 0) &&
           frame->StatusBar->PaneText(2).startsWith(" Usart commuication is connect");
  }
  bool ShownLost() const {
    return frame->StatusBar->PaneColour(1) == platform::RGB(255, 0, 0) &&
           frame->StatusBar->PaneColour(2) == platform::RGB(255, 0, 0) &&
           frame->StatusBar->PaneText(2).startsWith(" Usart commuication is disconnect") && !frame->LiveValid;
  }
  // The transfer `run` is started; once its dialog has been up for
  // `unplugAfterMs` the ECU is pulled, and a dialog that waits for its user
  // is closed a moment later.
  void UnplugDuring(const std::function<void()>& run, int unplugAfterMs) {
    QElapsedTimer up;
    bool unplugged = false;
    modal.watch = [&](QDialog&) {
      if (!up.isValid()) up.start();
      if (!unplugged && up.elapsed() >= unplugAfterMs) {
        emu.Send("unplug");
        unplugged = true;
        up.restart();
      }
    };
    modal.closeWhen = [&](QDialog&) { return unplugged && up.elapsed() > 1500; };
    run();
    modal.watch = nullptr;
    modal.closeWhen = nullptr;
    ASSERT_TRUE(unplugged);
    EXPECT_EQ(emu.Count("unplugged"), 1);
  }
  // The link shown lost and nothing on the screen left from the live data.
  void ExpectShownLost() {
    auto* grid = dynamic_cast<common::grids::GridWindow*>(frame->PageViewOf(frame->CurrentTab())->ViewWidget());
    ASSERT_NE(grid, nullptr);
    // The marker's last place while the link was shown connected.
    QRegion lastLive;
    ASSERT_TRUE(WaitFor([&] {
      if (ShownLost()) return true;
      lastLive = grid->Core().LiveMarkerArea();
      return false;
    }));
    EXPECT_EQ(frame->LinkMode, 0);
    for (float v : {frame->LiveRpm, frame->LiveTps, frame->LiveMap, frame->LiveAfr, frame->LiveBattery})
      EXPECT_FLOAT_EQ(v, 0);
    EXPECT_TRUE(WaitFor([&] { return monitor->RpmDial.NeedleAngle == kDialAtRest; }));
    const QRegion rest = grid->Core().LiveMarkerArea();
    const int records = frame->DatalogRecordCount;
    QTest::qWait(1000);
    EXPECT_TRUE(ShownLost());
    // The marker has gone to its resting place and stays there.
    EXPECT_FALSE(lastLive.isEmpty());
    EXPECT_NE(rest, lastLive);
    EXPECT_EQ(grid->Core().LiveMarkerArea(), rest);
    EXPECT_EQ(frame->DatalogRecordCount, records);
  }
  void ExpectFoundWhenPluggedBack() {
    emu.Send("plug");
    ASSERT_TRUE(WaitFor([&] {
      for (const QString& line : emu.Lines())
        if (line.startsWith("plugged ")) return true;
      return false;
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownConnected() && frame->LiveRpm > 0; }, kBackWithinMs));
  }

  testsupport::BoxRecorder boxes;
  testsupport::ModalLoop modal;
  CMornitorView* monitor = nullptr;
};

struct TransferCase {
  const char* name;
  QStringList emulatorArgs;
  int unplugAfterMs;
  std::function<void(LinkLoss&, CMainFrame&)> run;
};

void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

class EachTransfer : public LinkLoss, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(EachTransfer, PullingTheEcuMidTransferEndsWithTheLinkShownLostAndItIsFoundAgain) {
  const TransferCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLive(c.emulatorArgs));
  // The transfer starts with the live marker far from its resting place.
  ASSERT_TRUE(WaitFor([&] { return frame->LiveRpm > 5000; }));
  ASSERT_NO_FATAL_FAILURE(UnplugDuring([&] { c.run(*this, *frame); }, c.unplugAfterMs));
  ASSERT_NO_FATAL_FAILURE(ExpectShownLost());
  ASSERT_NO_FATAL_FAILURE(ExpectFoundWhenPluggedBack());
}

void PressOnMainWindow(CMainFrame& frame, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused ? focused : &frame, key, modifiers);
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, EachTransfer,
    ::testing::Values(
        TransferCase{"ReadAll", {}, 2500,
                     [](LinkLoss&, CMainFrame& f) { PressOnMainWindow(f, Qt::Key_R, Qt::ControlModifier); }},
        TransferCase{"SendAll", {}, 1500,
                     [](LinkLoss&, CMainFrame& f) { PressOnMainWindow(f, Qt::Key_P, Qt::ControlModifier); }},
        TransferCase{"ReadOnePage", {"--fail=silent-mid-transfer", "--fault-block=20"}, 300,
                     [](LinkLoss&, CMainFrame& f) { PressOnMainWindow(f, Qt::Key_R); }},
        TransferCase{"SendOnePage", {"--fail=silent-mid-transfer", "--fault-block=20"}, 300,
                     [](LinkLoss&, CMainFrame& f) { PressOnMainWindow(f, Qt::Key_Return); }},
        TransferCase{"EcuInformation", {}, 300, [](LinkLoss&, CMainFrame& f) { f.Action(32799)->trigger(); }},
        TransferCase{"DatalogMemoryRead", {"--datalog=2000"}, 1000,
                     [](LinkLoss&, CMainFrame& f) { f.RunDatalogMemory(CUsbSpDlg::kReadLog, 0, 0, nullptr); }},
        TransferCase{"FirmwareUpdate", {}, 500, [](LinkLoss&, CMainFrame& f) { f.Action(32797)->trigger(); }}),
    [](const ::testing::TestParamInfo<TransferCase>& info) { return std::string(info.param.name); });

// ECUs that keep sending bytes after their first answers, but no frame the
// link takes: the bootloader's acknowledgement for every request, or every
// answer cut short halfway.
class BytesWithoutFrames : public LinkLoss, public ::testing::WithParamInterface<const char*> {};

TEST_P(BytesWithoutFrames, AreShownAsALostLink) {
  ASSERT_NO_FATAL_FAILURE(StartLive({QString("--fail=") + GetParam()}));
  const int requests = emu.Count("live-request");
  ASSERT_NO_FATAL_FAILURE(ExpectShownLost());
  EXPECT_GT(emu.Count("live-request"), requests);  // the ECU was asked and answered
}

INSTANTIATE_TEST_SUITE_P(Answers, BytesWithoutFrames, ::testing::Values("ack-after:40", "cut-after:40"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(0, 3) == "ack" ? "Acknowledgements"
                                                                                  : "FramesCutShort";
                         });

}  // namespace
}  // namespace v9
