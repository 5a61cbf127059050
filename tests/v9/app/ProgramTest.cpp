// The assembled program: the main window with every subsystem attached.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Profile.h"
#include "v9/Program.h"
#include "v9/core/CMainApp.h"
#include "v9/core/CMainFrame.h"
#include "v9/core/PageInterface.h"
#include "v9/pages/CMsMap5View.h"
#include "v9/pages/CMsMapDlg.h"

namespace v9 {
namespace {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgram(app, std::make_unique<platform::Profile>(
                                      platform::Profile::AtFile(dir.filePath("p.ini"))),
                             false));
    frame = app.MainWindow();
    frame->resize(1200, 800);
    frame->show();
  }
  void TearDown() override {
    platform::SetFileHandlerForTest(nullptr);
    SetPageFactory(nullptr);
  }
  QTemporaryDir dir;
  CMainApp app;
  CMainFrame* frame = nullptr;
};

TEST_F(ProgramTest, SaveAsThenOpenBringsTheValuesBack) {
  const QString path = dir.filePath("map.cfg");
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  frame->Action(32808)->trigger();
  ASSERT_TRUE(QFile::exists(path));
  frame->IgnitionTpsMapA.Cells[3][4] = 0;
  frame->Action(32806)->trigger();
  EXPECT_EQ(frame->IgnitionTpsMapA.Cells[3][4], 1234);
}

TEST_F(ProgramTest, TheMapPagesAndTheEnrichmentPageFillTheirTabsAndNewHasItsHandler) {
  for (int tab : {0, 1, 2, 3, 5, 6})
    EXPECT_NE(dynamic_cast<CMsMapDlg*>(frame->PageDialogs[tab]), nullptr) << tab;
  EXPECT_NE(dynamic_cast<CMsMap5Dlg*>(frame->PageDialogs[4]), nullptr);
  EXPECT_TRUE(frame->Action(32805)->isEnabled());
}

TEST_F(ProgramTest, TheOxygenPageCurveEditorsAndManualMonitorHaveTheirCommands) {
  for (int id : {32789, 32780, 32843, 32796}) EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;
}

}  // namespace
}  // namespace v9
