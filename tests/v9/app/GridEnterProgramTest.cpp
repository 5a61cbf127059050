// Every grid tab of the program against the ECU emulator, as a tuner uses
// it: a click on a cell, a value beyond the cell's range typed on the
// keyboard, then Enter, which the main window's accelerator turns into
// "Send Data...". What the ECU keeps is the value held to its range, and
// the grid shows the value that was sent.
#include <QTest>
#include <gtest/gtest.h>

#include <QFile>
#include <tuple>

#include "GridTabsOnTheEcu.h"
#include "GridDriver.h"
#include "ModalLoop.h"
#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/PageImage.h"
#include "v9/grids/GridCore.h"
#include "v9/pages/MapPageTable.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

using GridEnterProgram = GridTabsOnTheEcu;

struct EnterCase {
  int tab, block, row, column;
  const char* typed;
  const char* shown;  // the cell after Enter
  int pageId, word;   // the page sent and the word of the cell
  int ecuWord;        // what the ECU holds there
};

TEST_F(GridEnterProgram, AValueTypedBeyondItsRangeReachesTheEcuHeldToTheRange) {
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

struct TypedCase {
  int tab, block, row, column;
  const char* typed;
  int pageId, word, ecuWord;  // the page sent, the word of the cell, what the ECU holds
  int cfgLine, cfgField, cfgValue;  // where the saved file holds the cell (from 1 and 0), and what
};

TEST_F(GridEnterProgram, ValuesTypedWithTwoDecimalsAreShownSavedAndSentAsTyped) {
  // Values of 16 and more are held in single precision with an error
  // larger than the sixth decimal; each must keep its last digit.
  const TypedCase cases[] = {
      // Ignition by TPS, 0..60, word = hundredths + 6000; file lines 1..30.
      {0, 0, 2, 3, "17.81", 1, 27, 7781, 2, 2, 1781},
      // Injection by TPS, -100..150, word = hundredths + 10000; lines 133..162.
      {1, 0, 2, 3, "33.37", 5, 27, 13337, 134, 2, 3337},
      // Enrichment: engine temperature idle control, 0..100, from line 336;
      // intake air ignition, -20..20, word + 2000, from line 344.
      {4, 0, 3, 3, "17.81", 7, 77, 1781, 338, 2, 1781},
      {4, 1, 1, 2, "-17.81", 7, 126, 219, 344, 1, -1781},
      // Trim parameters: idle start idle control, -100..100, word + 10000,
      // from line 504.
      {7, 1, 2, 3, "-33.37", 12, 72, 6663, 505, 2, -3337},
      // Trim tuning: injection, -30..30, word + 3000, lines 509..519.
      {8, 0, 2, 3, "17.81", 13, 17, 4781, 510, 2, 1781},
      // Quickshifter, 0..130, lines 725..735.
      {9, 0, 2, 3, "129.99", 15, 17, 12999, 726, 2, 12999},
  };
  int sent = 0;
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " typed " << c.typed);
    QWidget* grid = ShowTab(c.tab);
    ASSERT_NE(grid, nullptr);
    auto shown = [&] { return Engine(grid).Block(c.block).CellText[c.row][c.column].toStdString(); };
    const QPoint cell = testsupport::CellCentre(Engine(grid), c.block, c.row, c.column);
    const QPoint next = testsupport::CellCentre(Engine(grid), c.block, c.row, c.column + 1);
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell);
    QTest::keyClicks(grid, QString::fromLatin1(c.typed));
    QTest::mouseClick(grid, Qt::LeftButton, {}, next);
    EXPECT_EQ(shown(), c.typed);
    // Clicking through the cell again leaves it as it is.
    for (int pass = 0; pass < 2; ++pass) {
      QTest::mouseClick(grid, Qt::LeftButton, {}, cell);
      QTest::mouseClick(grid, Qt::LeftButton, {}, next);
    }
    EXPECT_EQ(shown(), c.typed);
    PressEnter(grid);
    ++sent;
    ASSERT_TRUE(WaitForCommits(sent));
    EXPECT_EQ(EcuPage(c.pageId)[c.word], c.ecuWord);
    EXPECT_EQ(shown(), c.typed);
  }
  EXPECT_TRUE(boxes.boxes.empty());

  const QString path = dir.filePath("typed.cfg");
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  frame->Action(v9res::ID_FILE_SAVE_AS)->trigger();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " typed " << c.typed);
    ASSERT_GE(lines.size(), c.cfgLine);
    const QList<QByteArray> fields = lines[c.cfgLine - 1].split('\t');
    ASSERT_GT(fields.size(), c.cfgField);
    EXPECT_EQ(fields[c.cfgField].toInt(), c.cfgValue);
  }
}

TEST_F(GridEnterProgram, TheSubThrottlePageKeepsAValueTypedBeyondItsRangeHeldToTheRange) {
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

TEST_F(GridEnterProgram, ARangeTypedBeyondItsRangeIsSettledBeforeEnterSendsIt) {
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
