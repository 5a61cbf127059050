// The assembled program: the pages and commands every subsystem wires in.
#include <QAction>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Profile.h"
#include "v9/Program.h"
#include "v9/core/CMainApp.h"
#include "v9/core/CMainFrame.h"
#include "v9/core/PageInterface.h"
#include "v9/pages/CMsMapDlg.h"

namespace v9 {
namespace {

TEST(Program, TheMapPagesFillTheirTabsAndNewHasItsHandler) {
  QTemporaryDir dir;
  InstallPages();
  CMainApp app;
  ASSERT_TRUE(app.InitInstance(
      std::make_unique<platform::Profile>(platform::Profile::AtFile(dir.filePath("p.ini"))),
      false));
  CMainFrame& frame = *app.MainWindow();
  WireMainFrame(frame);
  for (int tab : {0, 1, 2, 3, 5, 6})
    EXPECT_NE(dynamic_cast<CMsMapDlg*>(frame.PageDialogs[tab]), nullptr) << tab;
  EXPECT_EQ(frame.PageViewOf(4), nullptr);
  EXPECT_TRUE(frame.Action(32805)->isEnabled());
  SetPageFactory(nullptr);
}

}  // namespace
}  // namespace v9
