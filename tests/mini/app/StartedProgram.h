#pragma once
// The whole program under test: ProgramUnderTest starts it on the profile
// a test gives; StartedProgram finds it started on a profile of its own in
// a temporary folder, with no port opened, and ShownProgram has its main
// window shown as well. The test works on its main window and the program
// exits after it. A test of the main window itself starts the window
// alone, with the pages, command handlers and serial control it names and
// none of the program's other parts.
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "ProgramFixture.h"
#include "mini/Program.h"
#include "mini/app/CMainApp.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/app/PageInterface.h"
#include "platform/CommControl.h"

namespace mini {

// What the main window started alone is made with.
struct MainWindowParts {
  // The pages on its tabs; blank pages without it.
  PageFactory pages = nullptr;
  // Gives commands their handlers; the frame's own commands only without it.
  std::function<void(CMainFrame&)> attach;
  // Its serial control; the serial port without it.
  std::unique_ptr<platform::CommControl> comm;
};

class ProgramUnderTest : public testsupport::ProgramFixture<CMainApp, CMainFrame, &SetPageFactory> {
 protected:
  ProgramUnderTest() : ProgramFixture({1600, 1000}) {}

  void StartOn(std::unique_ptr<platform::Profile> profile) {
    ASSERT_TRUE(StartProgram(app, std::move(profile), false));
    TakeMainWindow();
  }
  // Starts the main window alone on `profile`, hidden.
  void StartMainWindowOn(std::unique_ptr<platform::Profile> profile, MainWindowParts parts = {}) {
    SetPageFactory(parts.pages);
    ASSERT_TRUE(app.InitInstance(std::move(profile), false, std::move(parts.comm)));
    ASSERT_NO_FATAL_FAILURE(TakeMainWindow());
    if (parts.attach) parts.attach(*frame);
  }
  // The page dialog on a tab, where the program keeps it: in the main
  // form's tab control.
  CPageDialog* PageOfTab(TabId tab) const { return frame->MainView->PageTabs->Pages[tab]; }
};

class StartedProgram : public ProgramUnderTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOn(OwnProfile())); }
};

// The same, with its main window shown at 1600 x 1000 before each test.
class ShownProgram : public StartedProgram {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartedProgram::SetUp());
    ASSERT_TRUE(ShowMainWindow());
  }
};

}  // namespace mini
