// A value typed out of its range into one cell of any grid tab, then Enter
// on the main window ("Send data..." by the frame's accelerator; the grid
// never sees the key): the ECU receives the value held at the range of the
// cell's row or page, and the cell shows what was sent. Copy and a change
// of tab commit the typed value the same way; on the datalogger tab, whose
// table only the live capture writes, Enter puts the logged value back.
// A value typed into a cell or a range and clicked on again is settled by
// the click: Save As, a change of tab and "Send data..." keep it, a minus
// after a digit included.
#include <QFile>
#include <QTest>
#include <functional>
#include <string>
#include <gtest/gtest.h>

#include "ClickedAgain.h"
#include "ProgramOnTheEcu.h"
#include "GridDriver.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "common/grids/GridEngine.h"
#include "common/grids/GridWindow.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/app/PageInterface.h"
#include "mini/pages/MapGridView.h"
#include "mini/paramfile/ParameterFileCommands.h"
#include "mini/res/Resources.h"
#include "platform/widgets/Dialogs.h"

namespace mini {
namespace {

class TypedValueOnTheEcu : public ProgramShownOnTheEcu {
 protected:
  // The grid window of the page on `tab` for map set `set`, painted once so
  // that it knows its cell size.
  common::grids::GridWindow* ShowTab(int tab, int set) {
    frame->MapSet = set;
    frame->MainView->PageTabs->SelectTab(tab);
    frame->ShowCurrentPage();
    PageView* view = frame->PageViewOf(tab);
    auto* grid = GridWindowOfView(view);
    if (grid) grid->repaint();
    return grid;
  }
  static QPoint At(common::grids::GridWindow* grid, int block, int row, int column) {
    return testsupport::CellCentre(grid->Core(), block, row, column);
  }

  testsupport::BoxRecorder boxes;
};

struct EnterCase {
  const char* what;
  int tab, set, block, row, column;
  const char* typed;
  int pageId, word;
  std::uint16_t sent;  // the page word as the ECU keeps it
  const char* shown;
};

// Words carry the value in hundredths plus the row's offset: ignition map
// +6000, injection maps +10000, enrichment ignition +2000 and injection
// +1000, trim setup time-off +6000 and idle control +10000, trim
// injection +3000 and trim ignition +500.
const EnterCase kEnterCases[] = {
    {"ignition by TPS, +-60", 0, 0, 0, 2, 3, "99", 1, 25 * 1 + 2, 12000, "60"},
    {"injection by kPa, -100..150", 1, 1, 0, 3, 5, "999", 8, 25 * 2 + 4, 25000, "150"},
    {"injection by TPS, -100..150", 2, 0, 0, 4, 2, "-999", 9, 25 * 3 + 1, 0, "-100"},
    {"enrichment ECT ignition, +-20", 3, 0, 0, 1, 3, "99", 17, 25 + 2, 4000, "20"},
    {"enrichment IAT injection, +-10", 3, 1, 1, 2, 4, "-99", 18, 100 + 50 + 3, 0, "-10"},
    {"trim setup cold-start time off, +-60", 5, 0, 0, 1, 3, "99", 22, 30 + 2, 12000, "60"},
    {"trim setup idle control, +-100", 5, 0, 1, 2, 6, "-999", 22, 70 + 5, 0, "-100"},
    {"trim setup wideband volts, 0..5", 5, 0, 2, 1, 2, "9", 22, 90 + 1, 500, "5"},
    {"trim injection, +-30", 6, 0, 0, 3, 4, "99", 24, 15 * 2 + 3, 6000, "30"},
    {"trim ignition, +-5", 6, 1, 1, 5, 2, "9", 25, 200 + 15 * 4 + 1, 1000, "5"},
    {"trim ignition, +-5 below", 6, 0, 1, 2, 7, "-9", 24, 200 + 15 * 1 + 6, 0, "-5"},
};

TEST_F(TypedValueOnTheEcu, EnterOnEveryGridTabSendsAValueTypedOutOfRangeHeldAndShowsIt) {
  int sent = 0;
  for (const EnterCase& c : kEnterCases) {
    common::grids::GridWindow* grid = ShowTab(c.tab, c.set);
    ASSERT_NE(grid, nullptr) << c.what;
    // The transfer dialog of the last send had the focus; the window
    // manager gives it back to the main window, here the test does.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame)) << c.what;
    QTest::mouseClick(grid, Qt::LeftButton, {}, At(grid, c.block, c.row, c.column));
    QTest::keyClicks(grid, QString::fromLatin1(c.typed));
    QTest::keyClick(grid, Qt::Key_Return);  // "Send data..."
    ASSERT_TRUE(boxes.boxes.empty()) << c.what << ": " << boxes.boxes[0].text.toStdString();
    ++sent;
    ASSERT_TRUE(WaitForCommits(sent)) << c.what;
    EXPECT_EQ(EcuPage(c.pageId).at(c.word), c.sent) << c.what;
    EXPECT_EQ(grid->Core().Block(c.block).Cell(c.row, c.column), c.shown) << c.what;
  }
}

// A cell of a grid tab typed into and clicked again: what the click
// settles it to, and where the tables and the ECU hold it.
struct ClickedAgainCase {
  const char* what;
  int tab, set, block, row, column;
  const char* typed;
  const char* shown;  // the cell once the click has settled it
  std::int32_t& (*stored)(ParameterImage&);
  std::int32_t value;  // as the tables store it
  int pageId, word;
  std::uint16_t sent;  // the page word as the ECU keeps it
};

// What follows the click: the value must be in the file Save As writes,
// on the screen after a change of tab and back, and in the ECU after
// "Send data...".
using testsupport::Then;

class TypedAndClickedAgain : public TypedValueOnTheEcu {
 protected:
  // Every case typed into its cell alone and into a range of it and the
  // next cell along its axis line, the cell clicked again, then each of
  // the three that follow; the tables hold another value before.
  template <std::size_t N>
  void ExpectEachKept(const ClickedAgainCase (&cases)[N]) {
    testsupport::ForEachClickedAgain(cases, "Send data", [this](const ClickedAgainCase& c, Then then, bool range) {
      ExpectKept(c, then, range);
    });
    EXPECT_TRUE(boxes.boxes.empty());
  }

 private:
  void ExpectKept(const ClickedAgainCase& c, Then then, bool range) {
    c.stored(*frame) = 1;
    common::grids::GridWindow* grid = ShowTab(c.tab, c.set);
    ASSERT_NE(grid, nullptr);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const QPoint last = testsupport::LastOfRange(c.row, c.column, range);
    auto shown = [&](int row, int column) { return grid->Core().Block(c.block).Cell(row, column); };
    auto expectShown = [&](const char* text) {
      EXPECT_EQ(shown(c.row, c.column), text);
      EXPECT_EQ(shown(last.y(), last.x()), text);
    };
    // The cells show the keys as typed until the click settles them.
    ASSERT_NO_FATAL_FAILURE(testsupport::TypeAndClickAgain(grid, grid->Core(), c.block, c.row, c.column, range,
                                                           c.typed, [&] { expectShown(c.typed); }));
    expectShown(c.shown);
    EXPECT_EQ(c.stored(*frame), c.value);
    switch (then) {
      case Then::SaveAs: {
        const QString path = dir.filePath(QString("clicked%1.cfg").arg(++saved_));
        platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
        frame->Action(minires::ID_FILE_SAVE_AS)->trigger();
        platform::SetFileHandlerForTest(nullptr);
        // The file read back as Open reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        FrameModel opened;
        ASSERT_TRUE(ReadParameterFile(file, opened));
        EXPECT_EQ(c.stored(opened), c.value);
        break;
      }
      case Then::AnotherTabAndBack:
        ASSERT_NE(ShowTab(c.tab == 0 ? 2 : 0, c.set), nullptr);
        ASSERT_EQ(ShowTab(c.tab, c.set), grid);
        expectShown(c.shown);
        break;
      case Then::Send:
        QTest::keyClick(grid, Qt::Key_Return);  // "Send data..."
        ASSERT_TRUE(WaitForCommits(++sent_));
        EXPECT_EQ(EcuPage(c.pageId).at(c.word), c.sent);
        expectShown(c.shown);
        break;
    }
    EXPECT_EQ(c.stored(*frame), c.value);
  }

  int sent_ = 0, saved_ = 0;
};

TEST_F(TypedAndClickedAgain, AClickOnTheCellTypedIntoSettlesItAndTheValueIsSavedKeptAndSent) {
  const ClickedAgainCase cases[] = {
      {"ignition by TPS, +-60", 0, 0, 0, 2, 3, "99", "60",
       [](ParameterImage& p) -> std::int32_t& { return p.IgnitionTpsMapA.Cells[1][2]; }, 6000, 1, 27, 12000},
      {"ignition by TPS, one decimal", 0, 0, 0, 3, 3, "12.5", "12.50",
       [](ParameterImage& p) -> std::int32_t& { return p.IgnitionTpsMapA.Cells[2][2]; }, 1250, 1, 52, 7250},
      {"ignition speed axis", 0, 0, 0, 0, 4, "150.5", "150",
       [](ParameterImage& p) -> std::int32_t& { return p.IgnitionTpsMapA.ColumnAxis[3]; }, 150, 1, 753, 150},
      {"ignition TPS axis", 0, 0, 0, 3, 0, "33.5", "34",
       [](ParameterImage& p) -> std::int32_t& { return p.IgnitionTpsMapA.RowAxis[2]; }, 34, 1, 777, 34},
      {"injection by kPa, -100..150", 1, 1, 0, 3, 5, "-12.5", "-12.50",
       [](ParameterImage& p) -> std::int32_t& { return p.InjectionKpaMapB.Cells[2][4]; }, -1250, 8, 54, 8750},
      {"injection by TPS, -100..150", 2, 0, 0, 4, 2, "999", "150",
       [](ParameterImage& p) -> std::int32_t& { return p.InjectionTpsMapA.Cells[3][1]; }, 15000, 9, 76, 25000},
      {"enrichment ECT ignition, +-20", 3, 0, 0, 1, 3, "12.5", "12.50",
       [](ParameterImage& p) -> std::int32_t& { return p.EctCorrectionA.Cells[0][2]; }, 1250, 17, 27, 3250},
      {"trim setup idle control, +-100", 5, 0, 1, 2, 6, "-333", "-100",
       [](ParameterImage& p) -> std::int32_t& { return p.IdleStartTable.Cells[1][5]; }, -10000, 22, 75, 0},
      {"trim injection, +-30", 6, 0, 0, 3, 4, "12.5", "12.50",
       [](ParameterImage& p) -> std::int32_t& { return p.TrimInjectionMapA.Cells[2][3]; }, 1250, 24, 33, 4250},
      {"trim ignition, +-5", 6, 0, 1, 2, 7, "-9", "-5",
       [](ParameterImage& p) -> std::int32_t& { return p.TrimIgnitionMapA.Cells[1][6]; }, -500, 24, 221, 0},
  };
  ExpectEachKept(cases);
}

// A '-' typed after the first character joins the text as typed, and so
// do the keys after it: the number is read up to it, and the click shows,
// and the file, the tables and the ECU hold, that number.
TEST_F(TypedAndClickedAgain, AMinusAfterADigitEndsTheNumberItFollows) {
  const ClickedAgainCase cases[] = {
      {"ignition by TPS", 0, 0, 0, 2, 3, "5-", "5",
       [](ParameterImage& p) -> std::int32_t& { return p.IgnitionTpsMapA.Cells[1][2]; }, 500, 1, 27, 6500},
      {"injection by TPS", 2, 0, 0, 4, 2, "1-2", "1",
       [](ParameterImage& p) -> std::int32_t& { return p.InjectionTpsMapA.Cells[3][1]; }, 100, 9, 76, 10100},
      {"enrichment ECT ignition", 3, 0, 0, 1, 3, "-5-", "-5",
       [](ParameterImage& p) -> std::int32_t& { return p.EctCorrectionA.Cells[0][2]; }, -500, 17, 27, 1500},
      {"trim injection", 6, 0, 0, 3, 4, "5-2", "5",
       [](ParameterImage& p) -> std::int32_t& { return p.TrimInjectionMapA.Cells[2][3]; }, 500, 24, 33, 3500},
  };
  ExpectEachKept(cases);
}

using TypedValueBeforeACommand = ShownProgram;

TEST_F(TypedValueBeforeACommand, CopyAndATabChangeCommitTheTypedCellWithItsRange) {
  struct Cell {
    int tab, block, row, column;
    const char* shown;
    std::int32_t* stored;
  };
  const Cell cells[] = {{0, 0, 2, 3, "60", &frame->IgnitionTpsMapA.Cells[1][2]},
                        {6, 0, 3, 4, "30", &frame->TrimInjectionMapA.Cells[2][3]}};
  const std::pair<const char*, std::function<void(common::grids::GridWindow*, int)>> commands[] = {
      {"Ctrl+C", [](common::grids::GridWindow* grid, int) { QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier); }},
      {"another tab", [this](common::grids::GridWindow*, int tab) { frame->MainView->PageTabs->SelectTab(tab == 0 ? 1 : 0); }},
  };
  for (const auto& [what, command] : commands) {
    for (const Cell& c : cells) {
      frame->MainView->PageTabs->SelectTab(c.tab);
      auto* grid = GridWindowOfView(frame->PageViewOf(c.tab));
      ASSERT_NE(grid, nullptr);
      grid->repaint();
      frame->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
      const common::grids::GridEngine& g = grid->Core();
      const common::grids::GridBlock& b = g.Block(c.block);
      QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(g, c.block, c.row, c.column));
      QTest::keyClicks(grid, QStringLiteral("99"));
      command(grid, c.tab);
      EXPECT_EQ(b.Cell(c.row, c.column), c.shown) << what << " tab " << c.tab;
      EXPECT_EQ(*c.stored, std::stoi(c.shown) * 100) << what << " tab " << c.tab;
    }
  }
}

TEST_F(TypedValueBeforeACommand, EnterOnTheDatalogTabPutsTheLoggedValueBackOverWhatWasTyped) {
  frame->AfrDatalogTableA.Cells[2][3] = 1470;
  frame->MainView->PageTabs->SelectTab(7);
  auto* grid = GridWindowOfView(frame->PageViewOf(7));
  ASSERT_NE(grid, nullptr);
  grid->repaint();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  const common::grids::GridEngine& g = grid->Core();
  const common::grids::GridBlock& b = g.Block(0);
  QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(g, 0, 3, 4));
  QTest::keyClicks(grid, QStringLiteral("99"));
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(b.Cell(3, 4), "14.70");
  EXPECT_EQ(frame->AfrDatalogTableA.Cells[2][3], 1470);
}

}  // namespace
}  // namespace mini
