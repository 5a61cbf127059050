// Every grid tab of the program against the ECU emulator, as a tuner uses
// it: a click on a cell, a value beyond the cell's range typed on the
// keyboard, then Enter, which the main window's accelerator turns into
// "Send Data...". What the ECU keeps is the value held to its range, and
// the grid shows the value that was sent. A value typed into a cell or a
// range and clicked on again is settled by the click: Save As, a change of
// tab and "Send Data..." keep it, a misplaced minus included.
#include <QTest>
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <tuple>

#include "ClickedAgain.h"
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
#include "v9/trim/CMsOxygenInDlg.h"
#include "v9/trim/CMsOxygenInView.h"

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

// A cell of a grid tab typed into and clicked again: what the click
// settles it to, and where the page image, the ECU and the saved file hold
// it.
struct ClickedAgainCase {
  const char* what;
  int tab, block, row, column;
  const char* typed;
  const char* shown;  // the cell once the click has settled it
  std::int32_t& (*stored)(ParameterImage&);
  std::int32_t value;  // as the page image stores it
  int pageId, word, ecuWord;
  int cfgLine, cfgField;  // where the saved file holds `value` (from 1 and 0)
};

// The tab of a case in the oxygen sensor window the menu opens.
constexpr int kOxygenWindow = -1;

// What follows the click: the value must be in the file Save As writes,
// on the screen after a change of tab and back (the oxygen window closed
// and opened again), and in the ECU after "Send Data..." (the oxygen
// window's own).
using testsupport::Then;

class TypedAndClickedAgain : public GridTabsOnTheEcu {
 protected:
  // Every case typed into its cell alone and into a range of it and the
  // next cell along its axis line, the cell clicked again, then each of
  // the three that follow; the page holds another value before.
  template <std::size_t N>
  void ExpectEachKept(const ClickedAgainCase (&cases)[N]) {
    testsupport::ForEachClickedAgain(cases, "Send Data", [this](const ClickedAgainCase& c, Then then, bool range) {
      ExpectKept(c, then, range);
    });
    EXPECT_TRUE(boxes.boxes.empty());
  }

 private:
  static void ExpectShown(QWidget* grid, const ClickedAgainCase& c, bool range) {
    const QPoint last = testsupport::LastOfRange(c.row, c.column, range);
    EXPECT_EQ(Engine(grid).Block(c.block).CellText[c.row][c.column], c.shown);
    EXPECT_EQ(Engine(grid).Block(c.block).CellText[last.y()][last.x()], c.shown);
  }
  // Types the case into its cell or its range and clicks the cell again.
  void TypeAndClickAgain(QWidget* grid, const ClickedAgainCase& c, bool range) {
    ASSERT_NO_FATAL_FAILURE(
        testsupport::TypeAndClickAgain(grid, Engine(grid), c.block, c.row, c.column, range, c.typed, [] {}));
    ExpectShown(grid, c, range);
    EXPECT_EQ(c.stored(*frame), c.value);
  }
  void ExpectSaved(const ClickedAgainCase& c) {
    const QString path = dir.filePath(QString("clicked%1.cfg").arg(++saved_));
    platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
    frame->Action(v9res::ID_FILE_SAVE_AS)->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), c.cfgLine);
    const QList<QByteArray> fields = lines[c.cfgLine - 1].split('\t');
    ASSERT_GT(fields.size(), c.cfgField);
    EXPECT_EQ(fields[c.cfgField].trimmed().toInt(), c.value);
  }
  void ExpectSent(QWidget* grid, const ClickedAgainCase& c, bool range) {
    ASSERT_TRUE(WaitForCommits(++sent_));
    EXPECT_EQ(EcuPage(c.pageId)[static_cast<std::size_t>(c.word)], c.ecuWord);
    ExpectShown(grid, c, range);
  }
  // Opens the oxygen sensor window from the menu and runs `use` with it
  // shown and its grid laid out; the window is closed after. False when it
  // never came.
  bool InOxygenWindow(const std::function<void(CMsOxygenInDlg&, QWidget*)>& use) {
    bool ran = false, running = false;
    transfers.watch = [&](QDialog& d) {
      auto* dlg = dynamic_cast<CMsOxygenInDlg*>(&d);
      if (!dlg || ran || running) return;
      running = true;
      dlg->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
      dlg->View->Grid->repaint();
      use(*dlg, dlg->View->Grid);
      ran = true;
    };
    transfers.closeWhen = [&](QDialog& d) { return ran && dynamic_cast<CMsOxygenInDlg*>(&d); };
    frame->Action(v9res::ID_OXYGEN_CHARACTERISTICS)->trigger();
    transfers.watch = nullptr;
    transfers.closeWhen = nullptr;
    return ran;
  }

  void ExpectKept(const ClickedAgainCase& c, Then then, bool range) {
    // The page starts from another value.
    c.stored(*frame) = 1;
    if (c.tab == kOxygenWindow) {
      ASSERT_TRUE(InOxygenWindow([&](CMsOxygenInDlg& dlg, QWidget* grid) {
        TypeAndClickAgain(grid, c, range);
        if (then != Then::Send) return;
        dlg.OnSendData();
        ExpectSent(grid, c, range);
      }));
      if (then == Then::SaveAs) ExpectSaved(c);
      if (then == Then::AnotherTabAndBack)
        ASSERT_TRUE(InOxygenWindow([&](CMsOxygenInDlg&, QWidget* grid) { ExpectShown(grid, c, range); }));
      EXPECT_EQ(c.stored(*frame), c.value);
      return;
    }
    QWidget* grid = ShowTab(c.tab);
    ASSERT_NE(grid, nullptr);
    frame->ShowCurrentPage();
    ASSERT_NO_FATAL_FAILURE(TypeAndClickAgain(grid, c, range));
    switch (then) {
      case Then::SaveAs:
        ExpectSaved(c);
        break;
      case Then::AnotherTabAndBack:
        ASSERT_NE(ShowTab(c.tab == 0 ? 1 : 0), nullptr);
        ASSERT_EQ(ShowTab(c.tab), grid);
        ExpectShown(grid, c, range);
        break;
      case Then::Send:
        PressEnter(grid);
        ExpectSent(grid, c, range);
        break;
    }
    EXPECT_EQ(c.stored(*frame), c.value);
  }

  int sent_ = 0, saved_ = 0;
};

TEST_F(TypedAndClickedAgain, AClickOnTheCellTypedIntoSettlesItAndTheValueIsSavedKeptAndSent) {
  const ClickedAgainCase cases[] = {
      {"ignition by TPS", 0, 0, 2, 3, "33", "33",
       [](ParameterImage& p) -> std::int32_t& { return p.IgnitionTpsMapA.Cells[1][2]; }, 3300, 1, 27, 9300, 2, 2},
      {"ignition by TPS, one decimal", 0, 0, 3, 3, "12.5", "12.50",
       [](ParameterImage& p) -> std::int32_t& { return p.IgnitionTpsMapA.Cells[2][2]; }, 1250, 1, 52, 7250, 3, 2},
      {"ignition speed axis", 0, 0, 0, 3, "1234", "1234",
       [](ParameterImage& p) -> std::int32_t& { return p.IgnitionTpsMapA.ColumnAxis[2]; }, 1234, 1, 752, 1234, 31, 2},
      {"ignition TPS axis", 0, 0, 3, 0, "33", "33",
       [](ParameterImage& p) -> std::int32_t& { return p.IgnitionTpsMapA.RowAxis[2]; }, 33, 1, 777, 33, 32, 2},
      {"injection by TPS", 1, 0, 2, 3, "-12.5", "-12.50",
       [](ParameterImage& p) -> std::int32_t& { return p.InjectionTpsMapA.Cells[1][2]; }, -1250, 5, 27, 8750, 134, 2},
      {"injection timing, in tenths", 3, 0, 2, 3, "123.4", "123.40",
       [](ParameterImage& p) -> std::int32_t& { return p.InjectionTimingMap.Cells[1][2]; }, 12340, 10, 17, 1234, 754, 2},
      {"enrichment idle control", 4, 0, 3, 3, "33", "33",
       [](ParameterImage& p) -> std::int32_t& { return p.EctCorrectionA.Cells[2][2]; }, 3300, 7, 77, 3300, 338, 2},
      {"enrichment intake air ignition", 4, 1, 1, 2, "-12.5", "-12.50",
       [](ParameterImage& p) -> std::int32_t& { return p.IatCorrectionA.Cells[0][1]; }, -1250, 7, 126, 750, 344, 1},
      {"enrichment temperature axis", 4, 0, 0, 3, "60", "60",
       [](ParameterImage& p) -> std::int32_t& { return p.EctCorrectionA.ColumnAxis[2]; }, 6000, 7, 2, 6000, 335, 2},
      {"trim parameters idle control", 7, 1, 2, 3, "-33", "-33",
       [](ParameterImage& p) -> std::int32_t& { return p.IdleStartTable.Cells[1][2]; }, -3300, 12, 72, 6700, 505, 2},
      {"trim parameters cold start axis", 7, 0, 0, 3, "20", "20",
       [](ParameterImage& p) -> std::int32_t& { return p.ColdStartTable.ColumnAxis[2]; }, 2000, 12, 22, 2000, 500, 2},
      {"trim tuning injection", 8, 0, 2, 3, "12.5", "12.50",
       [](ParameterImage& p) -> std::int32_t& { return p.TrimInjectionMapA.Cells[1][2]; }, 1250, 13, 17, 4250, 510, 2},
      {"trim tuning TPS axis", 8, 0, 3, 0, "33", "33",
       [](ParameterImage& p) -> std::int32_t& { return p.TrimInjectionMapA.RowAxis[2]; }, 33, 13, 182, 33, 521, 2},
      {"quickshifter", 9, 0, 2, 3, "33", "33",
       [](ParameterImage& p) -> std::int32_t& { return p.QuickShifterMapA.Cells[1][2]; }, 3300, 15, 17, 3300, 726, 2},
      // The oxygen characteristic, page 11: the volts in words 0..29, the
      // AFR in words 30..59; a click keeps a single cell's text as typed.
      {"oxygen volts", kOxygenWindow, 0, 1, 3, "3", "3",
       [](ParameterImage& p) -> std::int32_t& { return p.OxygenSensorTable.Cells[0][2]; }, 300, 11, 2, 300, 432, 2},
      {"oxygen AFR", kOxygenWindow, 0, 2, 3, "12", "12",
       [](ParameterImage& p) -> std::int32_t& { return p.OxygenSensorTable.Cells[1][2]; }, 1200, 11, 32, 1200, 433, 2},
  };
  ExpectEachKept(cases);
}

// A '-' typed after the first character: where the page's grid takes it as
// misplaced the cell becomes 0 and the typing stops, and 0 is what the
// file, the tables and the ECU hold; the trim tuning grid keeps a negative
// number's later '-' as typed, its number read up to it.
TEST_F(TypedAndClickedAgain, AMinusAfterADigitLeavesZeroOnTheScreenInTheFileAndInTheEcu) {
  const ClickedAgainCase cases[] = {
      {"ignition by TPS", 0, 0, 2, 3, "5-", "0",
       [](ParameterImage& p) -> std::int32_t& { return p.IgnitionTpsMapA.Cells[1][2]; }, 0, 1, 27, 6000, 2, 2},
      {"injection by TPS", 1, 0, 2, 3, "1-2", "0",
       [](ParameterImage& p) -> std::int32_t& { return p.InjectionTpsMapA.Cells[1][2]; }, 0, 5, 27, 10000, 134, 2},
      {"injection by TPS, negative", 1, 0, 3, 3, "-5-", "0",
       [](ParameterImage& p) -> std::int32_t& { return p.InjectionTpsMapA.Cells[2][2]; }, 0, 5, 52, 10000, 135, 2},
      {"injection timing", 3, 0, 2, 3, "5-", "0",
       [](ParameterImage& p) -> std::int32_t& { return p.InjectionTimingMap.Cells[1][2]; }, 0, 10, 17, 0, 754, 2},
      {"enrichment intake air ignition", 4, 1, 1, 2, "5-", "0",
       [](ParameterImage& p) -> std::int32_t& { return p.IatCorrectionA.Cells[0][1]; }, 0, 7, 126, 2000, 344, 1},
      {"trim parameters idle control", 7, 1, 2, 3, "5-", "0",
       [](ParameterImage& p) -> std::int32_t& { return p.IdleStartTable.Cells[1][2]; }, 0, 12, 72, 10000, 505, 2},
      {"trim tuning injection", 8, 0, 3, 3, "5-", "0",
       [](ParameterImage& p) -> std::int32_t& { return p.TrimInjectionMapA.Cells[2][2]; }, 0, 13, 32, 3000, 511, 2},
      {"trim tuning injection, negative", 8, 0, 2, 3, "-5-", "-5",
       [](ParameterImage& p) -> std::int32_t& { return p.TrimInjectionMapA.Cells[1][2]; }, -500, 13, 17, 2500, 510, 2},
      {"quickshifter", 9, 0, 2, 3, "5-", "0",
       [](ParameterImage& p) -> std::int32_t& { return p.QuickShifterMapA.Cells[1][2]; }, 0, 15, 17, 0, 726, 2},
  };
  ExpectEachKept(cases);
}

}  // namespace
}  // namespace v9
