#pragma once
// The program started on a profile of its own in a temporary folder, with
// no port opened; the test works on its main window and the program exits
// after it.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "mini/Program.h"
#include "mini/app/CMainApp.h"
#include "mini/app/CMainFrame.h"
#include "platform/Profile.h"

namespace mini {

class StartedProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgram(app, std::make_unique<platform::Profile>(
                                      platform::Profile::AtFile(dir.filePath("p.ini"))),
                             false));
    frame = app.MainWindow();
    ASSERT_NE(frame, nullptr);
  }
  void TearDown() override {
    if (frame) app.ExitInstance();
  }

  // Shows the main window at 1600 x 1000; true once it is on screen.
  bool ShowMainWindow() {
    frame->resize(1600, 1000);
    frame->show();
    return QTest::qWaitForWindowExposed(frame);
  }

  QTemporaryDir dir;
  CMainApp app;
  CMainFrame* frame = nullptr;
};

}  // namespace mini
