// The trim, trim tuning and quickshifter pages in the main window as a
// tuner meets them: values typed into a grid are in the parameter image at
// once and come back after a change of tab; "Send Data..." and "Read
// Data..." on these tabs move the page of the tab and the map set, with the
// page stored before a send and reloaded after a read.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "GridDriver.h"
#include "TestSupport.h"
#include "v9/pages/PagesInTheMainWindow.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/app/CUsbSpDlg.h"
#include "v9/grids/CTB1Wnd.h"
#include "v9/grids/CTB4Wnd.h"
#include "v9/grids/CTB5Wnd.h"
#include "v9/pages/CMsMap5View.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/FrameCommands.h"
#include "v9/res/Resources.h"
#include "v9/trim/CUsMap1View.h"
#include "v9/trim/CUsMap2View.h"
#include "v9/trim/CUsMap3View.h"
#include "v9/trim/TrimPages.h"
#include "v9/trim/TrimSetupButtons.h"

namespace v9 {
namespace {

// What a transfer dialog was asked to do, and what the image held then.
struct Transfer {
  int pageId;
  // Compared with CUsbSpDlg::kWrite for a send and CUsbSpDlg::kRead for a read.
  int mode;
};

// Drives tabs 7, 8 and 9 with real mouse and key events and answers the modal dialogs in code, so
// a test reads the result from the frame's tables and the grid's texts.
class TrimPagesGui : public PagesInTheMainWindow<&CreateTabPage> {
 protected:
  void TearDown() override {
    // The handler holds `this` and whatever `during` refers to, so it has to go before the window
    // and the fixture do.
    platform::SetModalHandlerForTest(nullptr);
    PagesInTheMainWindow::TearDown();
  }

  // Selects part of one row as a user would: the press sets the anchor, the move and release the
  // current cell. Rows and columns count as in CellText, where 0 is the caption or axis, so text
  // cell (2, 3) belongs to Cells[1][2].
  template <class Wnd>
  void Drag(int tab, int block, int row, int fromColumn, int toColumn) {
    Wnd* w = Grid<Wnd>(tab);
    QTest::mousePress(w, Qt::LeftButton, {}, testsupport::CellCentre(*w, block, row, fromColumn));
    QTest::mouseMove(w, testsupport::CellCentre(*w, block, row, toColumn));
    QTest::mouseRelease(w, Qt::LeftButton, {}, testsupport::CellCentre(*w, block, row, toColumn));
  }
  void Type(QWidget* w, const char* keys) { QTest::keyClicks(w, QString::fromLatin1(keys)); }
  // Tab 0 is the place to go to, or tab 1 when tab 0 itself is tested, so that a change of tab
  // really happens. The ASSERT leaves this helper but not the calling test.
  void AwayAndBack(int tab) {
    tabs->SelectTab(tab == 0 ? 1 : 0);
    tabs->SelectTab(tab);
    ASSERT_EQ(frame->CurrentTab(), tab);
  }
  // Every transfer dialog is answered at once without a port; `during`
  // runs while it is up (a read that "arrives" changes the image there).
  void AnswerTransfers(std::function<void(const CUsbSpDlg&)> during = {}) {
    // `during` is copied into the handler, but what it captured by reference is not: those
    // variables must live until the last transfer of the test.
    platform::SetModalHandlerForTest([this, during](QDialog& d) {
      if (auto* dlg = dynamic_cast<CUsbSpDlg*>(&d)) {
        transfers.push_back({dlg->PageId, dlg->TransferMode});
        if (during) during(*dlg);
      }
      // Dialogs of other kinds are rejected here too, so none waits for a user who isn't there.
      return int(QDialog::Rejected);
    });
  }

  std::vector<Transfer> transfers;
};

TEST_F(TrimPagesGui, TheTrimTabsHoldTheirOwnPages) {
  EXPECT_NE(dynamic_cast<CUsMap1Dlg*>(frame->PageDialogOf(7)), nullptr);
  EXPECT_NE(dynamic_cast<CUsMap2Dlg*>(frame->PageDialogOf(8)), nullptr);
  EXPECT_NE(dynamic_cast<CUsMap3Dlg*>(frame->PageDialogOf(9)), nullptr);
  // The unchecked cast relies on the dynamic_cast of tab 7 above having found the right class.
  auto* page = static_cast<CUsMap1Dlg*>(frame->PageDialogOf(7));
  const char* const texts[] = {"Voltage Input Setup.", "Engine Rev Limiter Setup.",
                               "Sw-Mode Setup.", "Acceleration Setup."};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(page->Buttons[i]->text(), texts[i]);
  tabs->SelectTab(7);
  EXPECT_EQ(page->PageView->geometry().top(), 30);  // below the button band
  EXPECT_EQ(page->PageView->height(), page->height() - 30);
}

TEST_F(TrimPagesGui, TheButtonsRunTheRegisteredSetupDialogs) {
  // Static, so that the runner's lambda can reach it without a capture; cleared because it
  // outlives a single run of the test.
  static std::vector<int> runs;
  runs.clear();
  SetTrimSetupRunner([](int button, FrameModel&, QWidget*) { runs.push_back(button); });
  tabs->SelectTab(7);
  auto* page = static_cast<CUsMap1Dlg*>(frame->PageDialogOf(7));
  // The runner is given numbers that start at 1: Buttons[3] reports 4 and Buttons[0] reports 1, in
  // the order of the clicks.
  QTest::mouseClick(page->Buttons[3], Qt::LeftButton);
  QTest::mouseClick(page->Buttons[0], Qt::LeftButton);
  SetTrimSetupRunner(nullptr);
  QTest::mouseClick(page->Buttons[1], Qt::LeftButton);  // none registered: nothing
  EXPECT_EQ(runs, (std::vector<int>{4, 1}));
}

TEST_F(TrimPagesGui, ValuesTypedIntoTheTrimParameterGridSurviveATabChange) {
  tabs->SelectTab(7);
  Drag<CTB4Wnd>(7, 0, 2, 2, 4);  // cold start, injection
  Type(Grid<CTB4Wnd>(7), "-2.5");
  AwayAndBack(7);
  // Text columns 2 to 4 of row 2 are Cells[1][1] to Cells[1][3], and -2.5 is kept in hundredths as
  // -250. Column 5, outside the drag, stays 0.
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(frame->ColdStartTable.Cells[1][c], -250) << c;
  EXPECT_EQ(frame->ColdStartTable.Cells[1][4], 0);
  // The two decimals show that the text was rebuilt from the table, since "-2.5" was typed.
  EXPECT_EQ(Grid<CTB4Wnd>(7)->Blocks[0].CellText[2][3], "-2.50");

  Drag<CTB4Wnd>(7, 2, 1, 5, 6);  // wideband voltage, beyond its range
  Type(Grid<CTB4Wnd>(7), "9");
  AwayAndBack(7);
  // The voltage row ends at 5, so the 9 is held to 5.00, stored as 500.
  EXPECT_EQ(frame->WidebandAfrTable.Cells[0][4], 500);
  EXPECT_EQ(frame->WidebandAfrTable.Cells[0][5], 500);
}

TEST_F(TrimPagesGui, ValuesTypedIntoTheTrimTuningGridStayWithTheirSet) {
  tabs->SelectTab(8);
  Drag<CTB5Wnd>(8, 0, 3, 2, 5);  // injection trim, 80 % throttle
  Type(Grid<CTB5Wnd>(8), "12");
  AwayAndBack(8);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(frame->TrimInjectionMapA.Cells[2][c], 1200) << c;
  EXPECT_EQ(frame->TrimIgnitionMapA.Cells[2][2], 0);

  // Writing MapSet alone leaves the old texts in the grid; ShowCurrentPage loads the tables of the
  // new set.
  frame->MapSet = 1;
  frame->ShowCurrentPage();
  EXPECT_EQ(Grid<CTB5Wnd>(8)->Blocks[0].CellText[3][3], "0");
  Drag<CTB5Wnd>(8, 1, 1, 1, 2);  // ignition trim of set B
  Type(Grid<CTB5Wnd>(8), "-3");
  // No store is asked for between the typing and this switch, so the -3 must have reached set B
  // while MapSet was still 1. The checks below would otherwise find it missing from B or put into
  // A.
  frame->MapSet = 0;
  frame->ShowCurrentPage();
  EXPECT_EQ(Grid<CTB5Wnd>(8)->Blocks[0].CellText[3][3], "12");
  EXPECT_EQ(frame->TrimIgnitionMapB.Cells[0][0], -300);
  EXPECT_EQ(frame->TrimIgnitionMapA.Cells[0][0], 0);
}

TEST_F(TrimPagesGui, ValuesTypedIntoTheQuickshifterGridSurviveATabChange) {
  tabs->SelectTab(9);
  EXPECT_EQ(Grid<CTB1Wnd>(9)->CellText[0][0], "Speed-10A");
  Drag<CTB1Wnd>(9, 0, 2, 3, 6);
  Type(Grid<CTB1Wnd>(9), "55");
  AwayAndBack(9);
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(frame->QuickShifterMapA.Cells[1][c], 5500) << c;
  EXPECT_EQ(Grid<CTB1Wnd>(9)->CellText[2][4], "55");
  frame->MapSet = 1;
  frame->ShowCurrentPage();
  // The corner caption carries the letter of the set, which tells the two quickshifter tables
  // apart on the screen.
  EXPECT_EQ(Grid<CTB1Wnd>(9)->CellText[0][0], "Speed-10B");
  EXPECT_EQ(Grid<CTB1Wnd>(9)->CellText[2][4], "0");
}

TEST_F(TrimPagesGui, TheTableMenuKeysStepAndInterpolateOnTheTrimTuningPage) {
  tabs->SelectTab(8);
  frame->MapIncDecStep = 0.5f;
  Drag<CTB5Wnd>(8, 1, 2, 3, 4);
  QTest::keyClick(Grid<CTB5Wnd>(8), Qt::Key_PageUp);
  QTest::keyClick(Grid<CTB5Wnd>(8), Qt::Key_PageUp);
  // Two steps of 0.5 from 0 make 1.00, stored as 100; text columns 3 and 4 are Cells[1][2] and
  // Cells[1][3].
  EXPECT_EQ(frame->TrimIgnitionMapA.Cells[1][2], 100);
  EXPECT_EQ(frame->TrimIgnitionMapA.Cells[1][3], 100);
  QTest::keyClick(Grid<CTB5Wnd>(8), Qt::Key_I);
  // Interpolating ends the selection, whereas the steps before it kept the range for the next key.
  EXPECT_FALSE(Grid<CTB5Wnd>(8)->RangeSelected);
}

TEST_F(TrimPagesGui, LiveDataMovesTheMarkersOfTheShownTrimPage) {
  tabs->SelectTab(7);
  CTB4Wnd* grid = Grid<CTB4Wnd>(7);
  frame->LiveValid = true;
  frame->LiveEct = 50;  // above the last cold-start temperature
  frame->LiveRpm = 1000;
  frame->LiveSpeed = 200;
  frame->LiveAfr = 14.7f;
  frame->UpdateLiveViews();
  // 50 degrees lies beyond the axis end of 45, so the marker stops at column 10 instead of running
  // off the table.
  EXPECT_EQ(grid->Blocks[0].LiveMarkerX, 10 * grid->ColumnWidth);
  EXPECT_EQ(grid->Blocks[0].LiveMarkerY, 3 * grid->RowHeight);

  tabs->SelectTab(9);
  frame->UpdateLiveViews();
  // The page shown gets the AFR, here in its first cell for 1000 rpm and a speed of 200.
  EXPECT_EQ(Grid<CTB1Wnd>(9)->AfrOverlay[1][1], "14.7");
  frame->LiveValid = false;
}

TEST_F(TrimPagesGui, NewOnATrimTabPutsTheShownTablesBackAndReloadsThePage) {
  tabs->SelectTab(8);
  frame->MapSet = 1;
  frame->TrimInjectionMapB.Cells[0][0] = 500;
  frame->TrimInjectionMapA.Cells[0][0] = 600;
  frame->ShowCurrentPage();
  EXPECT_EQ(Grid<CTB5Wnd>(8)->Blocks[0].CellText[1][1], "5");
  frame->Action(v9res::ID_FILE_NEW)->trigger();
  // New resets the tables of the shown set B and leaves set A with its 600.
  EXPECT_EQ(frame->TrimInjectionMapB.Cells[0][0], 0);
  EXPECT_EQ(frame->TrimInjectionMapA.Cells[0][0], 600);
  EXPECT_EQ(Grid<CTB5Wnd>(8)->Blocks[0].CellText[1][1], "0");

  tabs->SelectTab(7);
  frame->ColdStartTable.ColumnAxis[2] = 1250;
  frame->ColdStartTable.Cells[0][0] = 150;
  frame->ShowCurrentPage();
  // 1250 hundredths is not a whole temperature, so the axis text shows decimals until New restores
  // the default 10.
  EXPECT_EQ(Grid<CTB4Wnd>(7)->Blocks[0].CellText[0][3], "12.50");
  EXPECT_EQ(Grid<CTB4Wnd>(7)->Blocks[0].CellText[1][1], "1.50");
  frame->Action(v9res::ID_FILE_NEW)->trigger();
  EXPECT_EQ(Grid<CTB4Wnd>(7)->Blocks[0].CellText[0][3], "10");
  EXPECT_EQ(Grid<CTB4Wnd>(7)->Blocks[0].CellText[1][1], "0");
}

// A tab and map set, with the page id that a transfer started there must carry.
struct RouteCase {
  int tab, mapSet, pageId;
};

class TrimPagesTransfers : public TrimPagesGui, public ::testing::WithParamInterface<RouteCase> {};

// The table is looked at while the dialog is up, because that is the moment which proves the
// order: stored before the send, reloaded after the read.
TEST_P(TrimPagesTransfers, SendStoresThePageFirstAndReadReloadsIt) {
  const RouteCase k = GetParam();
  tabs->SelectTab(k.tab);
  frame->MapSet = k.mapSet;
  frame->ShowCurrentPage();
  // A value typed but not yet stored by the grid, then a value the ECU
  // "sends back".
  MapTable* table = nullptr;
  // Points at the block whose texts belong to `table`; the two must match, as the handler changes
  // one and the last check reads the other.
  GridBlock* block = nullptr;
  int row = 1, column = 2;
  PageView* view = frame->PageViewOf(k.tab);
  if (k.tab == 7) {
    table = &frame->IdleStartTable;
    block = &static_cast<CUsMap1View*>(view)->Grid->Blocks[1];
  } else if (k.tab == 8) {
    table = k.mapSet ? &frame->TrimInjectionMapB : &frame->TrimInjectionMapA;
    block = &static_cast<CUsMap2View*>(view)->Grid->Blocks[0];
  } else {
    table = k.mapSet ? &frame->QuickShifterMapB : &frame->QuickShifterMapA;
    block = static_cast<CUsMap3View*>(view)->Grid;
  }
  // Set straight into the text without key events, so the image learns of it from the store that
  // precedes the send.
  block->CellText[row][column] = "4.25";
  // Stays -1 if no write dialog comes up, which can't be mistaken for the expected 425.
  int storedWhenSent = -1;
  // A write notes what the table holds; a read puts 333 into it. The dialog still answers
  // Rejected, so the reload that shows "3.33" doesn't depend on an accepted dialog.
  AnswerTransfers([&](const CUsbSpDlg& dlg) {
    if (dlg.TransferMode == CUsbSpDlg::kWrite) storedWhenSent = table->Cells[row - 1][column - 1];
    else table->Cells[row - 1][column - 1] = 333;
  });
  frame->Action(v9res::ID_SEND_DATA)->trigger();
  frame->Action(v9res::ID_READ_DATA)->trigger();
  // Stops the test here if a transfer is missing, as the lines below index both entries.
  ASSERT_EQ(transfers.size(), 2u);
  EXPECT_EQ(transfers[0].pageId, k.pageId);
  EXPECT_EQ(transfers[0].mode, CUsbSpDlg::kWrite);
  EXPECT_EQ(transfers[1].pageId, k.pageId);
  EXPECT_EQ(transfers[1].mode, CUsbSpDlg::kRead);
  EXPECT_EQ(storedWhenSent, 425);
  EXPECT_EQ(block->CellText[row][column], "3.33");
}

// Tab 7 uses page 12 for both sets because its tables are shared; tabs 8 and 9 have a page for set
// A and the next number for set B.
INSTANTIATE_TEST_SUITE_P(Cases, TrimPagesTransfers,
                         ::testing::Values(RouteCase{7, 0, 12}, RouteCase{7, 1, 12},
                                           RouteCase{8, 0, 13}, RouteCase{8, 1, 14},
                                           RouteCase{9, 0, 15}, RouteCase{9, 1, 16}));

}  // namespace
}  // namespace v9
