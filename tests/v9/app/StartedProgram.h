#pragma once
// The whole program on a profile of its own in a temporary folder: the
// test starts it (ProgramUnderTest) or finds it started and its main window
// shown at 1200 x 800 (StartedProgram); the program exits after the test
// with the page factory its start-up registered. A test of the main window
// itself starts the window alone, with the pages and command handlers it
// names and none of the program's other parts.
#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "v9/Program.h"
#include "v9/app/CMainApp.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/PageInterface.h"

namespace v9 {

class ProgramUnderTest : public testsupport::ProgramFixture<CMainApp, CMainFrame, &SetPageFactory> {
 protected:
  ProgramUnderTest() : ProgramFixture({1200, 800}) {}

  // Starts the program with its main window hidden.
  void Start() {
    ASSERT_TRUE(StartProgram(app, OwnProfile(), false));
    TakeMainWindow();
  }
  // Starts the main window alone, hidden: `pages` makes the pages on its
  // tabs (blank pages without it) and `attach` gives commands their
  // handlers (the frame's own commands only without it).
  void StartMainWindow(PageFactory pages = nullptr, void (*attach)(CMainFrame&) = nullptr) {
    SetPageFactory(pages);
    ASSERT_TRUE(app.InitInstance(OwnProfile(), false));
    ASSERT_NO_FATAL_FAILURE(TakeMainWindow());
    if (attach) attach(*frame);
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
