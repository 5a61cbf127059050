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
#include "mini/res/Resources.h"

namespace mini {
namespace {

using namespace minires;

class PopupOwnerTest : public StartedProgram {
 protected:
  void SetUp() override {
    {
      // Sending needs the ECU's page commit code.
      platform::Profile profile = SavedProfile();
      profile.WriteProfileString("General", "PageCommit", "635AA5BA");
      profile.Sync();
    }
    StartedProgram::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ShowActiveMainWindow(QSize(1200, 700)));
  }
  testsupport::BoxRecorder boxes;
};

TEST_F(PopupOwnerTest, ThePopupWindowsBelongToTheMainWindow) {
  using testsupport::CommandOn;
  testsupport::ExpectOneOwnedWindowEach(*frame, {
      {"Injection degree adjust", CommandOn(*frame, ID_INJECTION_DEGREE_ADJUST)},
      {"ignition pulse width (live view's menu)", CommandOn(*frame, ID_IGNITION_PW_ADJUST)},
      {"Graph 3D View (Ctrl+D)", testsupport::KeyOn(*frame, Qt::Key_D, Qt::ControlModifier)},
  });
}

TEST_F(PopupOwnerTest, TheDialogsAndTransferWindowsBelongToTheMainWindow) {
  auto command = [this](int id) { return testsupport::CommandOn(*frame, id); };
  testsupport::ExpectDialogsOwned(*frame, testsupport::TransferKeys(*frame));
  testsupport::ExpectDialogsOwned(*frame, {
      {"General parameter setup", command(ID_GENERAL_PARAMETER_SETUP)},
      {"Oxygen sensor characteristics setup", command(ID_OXYGEN_SENSOR_SETUP)},
      {"Communication / Serial number", command(ID_COMMUNICATION_SETUP)},
      {"serial number", command(ID_SERIAL_NUMBER)},
      {"Update Firmware", command(ID_UPDATE_FIRMWARE)},
      {"About Program", command(ID_APP_ABOUT)},
  });
}

}  // namespace
}  // namespace mini
