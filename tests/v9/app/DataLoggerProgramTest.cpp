// The datalogger in the assembled program: the menu command opens it and a
// loaded log lays its AFRs over the first three map pages.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/Profile.h"
#include "v9/Program.h"
#include "v9/core/CMainApp.h"
#include "v9/core/CMainFrame.h"
#include "v9/core/PageInterface.h"
#include "v9/grids/MapGrid.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/CMsMapView.h"

namespace v9 {
namespace {

void SmallAxes(MapTable& t) {
  t.ColumnCount = 3;
  t.RowCount = 3;
  t.ColumnAxis[0] = 1000, t.ColumnAxis[1] = 2000, t.ColumnAxis[2] = 3000;
  t.RowAxis[0] = 100, t.RowAxis[1] = 80, t.RowAxis[2] = 60;
}

TEST(DataLoggerProgram, ALoadedLogFillsTheAfrOverlayOfTheFirstThreeMapPages) {
  QTemporaryDir dir;
  CMainApp app;
  ASSERT_TRUE(StartProgram(
      app, std::make_unique<platform::Profile>(platform::Profile::AtFile(dir.filePath("p.ini"))),
      false));
  CMainFrame* frame = app.MainWindow();
  frame->resize(1200, 800);
  frame->show();
  SmallAxes(frame->IgnitionTpsMapA);
  SmallAxes(frame->InjectionTpsMapA);
  SmallAxes(frame->InjectionKpaMapA);

  frame->Action(32835)->trigger();
  ASSERT_TRUE(frame->DatalogWndOpen);
  CMsDatalogWnd* wnd = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<CMsDatalogWnd*>(w)) wnd = d;
  ASSERT_NE(wnd, nullptr);

  // One record: 1500 rpm, TPS 90, MAP 70 kPa, AFR 13.1 (internal sensor).
  const QString path = dir.filePath("ride.log");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\t0\r\n1500\t90\t0\t0\t70\t0\t0\t0\t0\t0\t131\t147\t0\t0\t0\t0\t0\t0\t0\r\n");
  }
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  wnd->OnLogOpen();
  platform::SetFileHandlerForTest(nullptr);

  auto overlay = [&](int page, int row, int column) {
    auto* dlg = dynamic_cast<CMsMapDlg*>(frame->PageDialogs[page]);
    return dlg && dlg->PageView && dlg->PageView->Grid ? dlg->PageView->Grid->AfrOverlay[row][column]
                                                       : QString("no grid");
  };
  EXPECT_EQ(overlay(0, 1, 2), "13.1");
  EXPECT_EQ(overlay(1, 1, 2), "13.1");
  EXPECT_EQ(overlay(2, 2, 2), "13.1") << "the MAP page takes its row from the pressure";
  wnd->close();
  QApplication::processEvents();
  SetPageFactory(nullptr);
}

}  // namespace
}  // namespace v9
