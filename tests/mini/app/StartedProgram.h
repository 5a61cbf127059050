#pragma once
// The whole program under test: ProgramUnderTest starts it on the profile
// a test gives; StartedProgram finds it started on a profile of its own in
// a temporary folder, with no port opened. The test works on its main
// window and the program exits after it. A test of the main window itself
// starts the window alone, with the pages, command handlers and serial
// control it names and none of the program's other parts.
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "mini/Program.h"
#include "mini/app/CMainApp.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/PageInterface.h"
#include "platform/CommControl.h"
#include "platform/Profile.h"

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

class ProgramUnderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (frame) app.ExitInstance();
    frame = nullptr;
    SetPageFactory(nullptr);
  }

  void StartOn(std::unique_ptr<platform::Profile> profile) {
    ASSERT_TRUE(StartProgram(app, std::move(profile), false));
    frame = app.MainWindow();
    ASSERT_NE(frame, nullptr);
  }
  // Starts the main window alone on `profile`, hidden.
  void StartMainWindowOn(std::unique_ptr<platform::Profile> profile, MainWindowParts parts = {}) {
    SetPageFactory(parts.pages);
    ASSERT_TRUE(app.InitInstance(std::move(profile), false, std::move(parts.comm)));
    frame = app.MainWindow();
    ASSERT_NE(frame, nullptr);
    if (parts.attach) parts.attach(*frame);
  }
  // Shows the main window at `size`; true once it is on screen.
  bool ShowMainWindow(QSize size = {1600, 1000}) {
    frame->resize(size);
    frame->show();
    return QTest::qWaitForWindowExposed(frame);
  }

  // The profile of the test's own in a temporary folder: a test seeds it
  // before the start and reads it after.
  platform::Profile SavedProfile() const { return platform::Profile::AtFile(dir.filePath("p.ini")); }
  std::unique_ptr<platform::Profile> OwnProfile() const {
    return std::make_unique<platform::Profile>(SavedProfile());
  }

  QTemporaryDir dir;
  CMainApp app;
  CMainFrame* frame = nullptr;
};

class StartedProgram : public ProgramUnderTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOn(OwnProfile())); }
};

}  // namespace mini
