// The page dialog and view shell of the map pages: the view fills its
// dialog at any size, titles the main window when it paints, and a second
// initial update only loads once more.
#include <QTest>
#include <gtest/gtest.h>

#include "FakeMapGrid.h"
#include "TestSupport.h"
#include "mini/pages/CpgMapDlg.h"

namespace mini {
namespace {

TEST(CpgMapDlg, TheViewCoversTheDialogAtEverySize) {
  pagetest::CountingFrame frame;
  MapPageDlg dlg(*PageRulesOfTab(kTabIgnitionTps), frame, nullptr);
  ASSERT_NE(dlg.PageView, nullptr);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  for (QSize size : {QSize(1600, 900), QSize(0, 0), QSize(317, 41)}) {
    dlg.resize(size);
    EXPECT_EQ(dlg.PageView->geometry(), QRect(QPoint(0, 0), size));
    EXPECT_EQ(dlg.PageView->GridWnd->geometry(), QRect(QPoint(0, 0), size));
  }
}

TEST(CpgMapView, APaintTitlesTheMainWindowWithTheEcuModel) {
  pagetest::CountingFrame frame;
  frame.EcuModelText = "No Model found.";
  QWidget top;
  top.setWindowTitle("anything");
  auto* dlg = new MapPageDlg(*PageRulesOfTab(kTabInjectionKpa), frame, &top);
  dlg->resize(800, 600);
  top.resize(800, 600);
  top.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
  dlg->PageView->GridWnd->repaint();
  EXPECT_EQ(top.windowTitle(), "No Model found.");
}

TEST(CpgMapView, ASecondInitialUpdateLoadsTheTablesAgain) {
  pagetest::CountingFrame frame;
  MapPageDlg dlg(*PageRulesOfTab(kTabInjectionTps), frame, nullptr);
  frame.InjectionTpsMapA.Cells[0][0] = 150;
  dlg.PageView->OnInitialUpdate();
  EXPECT_EQ(dlg.PageView->Grid->CellText[1][1], "1.50");
  EXPECT_EQ(dlg.PageView->Grid->MainFrame, &frame);
}

}  // namespace
}  // namespace mini
