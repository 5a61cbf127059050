// The whole program against the ECU emulator when the link is lost while a
// transfer holds the port: every transfer, interrupted by pulling the ECU,
// ends with the link shown lost and nothing stale on the screen (the link
// pane with its disconnect text, the live values 0, the gauges at rest,
// the map page's live marker at its resting place, no AFR text drawn from
// the cleared values), and the ECU plugged
// back is found again. An ECU that answers with bytes but no valid frame
// is shown lost as well.
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "LinkLossOnTheEcu.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CStatusBarWnd.h"
#include "mini/app/DatalogCommands.h"
#include "mini/app/PageTransferCommands.h"
#include "mini/grids/CMapTableWnd.h"
#include "mini/live/COutputView.h"
#include "mini/pages/MapGridView.h"

namespace mini {
namespace {

class LinkLoss : public ProgramOnTheEcu {
 protected:
  void StartLive(QStringList emulatorArgs = {}) {
    ASSERT_NO_FATAL_FAILURE(Start(emulatorArgs << "--flash-records=2000"));
    ASSERT_TRUE(ShowMainWindow({1366, 768}));
    output = dynamic_cast<COutputView*>(frame->MainView->LiveView);
    ASSERT_NE(output, nullptr);
    link.Show({.connected = [this] { return ShownConnected() && frame->LiveRpm > 0; },
               .lost = [this] { return ShownLost(); },
               .atRest = [this] { return AtRest(); },
               .grid = [this] { return GridWindowOfView(frame->PageViewOf(frame->CurrentTab())); },
               .records = [this] { return static_cast<int>(frame->Datalog.RecordCount); }});
    ASSERT_TRUE(WaitFor([&] { return ShownConnected() && frame->LiveRpm > 0; }));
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
  bool AtRest() const {
    for (float v : {frame->LiveRpm, frame->LiveTps, frame->LiveMap, frame->LiveAfr, frame->LiveBattery})
      if (v != 0) return false;
    return output->RpmGauge.Value == 0 && output->AfrGauge.Value == 0;
  }

  // The AFR texts over the map page on show hold only readings of frames
  // that came (13 to 16 from the emulator): none of the values cleared
  // after the loss, drawn as "0.0" at rpm 0 / TPS 0.
  void ExpectNoAfrTextWithoutAFrame() const {
    const auto* grid = dynamic_cast<const MapTableGrid*>(GridWindowOfView(frame->PageViewOf(frame->CurrentTab())));
    ASSERT_NE(grid, nullptr);
    bool shown = false;
    for (const auto& row : grid->AfrOverlay)
      for (const QString& text : row) {
        EXPECT_NE(text, QStringLiteral("0.0"));
        shown = shown || !text.isEmpty();
      }
    EXPECT_TRUE(shown);  // the frames before the loss put theirs
  }

  testsupport::BoxRecorder boxes;
  testsupport::LinkLossOnTheEcu link{transfers, emu};
  COutputView* output = nullptr;
};

using TransferCase = testsupport::TransferCase<CMainFrame>;

class EachTransfer : public LinkLoss, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(EachTransfer, PullingTheEcuMidTransferEndsWithTheLinkShownLostAndItIsFoundAgain) {
  const TransferCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLive(c.emulatorArgs));
  // The transfer starts with the live marker far from its resting place.
  ASSERT_TRUE(WaitFor([&] { return frame->LiveRpm > 5000; }));
  ASSERT_NO_FATAL_FAILURE(link.UnplugDuring([&] { c.run(*frame); }, c.unplugAfterMs));
  ASSERT_NO_FATAL_FAILURE(link.ExpectShownLost());
  ASSERT_NO_FATAL_FAILURE(ExpectNoAfrTextWithoutAFrame());
  ASSERT_NO_FATAL_FAILURE(link.ExpectFoundWhenPluggedBack());
}

using testsupport::PressOnWindow;

INSTANTIATE_TEST_SUITE_P(
    Transfers, EachTransfer,
    ::testing::Values(
        TransferCase{"ReadAll", {}, 2500, [](CMainFrame& f) { PressOnWindow(f, Qt::Key_R, Qt::ControlModifier); }},
        TransferCase{"SendAll", {}, 1000, [](CMainFrame& f) { PressOnWindow(f, Qt::Key_P, Qt::ControlModifier); }},
        TransferCase{"ReadOnePage", {"--fail=late-answer"}, 100, [](CMainFrame& f) { PressOnWindow(f, Qt::Key_R); }},
        TransferCase{"SendOnePage", {"--fail=late-answer"}, 100,
                     [](CMainFrame& f) { PressOnWindow(f, Qt::Key_Return); }},
        TransferCase{"FlashDatalogRead", {}, 1000, [](CMainFrame& f) { ReadFlashDatalog(f, &f); }},
        TransferCase{"FirmwareUpdate", {}, 500, [](CMainFrame& f) { f.OnCommand(32838); }}),
    testsupport::NameOfTransfer<CMainFrame>);

// ECUs that keep sending bytes after their first answers, but no frame the
// link takes: the bootloader's acknowledgement for every poll, or every
// live frame cut short halfway.
class BytesWithoutFrames : public LinkLoss, public ::testing::WithParamInterface<const char*> {};

TEST_P(BytesWithoutFrames, AreShownAsALostLink) {
  ASSERT_NO_FATAL_FAILURE(StartLive({QString("--fail=") + GetParam()}));
  const int polls = emu.Count("live-poll");
  ASSERT_NO_FATAL_FAILURE(link.ExpectShownLost());
  ASSERT_NO_FATAL_FAILURE(ExpectNoAfrTextWithoutAFrame());
  EXPECT_GT(emu.Count("live-poll"), polls);  // the ECU was asked and answered
}

INSTANTIATE_TEST_SUITE_P(Answers, BytesWithoutFrames, ::testing::ValuesIn(testsupport::kBytesWithoutFrames),
                         testsupport::NameOfBytesWithoutFrames);

}  // namespace
}  // namespace mini
