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

class PopupOwnerTest : public ProgramUnderTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(ShowActiveMainWindow(QSize(1200, 700)));
  }
  testsupport::BoxRecorder boxes;
};

TEST_F(PopupOwnerTest, ThePopupWindowsBelongToTheMainWindow) {
  using testsupport::CommandOn;
  testsupport::ExpectOneOwnedWindowEach(*frame, {
      {"3D Graph", CommandOn(*frame, ID_3D_GRAPH)},
      {"Pulse Width Adjust", CommandOn(*frame, ID_PULSE_WIDTH_ADJUST)},
      {"Speed Correction Adjust", CommandOn(*frame, ID_SPEED_CORRECTION_ADJUST)},
      {"Manual setup", CommandOn(*frame, ID_MANUAL_SETUP)},
      {"Data Logger", CommandOn(*frame, ID_DATA_LOGGER)},
  });
}

TEST_F(PopupOwnerTest, CtrlDOpensTheOwned3DGraph) {
  testsupport::ExpectOneOwnedWindowOpens(*frame, testsupport::KeyOn(*frame, Qt::Key_D, Qt::ControlModifier));
}

TEST_F(PopupOwnerTest, TheDialogsAndTransferWindowsBelongToTheMainWindow) {
  auto command = [this](int id) { return testsupport::CommandOn(*frame, id); };
  auto trimButton = [this](const char* text) { return [this, text] { ClickTrimPageButton(*frame, text); }; };
  testsupport::ExpectDialogsOwned(*frame, testsupport::TransferKeys(*frame));
  testsupport::ExpectDialogsOwned(*frame, {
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
