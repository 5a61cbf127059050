// The whole program against the ECU emulator when the link is lost while a
// transfer holds the port: every transfer, interrupted by pulling the ECU,
// ends with the link shown lost and nothing stale on the screen (the
// status panes red with their disconnect texts, the live values 0, the
// dials at rest, the map page's live marker at its resting place), and the
// ECU plugged back is found again. An ECU that answers with bytes but no
// valid frame is shown lost as well.
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "LinkLossOnTheEcu.h"
#include "ModalLoop.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CStatusBarWnd.h"
#include "v9/app/CUsbSpDlg.h"
#include "v9/app/PageInterface.h"
#include "v9/live/CMornitorView.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

// The dials' needle angle at 0.
constexpr float kDialAtRest = 90;

class LinkLoss : public ProgramOnTheEcu {
 protected:
  void StartLive(const QStringList& emulatorArgs = {}) {
    windowSize = {1366, 768};
    ASSERT_NO_FATAL_FAILURE(StartOnTheEcu(emulatorArgs));
    monitor = frame->findChild<CMornitorView*>();
    ASSERT_NE(monitor, nullptr);
    link.Show({.connected = [this] { return ShownConnected() && frame->LiveRpm > 0; },
               .lost = [this] { return ShownLost(); },
               .atRest = [this] { return AtRest(); },
               .grid = [this] {
                 return dynamic_cast<common::grids::GridWindow*>(
                     frame->PageViewOf(frame->CurrentTab())->ViewWidget());
               },
               .records = [this] { return frame->DatalogRecordCount; }});
    ASSERT_TRUE(WaitFor([&] { return ShownConnected() && frame->LiveRpm > 0; }));
    ASSERT_TRUE(WaitFor([&] { return monitor->RpmDial.NeedleAngle != kDialAtRest; }));
  }
  bool ShownConnected() const {
    return frame->StatusBar->PaneColour(2) == platform::RGB(0, 255, 0) &&
           frame->StatusBar->PaneText(2).startsWith(" Usart commuication is connect");
  }
  bool ShownLost() const {
    return frame->StatusBar->PaneColour(1) == platform::RGB(255, 0, 0) &&
           frame->StatusBar->PaneColour(2) == platform::RGB(255, 0, 0) &&
           frame->StatusBar->PaneText(2).startsWith(" Usart commuication is disconnect") && !frame->LiveValid &&
           frame->LinkMode == 0;
  }
  bool AtRest() const {
    for (float v : {frame->LiveRpm, frame->LiveTps, frame->LiveMap, frame->LiveAfr, frame->LiveBattery})
      if (v != 0) return false;
    return monitor->RpmDial.NeedleAngle == kDialAtRest && monitor->AfrDial.NeedleAngle == kDialAtRest;
  }

  testsupport::BoxRecorder boxes;
  testsupport::ModalLoop modal;
  testsupport::LinkLossOnTheEcu link{modal, emu};
  CMornitorView* monitor = nullptr;
};

using TransferCase = testsupport::TransferCase<CMainFrame>;

class EachTransfer : public LinkLoss, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(EachTransfer, PullingTheEcuMidTransferEndsWithTheLinkShownLostAndItIsFoundAgain) {
  const TransferCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLive(c.emulatorArgs));
  // The transfer starts with the live marker far from its resting place.
  ASSERT_TRUE(WaitFor([&] { return frame->LiveRpm > 5000; }));
  link.ExpectTransferCutByUnplug([&] { c.run(*frame); }, c.unplugAfterMs);
}

using testsupport::PressOnWindow;

INSTANTIATE_TEST_SUITE_P(
    Transfers, EachTransfer,
    ::testing::Values(
        TransferCase{"ReadAll", {}, 2500, [](CMainFrame& f) { PressOnWindow(f, Qt::Key_R, Qt::ControlModifier); }},
        TransferCase{"SendAll", {}, 1500, [](CMainFrame& f) { PressOnWindow(f, Qt::Key_P, Qt::ControlModifier); }},
        TransferCase{"ReadOnePage", {"--fail=silent-mid-transfer", "--fault-block=20"}, 300,
                     [](CMainFrame& f) { PressOnWindow(f, Qt::Key_R); }},
        TransferCase{"SendOnePage", {"--fail=silent-mid-transfer", "--fault-block=20"}, 300,
                     [](CMainFrame& f) { PressOnWindow(f, Qt::Key_Return); }},
        TransferCase{"EcuInformation", {}, 300,
                     [](CMainFrame& f) { f.Action(v9res::ID_ECM_INFORMATION)->trigger(); }},
        TransferCase{"DatalogMemoryRead", {"--datalog=2000"}, 1000,
                     [](CMainFrame& f) { f.RunDatalogMemory(MemoryOperation::Read, {}, nullptr); }},
        TransferCase{"FirmwareUpdate", {}, 500,
                     [](CMainFrame& f) { f.Action(v9res::ID_UPGRADE_FIRMWARE)->trigger(); }}),
    testsupport::NameOfTransfer<CMainFrame>);

// ECUs that keep sending bytes after their first answers, but no frame the
// link takes: the bootloader's acknowledgement for every request, or every
// answer cut short halfway.
class BytesWithoutFrames : public LinkLoss, public ::testing::WithParamInterface<const char*> {};

TEST_P(BytesWithoutFrames, AreShownAsALostLink) {
  ASSERT_NO_FATAL_FAILURE(StartLive({QString("--fail=") + GetParam()}));
  const int requests = emu.Count("live-request");
  ASSERT_NO_FATAL_FAILURE(link.ExpectShownLost());
  EXPECT_GT(emu.Count("live-request"), requests);  // the ECU was asked and answered
}

INSTANTIATE_TEST_SUITE_P(Answers, BytesWithoutFrames, ::testing::ValuesIn(testsupport::kBytesWithoutFrames),
                         testsupport::NameOfBytesWithoutFrames);

}  // namespace
}  // namespace v9
