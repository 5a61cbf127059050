// The whole program against the ECU emulator when the link is lost while a
// transfer holds the port: every transfer, interrupted by pulling the ECU,
// ends with the link shown lost and nothing stale on the screen (the link
// pane blue with its disconnect text, the live values 0, the gauges at
// rest, the map page's live marker at its resting place), and the ECU plugged
// back is found again. An ECU that answers with bytes but no valid frame
// is shown lost as well.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "common/grids/GridWindow.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CStatusBarWnd.h"
#include "mini/app/PageTransferCommands.h"
#include "mini/live/COutputView.h"
#include "mini/pages/MapGridView.h"

namespace mini {
namespace {

constexpr int kBackWithinMs = 3000;

class LinkLoss : public ProgramOnTheEcu {
 protected:
  void StartLive(QStringList emulatorArgs = {}) {
    ASSERT_NO_FATAL_FAILURE(Start(emulatorArgs << "--flash-records=2000"));
    ASSERT_TRUE(ShowMainWindow({1366, 768}));
    ASSERT_TRUE(WaitFor([&] { return ShownConnected() && frame->LiveRpm > 0; }));
    output = dynamic_cast<COutputView*>(frame->MainView->LiveView);
    ASSERT_NE(output, nullptr);
    ASSERT_TRUE(WaitFor([&] { return output->RpmGauge.Value > 0; }));
  }
  static bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kWaitMs); }
  bool ShownConnected() const {
    return frame->StatusBar->PaneColour(2) == 0x00FF00u &&
           frame->StatusBar->PaneText(2).startsWith("  USB Comm : Ecm module is connect");
  }
  bool ShownLost() const {
    const QString text = frame->StatusBar->PaneText(2);
    return frame->StatusBar->PaneColour(2) == 0x0000FFu &&
           (text.startsWith("  USB Comm : Ecu module is disconnect") ||
            text.startsWith("  USB Comm : Ecm module is disconnect")) &&
           frame->EcuConnected == 0;
  }
  // The transfer `run` is started; once its dialog has been up for
  // `unplugAfterMs` the ECU is pulled, and a dialog that waits for its user
  // is closed a moment later.
  void UnplugDuring(const std::function<void()>& run, int unplugAfterMs) {
    QElapsedTimer up;
    bool unplugged = false;
    transfers.watch = [&](QDialog&) {
      if (!up.isValid()) up.start();
      if (!unplugged && up.elapsed() >= unplugAfterMs) {
        emu.Send("unplug");
        unplugged = true;
        up.restart();
      }
    };
    transfers.closeWhen = [&](QDialog&) { return unplugged && up.elapsed() > 1500; };
    run();
    transfers.watch = nullptr;
    transfers.closeWhen = nullptr;
    ASSERT_TRUE(unplugged);
    EXPECT_EQ(emu.Count("unplugged"), 1);
  }
  // The link shown lost and nothing on the screen left from the live data.
  void ExpectShownLost() {
    common::grids::GridWindow* grid = GridWindowOfView(frame->PageViewOf(frame->CurrentTab()));
    ASSERT_NE(grid, nullptr);
    // The marker's last place while the link was shown connected.
    QRegion lastLive;
    ASSERT_TRUE(WaitFor([&] {
      if (ShownLost()) return true;
      lastLive = grid->Core().LiveMarkerArea();
      return false;
    }));
    for (float v : {frame->LiveRpm, frame->LiveTps, frame->LiveMap, frame->LiveAfr, frame->LiveBattery})
      EXPECT_FLOAT_EQ(v, 0);
    EXPECT_TRUE(WaitFor([&] { return output->RpmGauge.Value == 0 && output->AfrGauge.Value == 0; }));
    const QRegion rest = grid->Core().LiveMarkerArea();
    const float records = frame->Datalog.RecordCount;
    QTest::qWait(1000);
    EXPECT_TRUE(ShownLost());
    // The marker has gone to its resting place and stays there.
    EXPECT_FALSE(lastLive.isEmpty());
    EXPECT_NE(rest, lastLive);
    EXPECT_EQ(grid->Core().LiveMarkerArea(), rest);
    EXPECT_EQ(frame->Datalog.RecordCount, records);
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
  COutputView* output = nullptr;
};

void PressOnMainWindow(CMainFrame& frame, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused ? focused : &frame, key, modifiers);
}

struct TransferCase {
  const char* name;
  QStringList emulatorArgs;
  int unplugAfterMs;
  std::function<void(CMainFrame&)> run;
};

void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

class EachTransfer : public LinkLoss, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(EachTransfer, PullingTheEcuMidTransferEndsWithTheLinkShownLostAndItIsFoundAgain) {
  const TransferCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLive(c.emulatorArgs));
  // The transfer starts with the live marker far from its resting place.
  ASSERT_TRUE(WaitFor([&] { return frame->LiveRpm > 5000; }));
  ASSERT_NO_FATAL_FAILURE(UnplugDuring([&] { c.run(*frame); }, c.unplugAfterMs));
  ASSERT_NO_FATAL_FAILURE(ExpectShownLost());
  ASSERT_NO_FATAL_FAILURE(ExpectFoundWhenPluggedBack());
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, EachTransfer,
    ::testing::Values(
        TransferCase{"ReadAll", {}, 2500, [](CMainFrame& f) { PressOnMainWindow(f, Qt::Key_R, Qt::ControlModifier); }},
        TransferCase{"SendAll", {}, 1000, [](CMainFrame& f) { PressOnMainWindow(f, Qt::Key_P, Qt::ControlModifier); }},
        TransferCase{"ReadOnePage", {"--fail=late-answer"}, 100, [](CMainFrame& f) { PressOnMainWindow(f, Qt::Key_R); }},
        TransferCase{"SendOnePage", {"--fail=late-answer"}, 100,
                     [](CMainFrame& f) { PressOnMainWindow(f, Qt::Key_Return); }},
        TransferCase{"FlashDatalogRead", {}, 1000, [](CMainFrame& f) { ReadFlashDatalog(f); }},
        TransferCase{"FirmwareUpdate", {}, 500, [](CMainFrame& f) { f.OnCommand(32838); }}),
    [](const ::testing::TestParamInfo<TransferCase>& info) { return std::string(info.param.name); });

// ECUs that keep sending bytes after their first answers, but no frame the
// link takes: the bootloader's acknowledgement for every poll, or every
// live frame cut short halfway.
class BytesWithoutFrames : public LinkLoss, public ::testing::WithParamInterface<const char*> {};

TEST_P(BytesWithoutFrames, AreShownAsALostLink) {
  ASSERT_NO_FATAL_FAILURE(StartLive({QString("--fail=") + GetParam()}));
  const int polls = emu.Count("live-poll");
  ASSERT_NO_FATAL_FAILURE(ExpectShownLost());
  EXPECT_GT(emu.Count("live-poll"), polls);  // the ECU was asked and answered
}

INSTANTIATE_TEST_SUITE_P(Answers, BytesWithoutFrames, ::testing::Values("ack-after:40", "cut-after:40"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(0, 3) == "ack" ? "Acknowledgements"
                                                                                  : "FramesCutShort";
                         });

}  // namespace
}  // namespace mini
