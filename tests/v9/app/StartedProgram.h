#pragma once
// The whole program on a profile of its own in a temporary folder: the
// test starts it (ProgramUnderTest) or finds it started and its main window
// shown at 1200 x 800 (StartedProgram); the program exits after the test
// with the page factory its start-up registered.
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Profile.h"
#include "v9/Program.h"
#include "v9/app/CMainApp.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/PageInterface.h"

namespace v9 {

class ProgramUnderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (frame) app.ExitInstance();
    frame = nullptr;
    SetPageFactory(nullptr);
  }

  // Starts the program with its main window hidden.
  void Start() {
    ASSERT_TRUE(StartProgram(app, std::make_unique<platform::Profile>(
                                      platform::Profile::AtFile(dir.filePath("p.ini"))),
                             false));
    frame = app.MainWindow();
    ASSERT_NE(frame, nullptr);
  }
  // Shows the main window at `size`; true once it is on screen.
  bool ShowMainWindow(QSize size = {1200, 800}) {
    frame->resize(size);
    frame->show();
    return QTest::qWaitForWindowExposed(frame);
  }

  QTemporaryDir dir;
  CMainApp app;
  CMainFrame* frame = nullptr;
};

// The same, started and shown at 1200 x 800 before each test.
class StartedProgram : public ProgramUnderTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(ShowMainWindow());
  }
};

}  // namespace v9
