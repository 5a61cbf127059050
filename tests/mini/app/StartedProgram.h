#pragma once
// The whole program under test: ProgramUnderTest starts it on the profile
// a test gives; StartedProgram finds it started on a profile of its own in
// a temporary folder, with no port opened. The test works on its main
// window and the program exits after it.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "mini/Program.h"
#include "mini/app/CMainApp.h"
#include "mini/app/CMainFrame.h"
#include "platform/Profile.h"

namespace mini {

class ProgramUnderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (frame) app.ExitInstance();
    frame = nullptr;
  }

  void StartOn(std::unique_ptr<platform::Profile> profile) {
    ASSERT_TRUE(StartProgram(app, std::move(profile), false));
    frame = app.MainWindow();
    ASSERT_NE(frame, nullptr);
  }
  // Shows the main window at 1600 x 1000; true once it is on screen.
  bool ShowMainWindow() {
    frame->resize(1600, 1000);
    frame->show();
    return QTest::qWaitForWindowExposed(frame);
  }

  CMainApp app;
  CMainFrame* frame = nullptr;
};

class StartedProgram : public ProgramUnderTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(
        StartOn(std::make_unique<platform::Profile>(platform::Profile::AtFile(dir.filePath("p.ini")))));
  }

  QTemporaryDir dir;
};

}  // namespace mini
