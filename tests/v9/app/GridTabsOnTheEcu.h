#pragma once
// The whole program against the ECU emulator with its main window large
// enough to show every grid tab whole, as a tuner uses the grids: a tab
// shown and laid out, a cell's grid engine, and Enter pressed on the main
// window, whose accelerator turns it into "Send Data...". Boxes are
// recorded and the transfer dialogs run in a real event loop until they
// end.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ModalLoop.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/grids/GridCore.h"

namespace v9 {

class GridTabsOnTheEcu : public ProgramOnTheEcu {
 protected:
  GridTabsOnTheEcu() { windowSize = {1600, 1000}; }
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOnTheEcu()); }
  void TearDown() override {
    platform::SetFileHandlerForTest(nullptr);
    ProgramOnTheEcu::TearDown();
  }

  // The grid widget of the tab, shown and laid out as the user sees it.
  QWidget* ShowTab(int tab) {
    frame->MainView->TabControl->SelectTab(tab);
    PageView* view = frame->PageViewOf(tab);
    if (!view || !view->ViewWidget()) return nullptr;
    view->ViewWidget()->repaint();
    return view->ViewWidget();
  }
  static GridCore& Engine(QWidget* w) { return *dynamic_cast<GridCore*>(w); }
  // A key on the grid of the active main window, where its accelerators
  // see it first.
  void Press(QWidget* grid, Qt::Key key) {
    // A transfer dialog had the focus before; the window manager gives it
    // back to the main window, here the test does.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(grid, key);
  }
  void PressEnter(QWidget* grid) { Press(grid, Qt::Key_Return); }  // "Send Data..."

  testsupport::BoxRecorder boxes;
  testsupport::ModalLoop transfers;
};

}  // namespace v9
