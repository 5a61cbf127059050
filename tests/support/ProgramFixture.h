#pragma once
// A program's application object and main window under test, on a profile
// of the test's own in a temporary folder. The program exits after the test
// and the page factory a start registered is dropped. `App` is the
// program's application class, `Frame` its main window, `SetPages` the
// program's page factory setter; a start's InitInstance or StartProgram is
// the program's own and stays with the program's fixture.
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "OwnedWindows.h"
#include "platform/Profile.h"

namespace testsupport {

template <class App, class Frame, auto SetPages>
class ProgramFixture : public ::testing::Test {
 protected:
  // `shownSize` is the size the main window is shown at unless a test
  // names another.
  explicit ProgramFixture(QSize shownSize) : shownSize_(shownSize) {}

  void TearDown() override {
    if (frame) app.ExitInstance();
    frame = nullptr;
    SetPages(nullptr);
  }

  // The started program's main window; fails when there is none.
  void TakeMainWindow() {
    frame = app.MainWindow();
    ASSERT_NE(frame, nullptr);
  }
  // Shows the main window at `size`; true once it is on screen.
  bool ShowMainWindow(QSize size) {
    frame->resize(size);
    frame->show();
    return QTest::qWaitForWindowExposed(frame);
  }
  bool ShowMainWindow() { return ShowMainWindow(shownSize_); }
  // Shows it at `size` as the active window, where its keys work.
  bool ShowActiveMainWindow(QSize size) { return ShowActive(*frame, size); }
  bool ShowActiveMainWindow() { return ShowActiveMainWindow(shownSize_); }

  // The profile of the test's own: a test seeds it before the start and
  // reads it after.
  platform::Profile SavedProfile() const { return platform::Profile::AtFile(dir.filePath("p.ini")); }
  std::unique_ptr<platform::Profile> OwnProfile() const {
    return std::make_unique<platform::Profile>(SavedProfile());
  }

  QTemporaryDir dir;
  App app;
  Frame* frame = nullptr;

 private:
  QSize shownSize_;
};

}  // namespace testsupport
