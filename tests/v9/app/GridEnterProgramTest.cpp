// Every grid tab of the program against the ECU emulator, as a tuner uses
// it: a click on a cell, a value beyond the cell's range typed on the
// keyboard, then Enter, which the main window's accelerator turns into
// "Send Data...". What the ECU keeps is the value held to its range, and
// the grid shows the value that was sent.
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

#include "ProgramOnTheEcu.h"
#include "GridDriver.h"
#include "ModalLoop.h"
#include "TestSupport.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/PageImage.h"
#include "v9/grids/GridCore.h"
#include "v9/pages/MapPageTable.h"

namespace v9 {
namespace {

class GridEnterOnTheEcu : public ProgramOnTheEcu {
 protected:
  GridEnterOnTheEcu() { windowSize = {1600, 1000}; }
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOnTheEcu()); }

  // The grid widget of the tab, shown and laid out as the user sees it.
  QWidget* ShowTab(int tab) {
    frame->MainView->TabControl->SelectTab(tab);
    PageView* view = frame->PageViewOf(tab);
    if (!view || !view->ViewWidget()) return nullptr;
    view->ViewWidget()->repaint();
    return view->ViewWidget();
  }
  static GridCore& Engine(QWidget* w) { return *dynamic_cast<GridCore*>(w); }
  void PressEnter(QWidget* grid) {
    // A transfer dialog had the focus before; the window manager gives it
    // back to the main window, here the test does.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(grid, Qt::Key_Return);  // "Send Data..."
  }
  testsupport::BoxRecorder boxes;
  // The transfer dialogs run in a real event loop until they end.
  testsupport::ModalLoop transfers;
};

struct EnterCase {
  int tab, block, row, column;
  const char* typed;
  const char* shown;  // the cell after Enter
  int pageId, word;   // the page sent and the word of the cell
  int ecuWord;        // what the ECU holds there
};

TEST_F(GridEnterOnTheEcu, AValueTypedBeyondItsRangeReachesTheEcuHeldToTheRange) {
  const EnterCase cases[] = {
      // Ignition by TPS, 0..60, word = hundredths + 6000.
      {0, 0, 2, 3, "99", "60", 1, 27, 12000},
      // Injection by TPS and by MAP, -100..150, word = hundredths + 10000.
      {1, 0, 2, 3, "999", "150", 5, 27, 25000},
      {2, 0, 4, 6, "999", "150", 3, 80, 25000},
      // Injection timing, 0..720, word = tenths of a degree.
      {3, 0, 2, 3, "999", "720", 10, 17, 7200},
      // Enrichment: engine temperature, idle control row, 0..100.
      {4, 0, 3, 3, "999", "100", 7, 77, 10000},
      // Enrichment: intake air, ignition row, -20..20, word + 2000.
      {4, 1, 1, 2, "99", "20", 7, 126, 4000},
      // Trim parameters: idle start injection -10..10 (word + 1000), idle
      // control -100..100 (word + 10000), cold start injection -5..5 (word
      // + 500), wideband AFR 0..20.
      {7, 1, 1, 4, "99", "10", 12, 63, 2000},
      {7, 1, 2, 3, "999", "100", 12, 72, 20000},
      {7, 0, 2, 3, "-5.5", "-5", 12, 42, 0},
      {7, 2, 2, 5, "99", "20", 12, 104, 2000},
      // Trim tuning: injection -30..30 (word + 3000), ignition -5..5
      // (word + 500, from word 200).
      {8, 0, 2, 3, "99", "30", 13, 17, 6000},
      {8, 1, 3, 4, "9", "5", 13, 233, 1000},
      {8, 1, 2, 3, "-5.5", "-5", 13, 217, 0},
      // Quickshifter, 0..130.
      {9, 0, 2, 3, "999", "130", 15, 17, 13000},
  };
  int sent = 0;
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " typed " << c.typed);
    QWidget* grid = ShowTab(c.tab);
    ASSERT_NE(grid, nullptr);
    QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(Engine(grid), c.block, c.row, c.column));
    QTest::keyClicks(grid, QString::fromLatin1(c.typed));
    PressEnter(grid);
    EXPECT_TRUE(boxes.boxes.empty());
    ++sent;
    ASSERT_TRUE(WaitForCommits(sent));
    EXPECT_EQ(EcuPage(c.pageId)[c.word], c.ecuWord);
    EXPECT_EQ(Engine(grid).Block(c.block).CellText[c.row][c.column], c.shown);
  }
}

TEST_F(GridEnterOnTheEcu, TheSubThrottlePageKeepsAValueTypedBeyondItsRangeHeldToTheRange) {
  // The page has no ECU page of its own: Enter only settles the value.
  QWidget* grid = ShowTab(5);
  ASSERT_NE(grid, nullptr);
  QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(Engine(grid), 0, 2, 3));
  QTest::keyClicks(grid, QStringLiteral("999"));
  PressEnter(grid);
  EXPECT_EQ(Engine(grid).Block(0).CellText[2][3], "100");
  EXPECT_EQ(PageTable(*frame, *MapPageOf(5), 0)->Cells[1][2], 10000);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(GridEnterOnTheEcu, ARangeTypedBeyondItsRangeIsSettledBeforeEnterSendsIt) {
  // Cold start injection -5..5 on tab 7, ignition trim -5..5 on tab 8: the
  // keystrokes leave "-5.5" in the range; Enter sends -5 and shows it.
  int sent = 0;
  for (const auto& [tab, block, row, first, last, pageId, firstWord] :
       {std::tuple{7, 0, 2, 2, 4, 12, 41}, std::tuple{8, 1, 2, 2, 4, 13, 216}}) {
    SCOPED_TRACE(testing::Message() << "tab " << tab);
    QWidget* grid = ShowTab(tab);
    ASSERT_NE(grid, nullptr);
    QTest::mousePress(grid, Qt::LeftButton, {}, testsupport::CellCentre(Engine(grid), block, row, first));
    QTest::mouseMove(grid, testsupport::CellCentre(Engine(grid), block, row, last));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, testsupport::CellCentre(Engine(grid), block, row, last));
    ASSERT_TRUE(Engine(grid).RangeSelected);
    QTest::keyClicks(grid, QStringLiteral("-5.5"));
    PressEnter(grid);
    ++sent;
    ASSERT_TRUE(WaitForCommits(sent));
    const ecu9emu::PageWords words = EcuPage(pageId);
    for (int c = first; c <= last; ++c) {
      EXPECT_EQ(words[firstWord + c - first], 0) << c;
      EXPECT_EQ(Engine(grid).Block(block).CellText[row][c], "-5") << c;
    }
  }
  EXPECT_EQ(frame->ColdStartTable.Cells[1][2], -500);
  EXPECT_EQ(frame->TrimIgnitionMapA.Cells[1][2], -500);
}

}  // namespace
}  // namespace v9
