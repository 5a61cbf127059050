// The trim parameter page's data side: loading and storing the cold-start,
// idle-start and wideband tables, the colour ranges, the live temperature
// markers and the arithmetic of Interpolate, Increase and Decrease.
#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>
#include <memory>

#include "TestSupport.h"
#include "TrimFixture.h"
#include "v9/trim/TrimParameterExchange.h"

namespace v9 {
namespace {

using trimtest::Select;
using trimtest::TestFrame;

// Works on the grid's data without a window: SetUp gives the blocks their captions and limits, and
// a test then calls load, store or a command directly.
class TrimParameters : public ::testing::Test {
 protected:
  void SetUp() override { ConfigureTrimParameterGrid(grid); }
  TestFrame frame;
  TrimParameterGrid grid;
};

TEST_F(TrimParameters, TheDefaultsShowWholeAxesAndZeroCellsUnderTheRowCaptions) {
  LoadTrimParameters(frame, grid);
  const char* const cold[] = {"0", "5", "10", "15", "20", "25", "30", "35", "40", "45"};
  const char* const idle[] = {"0", "5", "10", "20", "40", "60", "80", "100", "120", "140"};
  // Text row 0 is the axis and column 0 the captions, so axis value c - 1 stands in column c. The
  // wideband block numbers its points 1 to 10 instead of showing temperatures.
  for (int c = 1; c <= 10; ++c) {
    EXPECT_EQ(grid.Blocks[0].CellText[0][c], cold[c - 1]) << c;
    EXPECT_EQ(grid.Blocks[1].CellText[0][c], idle[c - 1]) << c;
    EXPECT_EQ(grid.Blocks[2].CellText[0][c], QString::number(c)) << c;
    for (int b = 0; b < 3; ++b)
      for (int r = 1; r <= 2; ++r) EXPECT_EQ(grid.Blocks[b].CellText[r][c], "0");
  }
  EXPECT_EQ(grid.ColumnCount, 10);
  EXPECT_EQ(grid.Blocks[0].RowCount, 2);
  EXPECT_EQ(grid.Blocks[0].CellText[0][0], "ECT [°c]");
  EXPECT_EQ(grid.Blocks[0].CellText[1][0], "TimeOff (Sec)");
  EXPECT_EQ(grid.Blocks[0].CellText[2][0], "Injection (mSec)");
  EXPECT_EQ(grid.Blocks[1].CellText[2][0], "Idle Control");
  EXPECT_EQ(grid.Blocks[2].CellText[0][0], "Point");
  EXPECT_EQ(grid.Blocks[2].CellText[2][0], "AFR");
  for (const GridBlock& b : grid.Blocks) {
    // With every cell 0 the colour range has no width, a case that users of ColourMin and
    // ColourMax have to expect.
    EXPECT_EQ(b.ColourMin, 0);
    EXPECT_EQ(b.ColourMax, 0);
  }
}

TEST_F(TrimParameters, TheRowLimitsAreThoseOfEachTablesRows) {
  // Indexed by block, then by row less one, then minimum and maximum, in shown units and not in
  // hundredths: the injection row of block 0 runs from -5 to 5.
  const float limits[3][2][2] = {{{-60, 60}, {-5, 5}}, {{-10, 10}, {-100, 100}}, {{0, 5}, {0, 20}}};
  for (int b = 0; b < 3; ++b) {
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(grid.Limits(b, r).min, limits[b][r - 1][0]) << b << r;
      EXPECT_EQ(grid.Limits(b, r).max, limits[b][r - 1][1]) << b << r;
    }
  }
}

TEST_F(TrimParameters, CellsShowTwoDecimalsUnlessWholeAndTheColourRangeIncludesZero) {
  frame.ColdStartTable.Cells[0][2] = 150;
  frame.ColdStartTable.Cells[1][4] = 1234;
  frame.ColdStartTable.Cells[0][5] = -350;
  frame.IdleStartTable.Cells[1][0] = 2500;
  frame.WidebandAfrTable.Cells[1][9] = 1470;
  LoadTrimParameters(frame, grid);
  EXPECT_EQ(grid.Blocks[0].CellText[1][3], "1.50");
  EXPECT_EQ(grid.Blocks[0].CellText[2][5], "12.34");
  EXPECT_EQ(grid.Blocks[0].CellText[1][6], "-3.50");
  // The colour limits are cut to whole numbers toward zero: -3.50 gives -3 and 12.34 gives 12.
  EXPECT_EQ(grid.Blocks[0].ColourMin, -3);
  EXPECT_EQ(grid.Blocks[0].ColourMax, 12);
  EXPECT_EQ(grid.Blocks[1].ColourMin, 0);  // a positive table still spans 0
  EXPECT_EQ(grid.Blocks[1].ColourMax, 25);
  EXPECT_EQ(grid.Blocks[2].ColourMax, 14);
}

TEST_F(TrimParameters, LoadThenStoreLeavesEveryTableAsItWas) {
  // Axis values are not held to a row's range, so they may reach the ends of 32 bits. The largest
  // ones also show that the way through the text loses no digit.
  const std::int32_t values[] = {1, -1, 5, -50, 99, 100, 101, -12345, 2147483647, -2147483647};
  // Cells inside every row's range (a store holds a cell to it); the
  // wideband block's rows start at 0.
  const std::int32_t cells[] = {1, -1, 5, -50, 99, 100, 101, -499, 500, -500};
  for (int b = 0; b < 3; ++b) {
    MapTable& t = TrimParameterTable(frame, b);
    for (int c = 0; c < 10; ++c) {
      t.ColumnAxis[c] = values[(c + b) % 10];
      for (int r = 0; r < 2; ++r) {
        // The shift by row and block gives neighbouring rows and tables different values, so a
        // mixed-up index shows. For block 0, column 0, row 0 takes 1 and row 1 takes -50.
        const std::int32_t v = cells[(c + 3 * r + b) % 10];
        t.Cells[r][c] = b == 2 ? std::abs(v) : v;
      }
    }
  }
  // A copy of the whole image, so a store that wrote into some other table would fail the
  // comparison too.
  const auto before = std::make_unique<ParameterImage>(frame.Image());
  LoadTrimParameters(frame, grid);
  for (int b = 0; b < 3; ++b) {
    MapTable& t = TrimParameterTable(frame, b);
    for (int c = 0; c < 10; ++c) {
      // Overwrites what was loaded with 7, so that equality at the end can come from the store
      // alone.
      t.ColumnAxis[c] = 7;
      for (int r = 0; r < 2; ++r) t.Cells[r][c] = 7;
    }
  }
  StoreTrimParameters(grid, frame);
  EXPECT_TRUE(frame.Image() == *before);
}

TEST_F(TrimParameters, StoreReadsTextsAsHundredthsHeldToTheirRowsAndSetsTheColourRange) {
  LoadTrimParameters(frame, grid);
  grid.Blocks[0].CellText[1][1] = "75";     // beyond the row's range of -60..60
  grid.Blocks[0].CellText[2][3] = "-5.5";   // below -5, as range typing leaves it
  grid.Blocks[1].CellText[2][2] = "-0.5";
  // Text that is not a number is stored as 0.
  grid.Blocks[2].CellText[1][3] = "abc";
  grid.Blocks[2].CellText[2][4] = "20.01";  // above 20
  grid.Blocks[1].CellText[0][4] = "22";     // an axis typed in whole degrees
  StoreTrimParameters(grid, frame);
  // The 75 is held to 60 first and then stored in hundredths as 6000; in the same way -5.5 ends as
  // -500 and 20.01 as 2000.
  EXPECT_EQ(frame.ColdStartTable.Cells[0][0], 6000);
  EXPECT_EQ(frame.ColdStartTable.Cells[1][2], -500);
  EXPECT_EQ(frame.IdleStartTable.Cells[1][1], -50);
  EXPECT_EQ(frame.WidebandAfrTable.Cells[0][2], 0);
  EXPECT_EQ(frame.WidebandAfrTable.Cells[1][3], 2000);
  EXPECT_EQ(frame.IdleStartTable.ColumnAxis[3], 2200);
  // Store works out the colour range anew, from the value as held (60) and not as typed (75).
  EXPECT_EQ(grid.Blocks[0].ColourMax, 60);
  EXPECT_EQ(grid.Blocks[1].ColourMin, 0);  // -0.50 truncates toward zero
}

TEST_F(TrimParameters, AColdStartTableWithOtherCountsResizesTheGridAndKeepsItsOwnLoops) {
  // The cold-start table's column count sets the width of the whole grid, while the idle-start
  // table is still loaded and stored by its own count of 12.
  frame.ColdStartTable.ColumnCount = 6;
  frame.ColdStartTable.RowCount = 2;
  frame.IdleStartTable.ColumnCount = 12;
  frame.IdleStartTable.ColumnAxis[11] = 15000;
  frame.IdleStartTable.Cells[0][11] = 321;
  LoadTrimParameters(frame, grid);
  EXPECT_EQ(grid.ColumnCount, 6);
  // The idle-start table's extra columns are in the texts and go back.
  EXPECT_EQ(grid.Blocks[1].CellText[0][12], "150");
  // Column 12 lies outside the six shown columns, yet its text is stored: 4.5 becomes 450 in
  // Cells[0][11].
  grid.Blocks[1].CellText[1][12] = "4.5";
  StoreTrimParameters(grid, frame);
  EXPECT_EQ(frame.IdleStartTable.Cells[0][11], 450);
}

TEST_F(TrimParameters, CountsBeyondTheTextsAreKeptInsideThem) {
  // Neither count may be used as a loop bound as it stands: 500 would run past the texts, and -3
  // is no row count. The grid takes 29 columns, the last index its texts have.
  frame.ColdStartTable.ColumnCount = 500;
  frame.ColdStartTable.RowCount = -3;
  LoadTrimParameters(frame, grid);
  StoreTrimParameters(grid, frame);
  EXPECT_EQ(grid.Columns(), 29);
  EXPECT_EQ(frame.ColdStartTable.ColumnCount, 500);  // the table keeps its counts
}

// A temperature in degrees and the pixel where its marker must stand.
struct MarkerCase {
  float ect;
  int x;
};

class TemperatureMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(TemperatureMarker, SlidesBetweenTheColumnsOfTheAxisValues) {
  // 20 and 40 degrees in columns 3 and 4, columns 60 pixels wide.
  const std::int32_t axis[] = {0, 1000, 2000, 4000, 6000};
  // The temperature is passed in hundredths, as the axis is. For 30 degrees, 3000 lies half way
  // from 2000 at x 180 to 4000 at x 240, which gives 210.
  EXPECT_EQ(TemperatureMarkerX(GetParam().ect * 100, axis, 5, 60), GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(Cases, TemperatureMarker,
                         ::testing::Values(MarkerCase{30, 210},   // halfway from column 3 to 4
                                           MarkerCase{20, 180},   // on column 3
                                           MarkerCase{-10, 60},   // below the axis: column 1
                                           MarkerCase{0, 60},
                                           MarkerCase{60, 300},   // the last column
                                           MarkerCase{200, 300},  // beyond: the last column
                                           MarkerCase{5, 90}));

TEST(TemperatureMarkerGuard, AnAxisThatDoesNotRiseKeepsTheMarkerInsideTheTable) {
  // A search that expects rising values can stop anywhere on this axis. The marker must still lie
  // between column 1 at x 50 and column 4 at x 200.
  const std::int32_t falling[] = {4000, 3000, 2000, 1000};
  for (float v : {500.0f, 2500.0f, 3000.0f, 4500.0f}) {
    const int x = TemperatureMarkerX(v, falling, 4, 50);
    EXPECT_GE(x, 50) << v;
    EXPECT_LE(x, 200) << v;
  }
  // Equal neighbours leave no distance to divide by, and NaN fails every comparison; both must
  // come out at column 1.
  const std::int32_t flat[] = {0, 0, 0};
  EXPECT_EQ(TemperatureMarkerX(0, flat, 3, 50), 50);
  EXPECT_EQ(TemperatureMarkerX(std::nanf(""), flat, 3, 50), 50);
}

TEST_F(TrimParameters, TheLiveTemperatureMovesTheMarkersOfTheFirstTwoBlocks) {
  // Nothing is painted here, so the test sets the cell size that the marker positions are worked
  // out from.
  grid.ColumnWidth = 60;
  grid.RowHeight = 16;
  // A mark that shows whether the wideband block is written to.
  grid.Blocks[2].LiveMarkerX = 1;
  TrackTrimParameterLive(grid, frame, 12.5f);  // cold start 10..15, idle start 10..20
  // 12.5 is half way from 10 to 15, so 30 of 60 pixels past column 3; on the idle-start axis it is
  // a quarter of the way from 10 to 20, so 15 pixels.
  EXPECT_EQ(grid.Blocks[0].LiveMarkerX, 3 * 60 + 30);
  EXPECT_EQ(grid.Blocks[1].LiveMarkerX, 3 * 60 + 15);
  EXPECT_EQ(grid.Blocks[0].LiveMarkerY, 48);
  EXPECT_EQ(grid.Blocks[1].LiveMarkerY, 48);
  EXPECT_EQ(grid.Blocks[2].LiveMarkerX, 1);  // the wideband block has none
}

TEST_F(TrimParameters, InterpolatingARowFollowsTheTemperatureAxis) {
  LoadTrimParameters(frame, grid);
  grid.Blocks[0].CellText[2][2] = "1.00";
  grid.Blocks[0].CellText[2][6] = "3.00";
  Select(grid, 0, 2, 2, 2, 6);
  ASSERT_TRUE(InterpolateTrimParameters(grid));
  // Columns 2 to 6 stand at 5 to 25 degrees, so the rise from 1 to 3 adds 0.50 per column. The end
  // cells are written again too, which turns "1.00" into "1".
  const char* const expected[] = {"1", "1.50", "2", "2.50", "3"};
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(grid.Blocks[0].CellText[2][c], expected[c - 2]) << c;
  EXPECT_FALSE(grid.RangeSelected);
  EXPECT_EQ(grid.Blocks[0].CellText[2][7], "0");
}

TEST_F(TrimParameters, InterpolatedValuesAreCutNotRounded) {
  LoadTrimParameters(frame, grid);
  grid.Blocks[0].CellText[1][5] = "1";  // axis 20; column 2 (axis 5) holds 0
  Select(grid, 0, 1, 5, 1, 2);          // dragged right to left
  ASSERT_TRUE(InterpolateTrimParameters(grid));
  // Column 3 at 10 degrees is a third of the way from 5 to 20, and column 4 two thirds: 0.666 is
  // cut to 0.66. The drag from right to left must give the same as one from left to right.
  EXPECT_EQ(grid.Blocks[0].CellText[1][3], "0.33");
  EXPECT_EQ(grid.Blocks[0].CellText[1][4], "0.66");
}

TEST_F(TrimParameters, InterpolateWithoutARangeDoesNothing) {
  LoadTrimParameters(frame, grid);
  grid.Blocks[0].CellText[1][3] = "9";
  grid.RangeSelected = false;
  // The return value tells the caller whether there was a range to work on.
  EXPECT_FALSE(InterpolateTrimParameters(grid));
  EXPECT_EQ(grid.Blocks[0].CellText[1][3], "9");
}

TEST_F(TrimParameters, ARangeOverTwoRowsIsInterpolatedInItsAnchorsRowOnly) {
  LoadTrimParameters(frame, grid);
  grid.Blocks[1].CellText[1][2] = "2";
  grid.Blocks[1].CellText[1][4] = "6";
  grid.Blocks[1].CellText[2][3] = "9";
  // The anchor is in row 1 and the current cell in row 2, so row 1 is filled: at 10 degrees, a
  // third of the way from 5 to 20, 2 + 4 / 3 is cut to 3.33.
  Select(grid, 1, 1, 2, 2, 4);
  ASSERT_TRUE(InterpolateTrimParameters(grid));
  EXPECT_EQ(grid.Blocks[1].CellText[1][3], "3.33");  // axis 5, 10, 20
  EXPECT_EQ(grid.Blocks[1].CellText[2][3], "9");
}

TEST_F(TrimParameters, EndsOnEqualAxisValuesLeaveTheCellsAsTheyWere) {
  LoadTrimParameters(frame, grid);
  // The weight is a distance on the axis divided by the distance between the ends, which is 0
  // here. The call still counts as done and returns true.
  grid.Blocks[0].CellText[0][3] = "5";  // the same temperature as column 2
  grid.Blocks[0].CellText[1][2] = "1";
  grid.Blocks[0].CellText[1][3] = "2";
  Select(grid, 0, 1, 2, 1, 3);
  ASSERT_TRUE(InterpolateTrimParameters(grid));
  EXPECT_EQ(grid.Blocks[0].CellText[1][2], "1");
  EXPECT_EQ(grid.Blocks[0].CellText[1][3], "2");
}

TEST_F(TrimParameters, InterpolatingTheTemperatureAxisSpacesItInWholeDegrees) {
  LoadTrimParameters(frame, grid);
  grid.Blocks[1].CellText[0][6] = "100";  // columns 2..6: 5 .. 100
  Select(grid, 1, 0, 2, 0, 6);
  ASSERT_TRUE(InterpolateTrimParameters(grid));
  // The axis can't be its own measure, so it is spaced by column: 95 / 4 = 23.75 per step. These
  // values are rounded, 28.75 to 29, while table cells are cut.
  const char* const expected[] = {"5", "29", "53", "76", "100"};  // 28.75 .. 76.25
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(grid.Blocks[1].CellText[0][c], expected[c - 2]) << c;
}

// One cell text before and after a step; `step` is a size without sign, and `increase` gives the
// direction.
struct StepCase {
  int block, row;
  const char* before;
  float step;
  bool increase;
  const char* after;
};

class TrimParameterStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(TrimParameterStep, StepsTheRangeWithinItsRowsLimits) {
  const StepCase s = GetParam();
  TrimParameterGrid grid;
  ConfigureTrimParameterGrid(grid);
  for (int c = 3; c <= 4; ++c) grid.Blocks[s.block].CellText[s.row][c] = s.before;
  // A neighbour just past the range, to show that the step stops at the current cell.
  grid.Blocks[s.block].CellText[s.row][5] = "1";
  Select(grid, s.block, s.row, 3, s.row, 4);
  StepTrimParameters(grid, s.increase ? s.step : -s.step);
  EXPECT_EQ(grid.Blocks[s.block].CellText[s.row][3], s.after);
  EXPECT_EQ(grid.Blocks[s.block].CellText[s.row][4], s.after);
  EXPECT_EQ(grid.Blocks[s.block].CellText[s.row][5], "1");  // outside the range
  // The range stays, so that a repeated key press steps the same cells again.
  EXPECT_TRUE(grid.RangeSelected);
}

// A step that passes a limit ends on it: 4.995 + 0.01 is held to 5, and -4.5 - 1 to -5. A cell
// already on its limit keeps its value.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimParameterStep,
    ::testing::Values(StepCase{0, 1, "59.99", 0.01f, true, "60"},
                      StepCase{0, 1, "30", 0.01f, true, "30.01"},
                      StepCase{0, 1, "60", 0.01f, true, "60"},
                      StepCase{0, 2, "4.995", 0.01f, true, "5"},
                      StepCase{0, 2, "-4.5", 1, false, "-5"},
                      StepCase{1, 1, "9.5", 1, true, "10"},
                      StepCase{1, 2, "-99", 5, false, "-100"},
                      StepCase{2, 1, "0.01", 0.5f, false, "0"},
                      StepCase{2, 2, "0", 0.01f, false, "0"},
                      StepCase{2, 2, "19.9", 1, true, "20"},
                      StepCase{0, 0, "45", 1, true, "46"},     // temperatures stay whole
                      StepCase{1, 0, "140", 5, true, "140"},   // ... within 0..140
                      StepCase{1, 0, "3", 5, false, "0"},
                      StepCase{2, 0, "3", 5, true, "3"}));     // point numbers stay

TEST_F(TrimParameters, IncreaseTwiceAddsTwoStepsAndKeepsEachRowInItsOwnRange) {
  LoadTrimParameters(frame, grid);
  grid.Blocks[0].CellText[1][1] = "59.99";
  grid.Blocks[0].CellText[1][2] = "30";
  Select(grid, 0, 1, 1, 1, 2);
  StepTrimParameters(grid, 0.01f);
  StepTrimParameters(grid, 0.01f);
  // The first step reaches 60 and the second must not pass it, while the cell beside it goes on
  // from 30.01 to 30.02. A cell at its limit doesn't hold back the others.
  EXPECT_EQ(grid.Blocks[0].CellText[1][1], "60");
  EXPECT_EQ(grid.Blocks[0].CellText[1][2], "30.02");
}

TEST_F(TrimParameters, StepWithoutARangeChangesNoCell) {
  LoadTrimParameters(frame, grid);
  grid.RangeSelected = false;
  StepTrimParameters(grid, 1);
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(grid.Blocks[0].CellText[1][c], "0");
}

}  // namespace
}  // namespace v9
