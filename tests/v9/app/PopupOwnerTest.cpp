// Every window the main window opens beside itself belongs to it: the
// window manager keeps it above the main window, so clicking the main
// window never hides it. Opened as the user opens them: menu commands and
// keys on the real main window.
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "OwnedWindows.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "TrimPageButtons.h"
#include "v9/app/CMainFrame.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

using namespace v9res;

class PopupOwnerTest : public StartedProgram {
 protected:
  void SetUp() override {
    StartedProgram::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(testsupport::ShowActive(*frame, QSize(1200, 700)));
  }
  testsupport::BoxRecorder boxes;
};

TEST_F(PopupOwnerTest, ThePopupWindowsBelongToTheMainWindow) {
  struct Case {
    const char* what;
    int command;
  };
  const Case cases[] = {{"3D Graph", ID_3D_GRAPH},
                        {"Pulse Width Adjust", ID_PULSE_WIDTH_ADJUST},
                        {"Speed Correction Adjust", ID_SPEED_CORRECTION_ADJUST},
                        {"Manual setup", ID_MANUAL_SETUP},
                        {"Data Logger", ID_DATA_LOGGER}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(
        testsupport::ExpectOneOwnedWindowOpens(*frame, [&] { frame->Action(c.command)->trigger(); }));
  }
}

TEST_F(PopupOwnerTest, CtrlDOpensTheOwned3DGraph) {
  testsupport::ExpectOneOwnedWindowOpens(*frame, [&] { QTest::keyClick(frame, Qt::Key_D, Qt::ControlModifier); });
}

TEST_F(PopupOwnerTest, TheDialogsAndTransferWindowsBelongToTheMainWindow) {
  auto command = [this](int id) { return [this, id] { frame->Action(id)->trigger(); }; };
  auto trimButton = [this](const char* text) { return [this, text] { ClickTrimPageButton(*frame, text); }; };
  using testsupport::KeyOn;
  testsupport::ExpectDialogsOwned(*frame, {
      {"Send Data (Enter)", KeyOn(*frame, Qt::Key_Return)},
      {"Read Data (R)", KeyOn(*frame, Qt::Key_R)},
      {"Send All Data (Ctrl+P)", KeyOn(*frame, Qt::Key_P, Qt::ControlModifier)},
      {"Read All Data (Ctrl+R)", KeyOn(*frame, Qt::Key_R, Qt::ControlModifier)},
      {"Ecm Information", command(ID_ECM_INFORMATION)},
      {"Communication", command(ID_COMMUNICATION)},
      {"Setup parameter", command(ID_SETUP_PARAMETER)},
      {"Oxygen sensor characteristics", command(ID_OXYGEN_CHARACTERISTICS)},
      {"Hardware Analyze", command(ID_HARDWARE_ANALYZE)},
      {"Upgrade Firmware", command(ID_UPGRADE_FIRMWARE)},
      {"Program Information", command(ID_APP_ABOUT)},
      {"Voltage Input Setup.", trimButton("Voltage Input Setup.")},
      {"Engine Rev Limiter Setup.", trimButton("Engine Rev Limiter Setup.")},
      {"Sw-Mode Setup.", trimButton("Sw-Mode Setup.")},
      {"Acceleration Setup.", trimButton("Acceleration Setup.")},
  });
}

}  // namespace
}  // namespace v9
