#pragma once
// The whole program on a profile of its own in a temporary folder: the
// test starts it (ProgramUnderTest) or finds it started and its main window
// shown at 1200 x 800 (StartedProgram); the program exits after the test
// with the page factory its start-up registered. A test of the main window
// itself starts the window alone, with the pages and command handlers it
// names and none of the program's other parts.
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "OwnedWindows.h"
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
    ASSERT_TRUE(StartProgram(app, OpenProfile(), false));
    frame = app.MainWindow();
    ASSERT_NE(frame, nullptr);
  }
  // Starts the main window alone, hidden: `pages` makes the pages on its
  // tabs (blank pages without it) and `attach` gives commands their
  // handlers (the frame's own commands only without it).
  void StartMainWindow(PageFactory pages = nullptr, void (*attach)(CMainFrame&) = nullptr) {
    SetPageFactory(pages);
    ASSERT_TRUE(app.InitInstance(OpenProfile(), false));
    frame = app.MainWindow();
    ASSERT_NE(frame, nullptr);
    if (attach) attach(*frame);
  }
  // Shows the main window at `size`; true once it is on screen.
  bool ShowMainWindow(QSize size = {1200, 800}) {
    frame->resize(size);
    frame->show();
    return QTest::qWaitForWindowExposed(frame);
  }
  // Shows it at `size` as the active window, where its keys work.
  bool ShowActiveMainWindow(QSize size = {1200, 800}) { return testsupport::ShowActive(*frame, size); }
  // The profile the program starts on and writes back: a test seeds it
  // before the start and reads it after.
  platform::Profile SavedProfile() const { return platform::Profile::AtFile(dir.filePath("p.ini")); }

  QTemporaryDir dir;
  CMainApp app;
  CMainFrame* frame = nullptr;

 private:
  std::unique_ptr<platform::Profile> OpenProfile() const {
    return std::make_unique<platform::Profile>(SavedProfile());
  }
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
