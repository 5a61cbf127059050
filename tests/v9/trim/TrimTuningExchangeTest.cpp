// The trim tuning page's data side: the injection and ignition trims of a
// set in the two blocks, their store with the throttle-axis limit, the live
// operating point, the 3D surface, clearing, copying and the commands'
// arithmetic.
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "TrimFixture.h"
#include "v9/trim/TrimTuningExchange.h"

namespace v9 {
namespace {

using trimtest::Select;
using trimtest::TestFrame;

// Two blocks share one grid: block 0 shows the injection trim and block 1 the ignition trim of the
// set that was loaded last.
class TrimTuning : public ::testing::Test {
 protected:
  void SetUp() override { ConfigureTrimTuningGrid(grid); }
  // Set 0 is A and set 1 is B. The result refers to the tables inside `frame`, so writing through
  // it changes the image.
  TrimTuningTables Set(int s) { return TrimTuningTablesOf(frame, s); }
  TestFrame frame;
  TrimTuningGrid grid;
};

TEST_F(TrimTuning, TheGridIsCreatedWithTwoBlocksOfFifteenByElevenAndTheirRanges) {
  EXPECT_EQ(grid.ColumnCount, 15);
  EXPECT_EQ(grid.Blocks[0].RowCount, 11);
  EXPECT_EQ(grid.Blocks[1].RowCount, 11);
  EXPECT_TRUE(grid.TwoBlocks);
  // Here a limit holds for a whole block, so RowLimits is indexed by block, unlike the trim
  // parameter grid with its limits for each row.
  EXPECT_EQ(grid.RowLimits[0].min, -30);
  EXPECT_EQ(grid.RowLimits[0].max, 30);
  EXPECT_EQ(grid.RowLimits[1].min, -5);
  EXPECT_EQ(grid.RowLimits[1].max, 5);
  EXPECT_EQ(grid.Blocks[0].CellText[0][0], "%TPS");
  EXPECT_EQ(grid.Blocks[1].CellText[0][0], "%TPS");
  EXPECT_EQ(grid.BlockCaption[0], "% Injection ( +- 30 )");
  EXPECT_EQ(grid.BlockCaption[1], "Ignition degree ( +- 5 deg )");
}

TEST_F(TrimTuning, LoadShowsTheSetsTablesWithWholeAxes) {
  frame.TrimInjectionMapA.Cells[2][3] = 450;
  frame.TrimIgnitionMapA.Cells[10][14] = -125;
  frame.TrimInjectionMapB.Cells[2][3] = 1200;
  LoadTrimTuning(Set(0), grid);
  // Both axes are kept in whole units, 1000 to 15000 rpm and 100 down to 0 %, while the cells are
  // in hundredths: 450 shows as "4.50".
  for (int c = 1; c <= 15; ++c) EXPECT_EQ(grid.Blocks[1].CellText[0][c], QString::number(1000 * c));
  for (int r = 1; r <= 11; ++r) EXPECT_EQ(grid.Blocks[0].CellText[r][0], QString::number(110 - 10 * r));
  EXPECT_EQ(grid.Blocks[0].CellText[3][4], "4.50");
  EXPECT_EQ(grid.Blocks[1].CellText[11][15], "-1.25");
  EXPECT_EQ(grid.Blocks[0].CellText[1][1], "0");
  LoadTrimTuning(Set(1), grid);
  EXPECT_EQ(grid.Blocks[0].CellText[3][4], "12");
  EXPECT_EQ(grid.Blocks[0].CellText[0][0], "%TPS");  // no set letter
}

TEST_F(TrimTuning, LoadAndStoreFollowTheTablesCountsButLeaveTheGridsAlone) {
  frame.TrimInjectionMapA.ColumnCount = 10;
  // 40 rows are more than the texts hold, so load stops at row 29, which is Cells[28].
  frame.TrimInjectionMapA.RowCount = 40;  // kept inside the grid's texts
  frame.TrimInjectionMapA.Cells[28][9] = 77;
  LoadTrimTuning(Set(0), grid);
  EXPECT_EQ(grid.ColumnCount, 15);
  EXPECT_EQ(grid.Blocks[0].RowCount, 11);
  EXPECT_EQ(grid.Blocks[0].CellText[29][10], "0.77");
  grid.Blocks[0].CellText[1][12] = "9";  // beyond the table's ten columns
  StoreTrimTuning(grid, Set(0));
  // The store runs over the table's ten columns, so the text in column 12 goes nowhere, and the
  // counts stay as they were.
  EXPECT_EQ(frame.TrimInjectionMapA.Cells[0][11], 0);
  EXPECT_EQ(frame.TrimInjectionMapA.ColumnCount, 10);
  EXPECT_EQ(frame.TrimInjectionMapA.RowCount, 40);
}

TEST_F(TrimTuning, LoadThenStoreLeavesBothSetsAsTheyWere) {
  for (int s = 0; s < 2; ++s) {
    const TrimTuningTables t = Set(s);
    for (int b = 0; b < 2; ++b) {
      MapTable& m = *t.Block(b);
      for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 15; ++c) {
          // Inside the block's range: -30..30 and -5..5.
          const int span = b == 0 ? 3000 : 500;
          // Spreads different values over the cells, starting at the low end of the range: in set
          // A the first injection cell is 0 - 3000 = -3000 and the first ignition cell 5 - 500 =
          // -495.
          m.Cells[r][c] = (r * 37 + c * 11 + b * 5 + s) % (2 * span + 1) - span;
        }
      // The axis values differ by set, so that a store into the wrong set can't go unnoticed.
      m.ColumnAxis[4] = 4321 + s;
      m.RowAxis[3] = 73 - s;
    }
  }
  const auto before = std::make_unique<ParameterImage>(frame.Image());
  for (int s = 0; s < 2; ++s) {
    // One grid serves both sets, so a set has to be stored before the next load replaces its
    // texts. The cells are set to 1 in between, so that the old values can come back from the grid
    // alone.
    LoadTrimTuning(Set(s), grid);
    for (int b = 0; b < 2; ++b)
      for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 15; ++c) Set(s).Block(b)->Cells[r][c] = 1;
    StoreTrimTuning(grid, Set(s));
  }
  EXPECT_TRUE(frame.Image() == *before);
}

TEST_F(TrimTuning, StoreLimitsTheThrottleAxisToOneHundredAndHoldsEachCellToItsBlocksRange) {
  LoadTrimTuning(Set(1), grid);
  // Beyond 100 % throttle: the store limits the table's value and also writes the limited "100"
  // back into the text.
  grid.Blocks[1].CellText[2][0] = "150";
  grid.Blocks[0].CellText[0][15] = "16500";
  grid.Blocks[0].CellText[4][4] = "45";
  // No number, so it is stored as 0.
  grid.Blocks[0].CellText[5][5] = "x1";
  grid.Blocks[0].CellText[6][6] = "-29.99";
  grid.Blocks[1].CellText[3][3] = "-5.5";  // as range typing leaves it
  grid.Blocks[1].CellText[3][4] = "4.99";
  StoreTrimTuning(grid, Set(1));
  EXPECT_EQ(frame.TrimIgnitionMapB.RowAxis[1], 100);
  EXPECT_EQ(grid.Blocks[1].CellText[2][0], "100");
  EXPECT_EQ(frame.TrimInjectionMapB.ColumnAxis[14], 16500);
  EXPECT_EQ(frame.TrimInjectionMapB.Cells[3][3], 3000);
  EXPECT_EQ(frame.TrimInjectionMapB.Cells[4][4], 0);
  // -29.99 must become exactly -2999; a conversion that cut a slightly inexact product could lose
  // a hundredth.
  EXPECT_EQ(frame.TrimInjectionMapB.Cells[5][5], -2999);
  EXPECT_EQ(frame.TrimIgnitionMapB.Cells[2][2], -500);
  EXPECT_EQ(frame.TrimIgnitionMapB.Cells[2][3], 499);
  EXPECT_EQ(frame.TrimInjectionMapA.RowAxis[1], 90);  // the other set is untouched
}

TEST_F(TrimTuning, AnotherMapSetHasNoTables) {
  // Sets 0 and 1 exist. For others the tables are not valid, and load, store and copy must return
  // without touching them.
  EXPECT_FALSE(Set(2).Valid());
  EXPECT_FALSE(Set(-1).Valid());
  LoadTrimTuning(Set(2), grid);  // nothing happens
  StoreTrimTuning(grid, Set(2));
  CopyTrimTuningToOtherSet(frame, 2);
  SUCCEED();
}

// An operating point with the text cell that gets the AFR and the pixel position of the marker.
struct LiveCase {
  float rpm, tps;
  int column, x, row, y;  // y -1: not checked
};

class TrimTuningLive : public ::testing::TestWithParam<LiveCase> {};

TEST_P(TrimTuningLive, MarksTheCellNearestTheOperatingPointOnBothBlocks) {
  const LiveCase k = GetParam();
  TestFrame frame;
  TrimTuningGrid grid;
  ConfigureTrimTuningGrid(grid);
  grid.ColumnWidth = 40;
  grid.RowHeight = 16;
  TrackTrimTuningLive(grid, TrimTuningTablesOf(frame, 0), k.rpm, k.tps, 13.45f);
  for (int b = 0; b < 2; ++b) {
    // As a float 13.45 lies slightly below that value, so one decimal gives 13.4.
    EXPECT_EQ(grid.Blocks[b].AfrOverlay[k.row][k.column], "13.4") << b;
    EXPECT_EQ(grid.Blocks[b].LiveMarkerX, k.x) << b;
    if (k.y >= 0) {
      EXPECT_EQ(grid.Blocks[b].LiveMarkerY, k.y) << b;
    }
  }
}

// The AFR goes to the nearest cell, while the marker slides between cells and is cut to whole
// pixels. At 1499 rpm, x is 40 + 0.499 * 40 = 59.96, so 59, in column 1; 94 % lies 0.6 of a row
// below the first, 32 + 9.6, so 41, in row 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTuningLive,
    ::testing::Values(LiveCase{500, 100, 1, 40, 1, 32},       // below the first rpm, full throttle
                      LiveCase{1000, 120, 1, 40, 1, 32},
                      LiveCase{15000, 0, 15, 600, 11, 192},   // the last column and row
                      LiveCase{20000, -5, 15, 600, 11, 192},
                      LiveCase{1500, 95, 2, 60, 1, -1},       // midpoints go up and right
                      LiveCase{1500, 96, 2, 60, 1, 38},
                      LiveCase{1499, 94, 1, 59, 2, 41}));

TEST_F(TrimTuning, EachBlockFindsTheLivePointOnItsOwnAxes) {
  grid.ColumnWidth = 40;
  grid.RowHeight = 16;
  // The ignition axis now begins 3000, 2000, so 2000 rpm is below its first value and falls into
  // column 1; the injection axis still has 2000 in column 2.
  frame.TrimIgnitionMapA.ColumnAxis[0] = 3000;  // the ignition trim starts later
  TrackTrimTuningLive(grid, Set(0), 2000, 50, 14.7f);
  EXPECT_EQ(grid.Blocks[0].AfrOverlay[6][2], "14.7");
  EXPECT_EQ(grid.Blocks[1].AfrOverlay[6][1], "14.7");
  EXPECT_EQ(grid.Blocks[1].AfrOverlay[6][2], "0");
}

TEST_F(TrimTuning, TheSurfaceIsTheActiveBlocksTableWithinItsRange) {
  frame.TrimInjectionMapB.Cells[0][0] = 4500;
  frame.TrimInjectionMapB.Cells[1][0] = -1234;
  frame.TrimIgnitionMapB.Cells[0][0] = 700;
  auto s = std::make_unique<SurfaceData>();
  FillTrimTuningSurface(*s, Set(1), 0);
  // Cells[0][0] is 45.00 and is held to the block's 30. Height takes the column first and the row
  // second, the other way round from Cells.
  EXPECT_EQ(s->Height(0, 0), 30);
  EXPECT_FLOAT_EQ(s->Height(0, 1), -12.34f);
  EXPECT_EQ(s->ZMin, -30);
  EXPECT_EQ(s->ZMax, 30);
  EXPECT_EQ(s->ZSpan, 60);
  EXPECT_EQ(s->ColumnCount, 15);
  EXPECT_EQ(s->RowCount, 11);
  // The spans are last less first axis value: 15000 - 1000 rpm and 100 - 0 %.
  EXPECT_EQ(s->ColumnSpan, 14000);
  EXPECT_EQ(s->RowSpan, 100);
  // The same surface is filled again, so the range of the injection block must be replaced by
  // -5..5 and not widened.
  FillTrimTuningSurface(*s, Set(1), 1);
  EXPECT_EQ(s->Height(0, 0), 5);
  EXPECT_EQ(s->ZMin, -5);
  EXPECT_EQ(s->ZSpan, 10);
}

TEST_F(TrimTuning, ClearEmptiesTheAfrTextsOfBothBlocks) {
  grid.Blocks[0].AfrOverlay[3][3] = "13.0";
  // Far outside the 11 shown rows and 15 columns: clearing has to cover all the texts and not just
  // the visible ones. "0" is the text of an empty cell.
  grid.Blocks[1].AfrOverlay[29][29] = "12.1";
  ClearTrimTuningAfr(grid);
  EXPECT_EQ(grid.Blocks[0].AfrOverlay[3][3], "0");
  EXPECT_EQ(grid.Blocks[1].AfrOverlay[29][29], "0");
}

TEST_F(TrimTuning, CopyGivesTheOtherSetBothTablesButNotTheirCounts) {
  // Cell (39, 39) is beyond the table's counts, so the copy must take the full arrays.
  frame.TrimInjectionMapA.Cells[39][39] = 5;
  frame.TrimIgnitionMapA.ColumnAxis[2] = 3500;
  frame.TrimIgnitionMapA.RowAxis[39] = 9;
  frame.TrimIgnitionMapA.ColumnCount = 12;
  frame.TrimIgnitionMapB.ColumnCount = 14;
  CopyTrimTuningToOtherSet(frame, 0);
  EXPECT_EQ(frame.TrimInjectionMapB.Cells[39][39], 5);
  EXPECT_EQ(frame.TrimIgnitionMapB.ColumnAxis[2], 3500);
  EXPECT_EQ(frame.TrimIgnitionMapB.RowAxis[39], 9);
  // The target keeps its own count of 14 and doesn't take over the 12 of set A.
  EXPECT_EQ(frame.TrimIgnitionMapB.ColumnCount, 14);

  frame.TrimInjectionMapB.Cells[0][0] = -300;
  // The argument names the set to copy from, so 1 carries B over to A.
  CopyTrimTuningToOtherSet(frame, 1);
  EXPECT_EQ(frame.TrimInjectionMapA.Cells[0][0], -300);
}

TEST_F(TrimTuning, ARectangleBecomesTheBilinearFillOfItsCornersFromAnyCorner) {
  const int corners[4][2] = {{2, 2}, {2, 4}, {4, 2}, {4, 4}};
  // The axes are evenly spaced here, so the middle is the mean of the four corners: (0 + 10 + 20 +
  // 30) / 4 = 15.
  const char* const expected[3][3] = {{"0", "5", "10"}, {"10", "15", "20"}, {"20", "25", "30"}};
  for (const auto& from : corners) {
    LoadTrimTuning(Set(0), grid);
    GridBlock& g = grid.Blocks[1];
    g.CellText[2][2] = "0";
    g.CellText[2][4] = "10";
    g.CellText[4][2] = "20";
    g.CellText[4][4] = "30";
    // Rows and columns run from 2 to 4, so 6 less a corner's index is the opposite corner. All
    // four drags must give the same fill.
    Select(grid, 1, from[0], from[1], 6 - from[0], 6 - from[1]);
    ASSERT_TRUE(InterpolateTrimTuning(grid));
    for (int r = 2; r <= 4; ++r)
      for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(g.CellText[r][c], expected[r - 2][c - 2]) << from[0] << from[1] << " " << r << c;
    EXPECT_FALSE(grid.RangeSelected);
  }
}

TEST_F(TrimTuning, AColumnFollowsTheThrottleAxis) {
  LoadTrimTuning(Set(0), grid);
  grid.Blocks[0].CellText[1][3] = "10";   // 100 %
  grid.Blocks[0].CellText[11][3] = "-10";  // 0 %
  // Dragged from the bottom up. Over 100 % the trim rises by 20, so 50 % in row 6 gives 0 and 90 %
  // in row 2 gives 8.
  Select(grid, 0, 11, 3, 1, 3);
  ASSERT_TRUE(InterpolateTrimTuning(grid));
  EXPECT_EQ(grid.Blocks[0].CellText[6][3], "0");
  EXPECT_EQ(grid.Blocks[0].CellText[2][3], "8");
}

TEST_F(TrimTuning, InterpolatedThrottleAxisCellsStayWithinTheirLimit) {
  LoadTrimTuning(Set(0), grid);
  // The spacing starts from the typed 150 and the limit is put on the results: 150, 123.3, 96.7
  // and 70 become 100, 100, 97 and 70. Limiting the end first would give 90 in row 2.
  grid.Blocks[1].CellText[1][0] = "150";  // typed, not stored yet
  Select(grid, 1, 1, 0, 4, 0);
  ASSERT_TRUE(InterpolateTrimTuning(grid));
  EXPECT_EQ(grid.Blocks[1].CellText[1][0], "100");
  EXPECT_EQ(grid.Blocks[1].CellText[2][0], "100");
  EXPECT_EQ(grid.Blocks[1].CellText[3][0], "97");
  EXPECT_EQ(grid.Blocks[1].CellText[4][0], "70");
}

TEST_F(TrimTuning, ARangeOnTheRpmAxisIsSpacedEvenlyInWholeNumbers) {
  LoadTrimTuning(Set(0), grid);
  grid.Blocks[0].CellText[0][5] = "6000";
  Select(grid, 0, 0, 2, 1, 5);  // the paint keeps it on the axis row
  ASSERT_TRUE(InterpolateTrimTuning(grid));
  // 2000 to 6000 in three steps is 1333.3 per column, and the results are rounded: 4666.7 becomes
  // 4667.
  EXPECT_EQ(grid.Blocks[0].CellText[0][3], "3333");
  EXPECT_EQ(grid.Blocks[0].CellText[0][4], "4667");
  // The range reaches into row 1, but a range anchored on the axis changes no table cell.
  EXPECT_EQ(grid.Blocks[0].CellText[1][3], "0");
}

// `delta` carries its sign, and `before` is put into both corners of the range.
struct StepCase {
  int block;
  const char* before;
  double delta;
  const char* after;
};

class TrimTuningStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(TrimTuningStep, StepsTheRangeWithinItsBlocksRange) {
  const StepCase s = GetParam();
  TrimTuningGrid grid;
  ConfigureTrimTuningGrid(grid);
  grid.Blocks[s.block].CellText[3][3] = s.before;
  grid.Blocks[s.block].CellText[4][4] = s.before;
  // The anchor is the lower right corner, so the step has to put the ends in order before it runs
  // over the rectangle.
  Select(grid, s.block, 4, 4, 3, 3);
  StepTrimTuning(grid, s.delta);
  EXPECT_EQ(grid.Blocks[s.block].CellText[3][3], s.after);
  EXPECT_EQ(grid.Blocks[s.block].CellText[4][4], s.after);
  EXPECT_EQ(grid.Blocks[s.block].CellText[3][5], "0");
  EXPECT_TRUE(grid.RangeSelected);
}

// 0.01f is slightly less than 0.01, so 12.5 plus it is a little under 12.51; the result has to be
// rounded to hundredths, as a cut would leave 12.50. An empty text counts as 0.
INSTANTIATE_TEST_SUITE_P(Cases, TrimTuningStep,
                         ::testing::Values(StepCase{0, "29.995", 0.01f, "30"},
                                           StepCase{0, "-29.995", -0.01f, "-30"},
                                           StepCase{0, "12.5", 0.01f, "12.51"},
                                           StepCase{0, "12.5", -0.01f, "12.49"},
                                           StepCase{1, "4.995", 0.01f, "5"},
                                           StepCase{1, "-5", -0.01f, "-5"},
                                           StepCase{1, "", 0.01f, "0.01"}));

TEST_F(TrimTuning, AxisCellsInARangeStayWholeWithinTheirAxisLimits) {
  LoadTrimTuning(Set(0), grid);
  Select(grid, 0, 1, 0, 3, 0);  // the throttle axis: 100, 90, 80
  // 100 and 90 would become 115 and 105 and are held to 100, while 80 becomes 95. The lost part
  // isn't remembered: the next step starts from the limited texts.
  StepTrimTuning(grid, 15);
  EXPECT_EQ(grid.Blocks[0].CellText[1][0], "100") << "the throttle axis ends at 100 %";
  EXPECT_EQ(grid.Blocks[0].CellText[2][0], "100");
  EXPECT_EQ(grid.Blocks[0].CellText[3][0], "95");
  StepTrimTuning(grid, -120);
  EXPECT_EQ(grid.Blocks[0].CellText[1][0], "0");
  Select(grid, 0, 0, 15, 0, 14);  // the rpm axis: 14000, 15000
  // 14000 + 2500.4 is rounded to 16500, and 15000 + 2500.4 is held to the rpm axis limit of 17000.
  StepTrimTuning(grid, 2500.4);
  EXPECT_EQ(grid.Blocks[0].CellText[0][14], "16500");
  EXPECT_EQ(grid.Blocks[0].CellText[0][15], "17000");
  // The corner belongs to neither axis, so its caption must survive steps on both.
  EXPECT_EQ(grid.Blocks[0].CellText[0][0], "%TPS");
}

}  // namespace
}  // namespace v9
