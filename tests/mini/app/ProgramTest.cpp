// The assembled program: the main window with every subsystem attached.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "mini/Program.h"
#include "mini/core/CMainApp.h"
#include "mini/core/CMainFormDlg.h"
#include "mini/core/CMainFrame.h"
#include "mini/core/CTabCtrlEx.h"
#include "mini/res/Resources.h"
#include "platform/Profile.h"

namespace mini {
namespace {

TEST(Program, StartsWithItsMainWindowEightTabsAndTheLinkTick) {
  QTemporaryDir dir;
  CMainApp app;
  ASSERT_TRUE(StartProgram(app, std::make_unique<platform::Profile>(
                                    platform::Profile::AtFile(dir.filePath("p.ini"))),
                           false));
  CMainFrame* frame = app.MainWindow();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->windowTitle(), "Untitled - TORQUILL v8.9");
  EXPECT_EQ(frame->MainView->PageTabs->Bar()->count(), 8);
  EXPECT_TRUE(frame->Timers.IsRunning(0));
  EXPECT_TRUE(frame->Action(minires::ID_COMMUNICATION_SETUP)->isEnabled());
  EXPECT_TRUE(frame->Action(minires::ID_FILE_OPEN)->isEnabled());
  EXPECT_TRUE(frame->Action(minires::ID_FILE_SAVE_AS)->isEnabled());
  app.ExitInstance();
}

}  // namespace
}  // namespace mini
