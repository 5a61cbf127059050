// Increase, Decrease and their step, clearing the AFR texts and copying a
// page's table to the other set.
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <utility>
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "TestSupport.h"
#include "v9/core/LiveFanOut.h"
#include "v9/core/PageImage.h"
#include "v9/core/TextForms.h"
#include "v9/grids/CTBFillDlg.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

using pagetest::PageOnFrame;

// One press of Increase or Decrease: the cell text before it, the step, and what must follow both
// as text and in the table. The table holds hundredths, so "12.01" goes with a stored 1201.
struct StepCase {
  int tab;
  const char* before;
  float step;
  bool increase;
  const char* after;
  std::int32_t stored;
};

class StepAndClamp : public ::testing::TestWithParam<StepCase> {};

// Each case runs on a block of two rows by two columns, so a step that reached just the edit cell
// or one row would fail.
TEST_P(StepAndClamp, StepsEveryCellOfTheRangeWithinThePagesRange) {
  const StepCase c = GetParam();
  PageOnFrame p(c.tab);
  p.frame.MapIncDecStep = c.step;
  for (int r = 2; r <= 3; ++r)
    for (int col = 4; col <= 5; ++col) p.grid().CellText[r][col] = c.before;
  // The anchor is the lower right corner and the current cell the upper left, so the range runs
  // backwards and the command has to sort its corners.
  p.Select(3, 5, 2, 4);
  p.view->OnCommand(c.increase ? v9res::ID_INCREASE : v9res::ID_DECREASE);
  for (int r = 2; r <= 3; ++r) {
    for (int col = 4; col <= 5; ++col) {
      EXPECT_EQ(p.grid().CellText[r][col], c.after) << r << "," << col;
      // Row 0 and column 0 of the grid's texts belong to the axes, so the text at [r][col] is the
      // table's cell at [r - 1][col - 1].
      EXPECT_EQ(p.table().Cells[r - 1][col - 1], c.stored);
    }
  }
  // Cell [1][4] lies directly above the range. It still has to show the value its table cell
  // holds.
  EXPECT_EQ(p.grid().CellText[1][4], FormatTableInt(p.table().Cells[0][3]));  // outside
  EXPECT_TRUE(p.grid().RangeSelected);  // the same range steps again
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepAndClamp,
    ::testing::Values(StepCase{0, "12", 0.01f, true, "12.01", 1201},
                      StepCase{0, "12", 0.5f, false, "11.50", 1150},
                      StepCase{0, "60", 0.01f, true, "60", 6000},    // at the maximum
                      StepCase{0, "0", 0.01f, false, "0", 0},        // at the minimum
                      StepCase{0, "", 0.01f, true, "0.01", 1},       // no number reads as 0
                      StepCase{0, "abc", 100, true, "60", 6000},
                      StepCase{0, "12.5", 0, true, "12.50", 1250},   // a zero step reformats
                      StepCase{0, "12", -1, true, "11", 1100},       // a negative step subtracts
                      StepCase{1, "-99.5", 1, false, "-100", -10000},
                      StepCase{2, "149.5", 1, true, "150", 15000},
                      StepCase{3, "719", 5, true, "720", 72000},
                      StepCase{5, "99", 5, true, "100", 10000},
                      // A step held in single precision steps by its decimals.
                      StepCase{1, "0", 17.81f, true, "17.81", 1781},
                      StepCase{0, "17.81", 16.05f, true, "33.86", 3386},
                      StepCase{1, "50", 33.37f, false, "16.63", 1663}));

// The injection-timing page (tab 3) travels in tenths of a degree: from
// every tenth of its range 0..720, Increase and Decrease leave a value on a
// tenth, at least one tenth the step's way (a step of 0.01 still moves),
// shown as the table holds it and as its word reads back from the ECU.
TEST(StepEditing, OnTheInjectionTimingPageEveryStepLandsOnATenthThatTravelsAsShown) {
  PageOnFrame p(3);
  const struct {
    float step;
    bool increase;
  } steps[] = {{0.01f, true}, {0.01f, false}, {0.15f, true}, {0.26f, false}, {5, true}, {0.1f, true}};
  // The loops make 7201 values times six steps, so failures are counted and just the first eight
  // are printed.
  int wrong = 0;
  for (const auto& s : steps) {
    // The step in signed hundredths. It is rounded, not cut off, because a float such as 0.15f
    // times 100 need not come out as exactly 15.
    const int stepHundredths = static_cast<int>(std::lround(s.step * 100)) * (s.increase ? 1 : -1);
    for (int h = 0; h <= 72000; h += 10) {
      p.frame.MapIncDecStep = s.step;
      p.grid().CellText[2][4] = FormatTableInt(h);
      p.Select(2, 4, 2, 4);
      // Widens the range to columns 4 and 5 of row 2. Both cells get the same starting value; the
      // checks below read column 4.
      p.grid().CurrentColumn = 5;
      p.grid().CellText[2][5] = FormatTableInt(h);
      p.view->OnCommand(s.increase ? v9res::ID_INCREASE : v9res::ID_DECREASE);
      const int sum = h + stepHundredths;
      // Increase rounds up to a tenth and Decrease down, so a small step still moves: 120 + 1 =
      // 121 becomes 130, and 120 - 1 = 119 becomes 110. At the ends the clamp holds: 72001 rounds
      // up to 72010 and returns to 72000, while -1 / 10 is already 0.
      const int expected = std::clamp(s.increase ? (sum + 9) / 10 * 10 : sum / 10 * 10, 0, 72000);
      // Read before the page is packed and unpacked, because unpacking writes the same table. The
      // last condition below reads the cell again to prove that the round trip kept it.
      const std::int32_t stored = p.table().Cells[1][3];
      const v9::PageWords words = v9::PackPage(p.frame, 10);
      v9::UnpackPage(p.frame, 10, words);
      // The word at 15 + 3 carries Cells[1][3] in tenths, so a stored 12340 has to travel as 1234.
      if (stored != expected || p.grid().CellText[2][4] != FormatTableInt(expected) ||
          words[15 + 3] != expected / 10 || p.table().Cells[1][3] != expected) {
        if (++wrong <= 8)
          ADD_FAILURE() << FormatTableInt(h).toStdString() << (s.increase ? " + " : " - ") << s.step
                        << ": shown " << p.grid().CellText[2][4].toStdString() << ", stored " << stored
                        << ", word " << words[15 + 3];
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The exact thirds are 33.33 and 66.67 hundredths. They go to the nearest tenth, 30 and 70, in the
// text as well as in the table.
TEST(StepEditing, OnTheInjectionTimingPageAnInterpolatedRunLandsOnTenths) {
  PageOnFrame p(3);
  p.grid().CellText[2][1] = "0";
  p.grid().CellText[2][4] = "1";
  // Evenly spaced speeds, 1000 to 4000, make the expected values plain thirds even if the run is
  // weighted by the axis.
  for (int c = 1; c <= 4; ++c) p.grid().CellText[0][c] = QString::number(c * 1000);
  p.Select(2, 1, 2, 4);
  p.view->OnCommand(v9res::ID_INTERPOLATE);
  // 0, 1/3, 2/3, 1: on tenths 0, 0.30, 0.70, 1.
  const char* shown[] = {"0", "0.30", "0.70", "1"};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(p.grid().CellText[2][c], shown[c - 1]) << c;
    EXPECT_EQ(p.table().Cells[1][c - 1] % 10, 0) << c;
  }
}

TEST(StepEditing, OnTheInjectionTimingPageHundredthsTheTableHoldsStayWhenClickedThrough) {
  // A parameter file written elsewhere may hold hundredths there.
  PageOnFrame p(3);
  // 123.45 is not on a tenth, so any rounding on the way through the grid would change it. It is
  // put straight into the table and reaches the grid through LoadTables.
  p.table().Cells[1][3] = 12345;
  p.view->LoadTables();
  ASSERT_EQ(p.grid().CellText[2][4], "123.45");
  // The second click moves to the neighbouring cell, so the first one is both entered and left.
  // Neither may rewrite its text.
  for (auto [row, column] : {std::pair{2, 4}, std::pair{2, 5}}) {
    p.grid().OnLButtonDown(p.grid().ColumnWidth * column + 5, p.grid().RowHeight * row + 5);
    p.grid().OnLButtonUp(p.grid().ColumnWidth * column + 5, p.grid().RowHeight * row + 5);
  }
  EXPECT_EQ(p.grid().CellText[2][4], "123.45");
  // Storing writes the grid's texts back to the table, which would carry over a text rounded by
  // the clicks.
  p.view->StoreTables();
  EXPECT_EQ(p.table().Cells[1][3], 12345);
}

TEST(StepEditing, WithoutARangeNothingStepsButThePageIsStored) {
  PageOnFrame p(0);
  p.grid().CellText[1][1] = "7";  // typed, not stored yet
  p.grid().RangeSelected = false;
  const int refreshes = p.frame.refreshes;
  p.view->OnIncrease();
  EXPECT_EQ(p.grid().CellText[1][1], "7");
  // The command stores the page even when there is nothing to step: the typed "7" arrives as 700
  // hundredths.
  EXPECT_EQ(p.table().Cells[0][0], 700);
  EXPECT_GT(p.frame.refreshes, refreshes);
}

TEST(StepEditing, AxisCellsStepWithinTheAxisLimitsNotTheDataRange) {
  PageOnFrame p(0);
  p.frame.MapIncDecStep = 10;
  const std::int32_t rpm1 = p.table().ColumnAxis[0], rpm2 = p.table().ColumnAxis[1];
  // Row 0 holds the column axis. Its values are whole numbers, not hundredths, so a step of 10
  // adds 10 to the table entry, and the cells' maximum of 60 on this page does not apply.
  p.Select(0, 1, 0, 2);
  p.view->OnIncrease();
  EXPECT_EQ(p.table().ColumnAxis[0], rpm1 + 10);
  EXPECT_EQ(p.table().ColumnAxis[1], rpm2 + 10);

  const std::int32_t load = p.table().RowAxis[5];
  // Column 0 holds the row axis, shifted by one like the cells: text rows 6 and 7 are RowAxis[5]
  // and RowAxis[6].
  p.Select(6, 0, 7, 0);
  p.view->OnDecrease();
  EXPECT_EQ(p.table().RowAxis[5], load - 10);
  p.Select(1, 0, 2, 0);
  p.view->OnIncrease();
  EXPECT_EQ(p.table().RowAxis[0], 100);  // the page's row-axis limit
  EXPECT_EQ(p.grid().CellText[1][0], "100");
}

// Answers the step dialog in place of a user. The dialog runs inside the command that opens it, so
// Answer has to be called before that command; `shown` and `caption` then keep what the dialog
// displayed.
class StepDialog : public ::testing::Test {
 protected:
  void Answer(const QString& text, bool ok) {
    // The text and the answer are captured by value because the handler runs after Answer has
    // returned. It reads the field before overwriting it, and casts without a check, so no other
    // kind of dialog may open while it is installed.
    platform::SetModalHandlerForTest([this, text, ok](QDialog& d) {
      auto& dlg = static_cast<CTBFillDlg&>(d);
      shown = dlg.Edit()->text();
      caption = dlg.windowTitle();
      dlg.Edit()->setText(text);
      if (ok) dlg.accept();
      return ok ? 1 : 0;
    });
  }
  // The handler captures this fixture, so it must not outlive the test.
  void TearDown() override { platform::SetModalHandlerForTest(nullptr); }
  PageOnFrame p{1};
  QString shown, caption;
};

TEST_F(StepDialog, ShowsTheStepAndTakesTheValueTyped) {
  Answer("0.5", true);
  p.view->OnCommand(v9res::ID_SETUP_INCDEC);
  EXPECT_EQ(shown, "0.01");
  EXPECT_EQ(caption, "Enter data...");
  EXPECT_FLOAT_EQ(p.frame.MapIncDecStep, 0.5f);
  Answer("-2", true);  // taken as typed, sign and all
  p.view->OnSetupIncDec();
  EXPECT_EQ(shown, "0.50");
  EXPECT_FLOAT_EQ(p.frame.MapIncDecStep, -2.0f);
}

TEST_F(StepDialog, AStepTypedWithTwoDecimalsShowsAsTypedWhenOpenedAgain) {
  for (const char* typed : {"17.81", "33.37", "129.99"}) {
    Answer(typed, true);
    p.view->OnSetupIncDec();
    // The second opening is cancelled: it serves to read the text offered for the stored step, and
    // its empty answer is not taken.
    Answer("", false);
    p.view->OnSetupIncDec();
    EXPECT_EQ(shown, typed);
  }
}

// Text that does not read as a plain number gives 0 without a box. A step that is too large brings
// up one box and leaves the old step in force.
TEST_F(StepDialog, ATextWithoutANumberGivesZeroAndATooLargeStepIsRefused) {
  struct Case {
    const char* typed;
    float step;
    bool refused;
  };
  for (const Case& c : {Case{"nan", 0.0f, false}, Case{"inf", 0.0f, false},
                        Case{"0x10", 0.0f, false}, Case{"1.5 ", 1.5f, false},
                        Case{"999999", 999999.0f, false}, Case{"1e9", 0.25f, true},
                        Case{"-1e9", 0.25f, true}, Case{"1e999", 0.25f, true}}) {
    // Set again for every case, so that a refused entry can be told from an accepted one by the
    // 0.25 that remains.
    p.frame.MapIncDecStep = 0.25f;
    Answer(c.typed, true);
    testsupport::BoxRecorder boxes(platform::IDOK);
    p.view->OnSetupIncDec();
    // An exact comparison works here because 0, 0.25, 1.5 and 999999 are all represented exactly
    // in a float.
    EXPECT_EQ(p.frame.MapIncDecStep, c.step) << c.typed;
    EXPECT_EQ(boxes.boxes.size(), c.refused ? 1u : 0u) << c.typed;
    if (c.refused && !boxes.boxes.empty())
      EXPECT_TRUE(boxes.boxes[0].text.contains("0.25")) << "the box names the step kept";
  }
}

TEST_F(StepDialog, CancelKeepsTheStep) {
  Answer("9", false);
  p.view->OnSetupIncDec();
  EXPECT_FLOAT_EQ(p.frame.MapIncDecStep, 0.01f);
}

TEST_F(StepDialog, AStepBelowAHundredthShowsAsZeroAndConfirmingKeepsZero) {
  p.frame.MapIncDecStep = 0.005f;
  // Unlike Answer, this handler leaves the field alone and confirms the text as offered. The step
  // is then read from that "0", so the former 0.005 is lost.
  platform::SetModalHandlerForTest([this](QDialog& d) {
    shown = static_cast<CTBFillDlg&>(d).Edit()->text();
    d.accept();
    return 1;
  });
  p.view->OnSetupIncDec();
  EXPECT_EQ(shown, "0");
  EXPECT_FLOAT_EQ(p.frame.MapIncDecStep, 0.0f);
}

TEST(ClearAfrDisplay, EmptiesEveryAfrTextAndNothingElse) {
  PageOnFrame p(3);
  p.grid().AfrOverlay[2][2] = "14.7";
  p.grid().AfrOverlay[39][39] = "13.1";
  p.grid().CellText[2][2] = "33";
  p.view->OnCommand(v9res::ID_CLEAR_AFR_DISPLAY);
  // A cleared text is "0", not an empty string, across all 40 rows and 40 columns.
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) ASSERT_EQ(p.grid().AfrOverlay[r][c], "0");
  EXPECT_EQ(p.grid().CellText[2][2], "33");
}

TEST(ClearAfrDisplay, TheAfrAnalyzePageIgnoresIt) {
  PageOnFrame p(6);
  p.grid().AfrOverlay[2][2] = "14.7";
  p.view->OnCommand(v9res::ID_CLEAR_AFR_DISPLAY);
  EXPECT_EQ(p.grid().AfrOverlay[2][2], "14.7");
}

class CopyToAnotherMap : public ::testing::TestWithParam<int> {};

// Runs once from each set, so the copy is checked in both directions.
TEST_P(CopyToAnotherMap, CopiesCellsAndAxesOfTheShownSetButNotTheCounts) {
  const int set = GetParam();
  PageOnFrame p(2, set);
  MapTable& source = p.table();
  MapTable& target = *OtherSetTable(p.frame, p.view->Page, set);
  source.Cells[39][39] = 123;  // unused cells go too
  source.ColumnAxis[0] = 777;
  source.RowAxis[0] = 199;
  // The target gets counts of its own, which must still be there after the copy.
  target.ColumnCount = 12;
  target.RowCount = 9;
  // Taken after the edits above, so it can show that the copy leaves its source untouched.
  const MapTable before = source;
  testsupport::BoxRecorder boxes(platform::IDYES);
  p.view->OnCommand(v9res::ID_COPY_TO_ANOTHER_MAP);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Are you sure to copy all data to another map....");
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Copy data >");
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Question);
  EXPECT_EQ(source, before);
  EXPECT_EQ(target.Cells[39][39], 123);
  EXPECT_EQ(target.ColumnAxis[0], 777);
  EXPECT_EQ(target.RowAxis[0], 199);
  EXPECT_EQ(target.Cells[5][5], source.Cells[5][5]);
  EXPECT_EQ(target.ColumnCount, 12);
  EXPECT_EQ(target.RowCount, 9);
}

INSTANTIATE_TEST_SUITE_P(AToBAndBToA, CopyToAnotherMap, ::testing::Values(0, 1));

TEST(CopyToAnotherMapAnswers, NoLeavesBothSets) {
  PageOnFrame p(0);
  // Gives the shown set a value of its own, so that a copy made despite the No would show up in
  // the image of all parameters.
  p.table().Cells[0][0] = 4321;
  const ParameterImage before = p.frame.Image();
  testsupport::BoxRecorder boxes(platform::IDNO);
  p.view->OnCopyToAnotherMap();
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(p.frame.Image() == before);
}

TEST(CopyToAnotherMapAnswers, PagesWithoutSetsIgnoreTheCommand) {
  for (int tab : {3, 5, 6}) {
    PageOnFrame p(tab);
    // A box would be answered with Yes, so a page that wrongly asked would also go on to copy. The
    // command still has to report itself as handled.
    testsupport::BoxRecorder boxes(platform::IDYES);
    const ParameterImage before = p.frame.Image();
    EXPECT_TRUE(p.view->OnCommand(v9res::ID_COPY_TO_ANOTHER_MAP));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(p.frame.Image() == before);
  }
}

TEST(LiveCellOnAPage, FollowsTheManifoldPressureOnlyOnThePressurePage) {
  for (int tab : {1, 2}) {
    PageOnFrame p(tab);
    p.frame.LiveValid = true;
    p.frame.LiveRpm = 1000;
    p.frame.LiveTps = 100;
    p.frame.LiveMap = 0;
    p.frame.LiveAfr = 13.25f;
    p.view->TrackLiveCell();
    // Throttle 100 and pressure 0 point to opposite ends of the rows: the throttle page picks row
    // 1 and the pressure page row 30. Following the wrong reading would therefore put the AFR in
    // the wrong row.
    const int row = tab == 2 ? 30 : 1;
    EXPECT_EQ(p.grid().AfrOverlay[row][1], "13.2") << tab;
  }
}

TEST(LiveCellOnAPage, WithoutLiveDataNothingMovesOrRepaints) {
  PageOnFrame p(0);
  // LiveValid is not set here. The speed lies well away from the first column, so a marker that
  // followed it would leave its starting position of 1, 1.
  p.frame.LiveRpm = 5000;
  const int refreshes = p.frame.refreshes;
  p.view->TrackLiveCell();
  EXPECT_EQ(p.grid().LiveMarkerX, 1);
  EXPECT_EQ(p.grid().LiveMarkerY, 1);
  EXPECT_EQ(p.frame.refreshes, refreshes);
}

TEST(LiveCellOnAPage, TheAfrAnalyzePageShowsTheLiveCellAsTheMapHoldsIt) {
  PageOnFrame p(6);
  p.frame.LiveValid = true;
  p.frame.LiveRpm = 14000;
  p.frame.LiveTps = 0;
  p.frame.LiveAfr = 14.7f;
  // As a live frame goes: the reading into the map, then the page.
  WriteAfrAnalyzeCell(p.frame);
  // The page takes its text from the map, so the reading has to be written there first. 14000 rpm
  // at throttle 0 falls in column 25, row 30, shown with the map's two decimals.
  p.view->TrackLiveCell();
  EXPECT_EQ(p.grid().CellText[30][25], "14.70");
  // The marker position is in pixels: the column number times the column width.
  EXPECT_EQ(p.grid().LiveMarkerX, 25 * p.grid().ColumnWidth);
}

}  // namespace
}  // namespace v9
