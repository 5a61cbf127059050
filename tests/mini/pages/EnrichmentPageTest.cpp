// The enrichment-correction page on its frame and grid: its set-up, the
// exchange of the five groups by set with the clamp of each row's kind,
// the live cursors and value boxes, Interpolate and the step commands.
#include <gtest/gtest.h>

#include "FakeEnrichmentGrid.h"

namespace mini {
namespace {

using pagetest::EnrichmentOnFrame;

// The fixture's constructor has already run SetUpGrid and LoadTables, so the test only reads what
// the page handed to the grid.
TEST(EnrichmentPageSetUp, GivesTheGridItsGroupsLabelsAndTypedLimits) {
  EnrichmentOnFrame p;
  EXPECT_EQ(p.grid.columns, 25);
  // Value rows per group, without the axis row, which is text row 0 of a group.
  const int rows[5] = {3, 2, 2, 2, 1};
  for (int g = 0; g < 5; ++g) EXPECT_EQ(p.grid.rows[g], rows[g]) << g;
  EXPECT_EQ(p.grid.clampMode, 2);
  // One range per kind of row. The first value row of groups 0 to 3 takes -20 .. 20, their second
  // row -10 .. 10, and the idle rows (row 3 of group 0, row 1 of group 4) take 0 .. 100.
  const double ranges[3][2] = {{-20, 20}, {-10, 10}, {0, 100}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(p.grid.ranges[k][0], ranges[k][0]) << k;
    EXPECT_EQ(p.grid.ranges[k][1], ranges[k][1]) << k;
  }
  EXPECT_EQ(p.grid.headerSet, 0);
  EXPECT_EQ(p.grid.texts[0][0][0], QString::fromUtf8("Engine Temp [°c]"));
  EXPECT_EQ(p.grid.texts[3][0][0], "Barometer [kPa]");
  EXPECT_EQ(p.grid.texts[0][3][0], "Idle control");
  EXPECT_EQ(p.grid.texts[2][2][0], "Injection");
  EXPECT_EQ(p.grid.texts[4][1][0], "Idle control");
}

// A stored number, in hundredths, and its text; the two tests below use it in opposite directions.
struct TextCase {
  std::int32_t stored;
  const char* text;
};

// Whole values lose their decimals and others show two, so 2000 gives "20" but 50 gives "0.50".
// The sign has to survive a whole part of zero: -5 is "-0.05".
TEST(EnrichmentPageExchange, ShowsEachStoredValueAsItsCellText) {
  for (const TextCase& c : {TextCase{0, "0"}, TextCase{2000, "20"}, TextCase{-100, "-1"}, TextCase{1234, "12.34"},
                            TextCase{105, "1.05"}, TextCase{50, "0.50"}, TextCase{-50, "-0.50"},
                            TextCase{5, "0.05"}, TextCase{-5, "-0.05"}, TextCase{-1234, "-12.34"}}) {
    EnrichmentOnFrame p;
    // Text row 0 holds the axis and text column 0 the labels, so Cells[0][4] appears at text row
    // 1, column 5.
    p.table(1).Cells[0][4] = c.stored;
    p.page.LoadTables();
    EXPECT_EQ(p.grid.texts[1][1][5], c.text) << c.stored;
  }
}

// The cut goes towards zero: "-19.999" becomes -1999, where rounding or flooring would give -2000.
// A text without a number counts as 0, and a missing digit before or after the point is accepted.
TEST(EnrichmentPageExchange, ReadsATypedTextAsItsHundredthsCutNotRounded) {
  for (const TextCase& c : {TextCase{2000, "20"}, TextCase{150, "1.5"}, TextCase{123, "1.234"},
                            TextCase{-50, "-0.5"}, TextCase{-50, "-.5"}, TextCase{50, ".5"}, TextCase{500, "5."},
                            TextCase{0, ""}, TextCase{0, "abc"}, TextCase{-1999, "-19.999"}}) {
    EnrichmentOnFrame p;
    p.grid.texts[0][1][7] = c.text;
    p.page.StoreTables();
    EXPECT_EQ(p.table(0).Cells[0][6], c.stored) << c.text;
  }
}

TEST(EnrichmentPageExchange, LoadThenStoreKeepsEveryValueAndZeroesTheRowAxes) {
  EnrichmentOnFrame p(1);
  for (int g = 0; g < 5; ++g) p.table(g).RowAxis[0] = 77;
  // -999 shows as "-9.99" and lies inside the -10 .. 10 of this row, so the clamp in StoreTables
  // leaves it alone.
  p.table(3).Cells[1][24] = -999;
  const std::array<MapTable*, 5> b = p.frame.EnrichmentTables(mini::TableSet::B);
  const MapTable before = *b[3];
  p.page.LoadTables();
  p.page.StoreTables();
  for (int g = 0; g < 5; ++g) EXPECT_EQ(p.table(g).RowAxis[0], 0) << g;
  // The copy taken before the exchange, with just the axis entry changed, lets one comparison
  // cover the whole table.
  MapTable expected = before;
  expected.RowAxis[0] = 0;
  EXPECT_TRUE(*b[3] == expected);
  EXPECT_EQ(p.frame.BaroCorrectionA.Cells[1][24], 0);  // set A untouched
}

// A text typed into a group's row and column, the number it must be stored as, and the text the
// grid must show afterwards. Row 0 is the axis.
struct ClampCase {
  int group, row, column;
  const char* typed;
  std::int32_t stored;
  const char* shown;
};

// A value that its row's kind (or, on the axis, its word) cannot carry is
// stored at the nearer end, and the grid shows what was stored.
TEST(EnrichmentPageExchange, StoresEachCellInsideTheRangeOfItsRow) {
  // The text is rewritten only where the value was limited: "3.456" is stored as 345 but stays as
  // typed. On the axis, "700" would be 70000, more than an unsigned 16-bit word holds, so 65535 is
  // stored and "655.35" shown.
  for (const ClampCase& c :
       {ClampCase{0, 1, 3, "25", 2000, "20"}, ClampCase{1, 1, 3, "-20.5", -2000, "-20"},
        ClampCase{0, 2, 3, "-12.5", -1000, "-10"}, ClampCase{3, 2, 3, "10", 1000, "10"},
        ClampCase{0, 3, 3, "-5", 0, "0"}, ClampCase{4, 1, 3, "150", 10000, "100"},
        ClampCase{2, 2, 3, "3.456", 345, "3.456"}, ClampCase{0, 0, 3, "-5", 0, "0"},
        ClampCase{0, 0, 3, "700", 65535, "655.35"}}) {
    EnrichmentOnFrame p;
    p.grid.texts[c.group][c.row][c.column] = c.typed;
    p.page.StoreTables();
    const MapTable& t = p.table(c.group);
    EXPECT_EQ(c.row == 0 ? t.ColumnAxis[c.column - 1] : t.Cells[c.row - 1][c.column - 1], c.stored)
        << c.group << "/" << c.row << " " << c.typed;
    EXPECT_EQ(p.grid.texts[c.group][c.row][c.column], c.shown) << c.group << "/" << c.row << " " << c.typed;
  }
}

// The ends are cut to whole numbers towards zero: 2.50 gives 2 and -15.50 gives -15. Loading does
// not clamp, or -15.50 would have been drawn in to the row's -10.
TEST(EnrichmentPageExchange, TheColourRangeSpansTheFirstTwoRowsAndZero) {
  EnrichmentOnFrame p;
  p.table(1).Cells[0][0] = 150;
  p.table(1).Cells[1][3] = 250;
  p.table(2).Cells[1][0] = -1550;
  p.table(0).Cells[2][0] = 9000;  // the idle row does not count
  p.page.LoadTables();
  EXPECT_EQ(p.grid.colour[1][0], 0);
  EXPECT_EQ(p.grid.colour[1][1], 2);
  EXPECT_EQ(p.grid.colour[2][0], -15);
  EXPECT_EQ(p.grid.colour[0][1], 0);
}

// With MapSet 2 neither direction touches a text or a table, yet both calls still ask for a
// repaint, which makes the two counted here.
TEST(EnrichmentPageExchange, AThirdSetExchangesNothingButClearsTheRangeAndRepaints) {
  EnrichmentOnFrame p;
  const ParameterImage before = p.frame.Image();
  p.frame.MapSet = 2;
  p.grid.texts[0][1][1] = "7";
  p.grid.selected = true;
  const int repaints = p.frame.repaints;
  p.page.LoadTables();
  p.page.StoreTables();
  EXPECT_EQ(p.grid.texts[0][1][1], "7");
  EXPECT_FALSE(p.grid.selected);
  EXPECT_EQ(p.frame.repaints, repaints + 2);
  EXPECT_TRUE(p.frame.Image().EctCorrectionA == before.EctCorrectionA);
  EXPECT_TRUE(p.frame.Image().EctCorrectionB == before.EctCorrectionB);
}

// Each group's texts follow its own table's column count, so group 1 fills column 27 although the
// grid is told to show 20.
TEST(EnrichmentPageExchange, OnlyTheEngineTemperatureTableSetsTheShownColumns) {
  EnrichmentOnFrame p;
  p.table(1).ColumnCount = 27;
  p.table(1).Cells[0][26] = 300;
  p.table(0).ColumnCount = 20;
  p.page.LoadTables();
  EXPECT_EQ(p.grid.texts[1][1][27], "3");
  EXPECT_EQ(p.grid.columns, 20);
}

class EnrichmentLiveCursor : public ::testing::Test {
 protected:
  // Marks the live data as valid, without which TrackLiveCell does nothing, and sets the two
  // temperatures.
  void Live(float ect, float iat) {
    p.frame.LiveValid = 1;
    p.frame.LiveEct = ect;
    p.frame.LiveIat = iat;
  }
  EnrichmentOnFrame p;
};

// The marker's x is the interpolated centre, cut to a whole pixel, less half the column width. For
// 15 at width 30 the centre lies halfway between 75 and 105, but the float slope 0.03 is slightly
// too small, so 89.99999 cuts to 89 and x is 74, not 75. Readings outside the axis rest on the
// first or last column: 140 gives 25 * 30 = 750.
TEST_F(EnrichmentLiveCursor, FollowsTheDefaultAxesWithTheirSinglePrecisionSlopes) {
  struct Case {
    int group;
    float value;
    int width, x;
  };
  for (const Case& c : {Case{0, -5, 30, 30}, Case{0, 0, 30, 30}, Case{0, 15, 30, 74}, Case{0, 20, 30, 89},
                        Case{0, 130, 30, 749}, Case{0, 140, 30, 750}, Case{1, 6, 25, 25}, Case{1, 7, 25, 37},
                        Case{1, 8, 25, 49}, Case{1, 60, 25, 625}}) {
    p.grid.width = c.width;
    Live(c.group == 0 ? c.value : 0, c.group == 1 ? c.value : 0);
    p.page.TrackLiveCell();
    EXPECT_EQ(p.grid.cursorX[c.group], c.x) << c.group << " " << c.value;
  }
  // With rows 14 high, 42 is three rows and 28 two. Group 0 stays at three even though it has an
  // axis row and three value rows.
  EXPECT_EQ(p.grid.cursorY[0], 42);
  EXPECT_EQ(p.grid.cursorY[3], 42);
  EXPECT_EQ(p.grid.cursorY[4], 28);
}

TEST_F(EnrichmentLiveCursor, AReadingMeetsTheAxisTimes100InDoublePrecision) {
  // The float 6.2 is 6.19999980926...; times 100 in double it stays below
  // 620 and the centre 47.99999... cuts to 47, so x = 47 - 15 = 32. Rounded
  // to a float first it would be 620 exactly and the marker one pixel right.
  // Axes: ECT 0, 10, 20, 25, ...; IAT 6, 8, 10, ...; TPS 0, 4, 8, ...
  struct Case {
    int group;
    float value;
    int width, x;
  };
  // 0.08 at width 25 lands on 24, one pixel left of the first column's edge at 25: a reading
  // inside the axis is not held to that edge, unlike one at or below the first axis value.
  for (const Case& c : {Case{1, 6.2f, 30, 32}, Case{1, 7.4f, 35, 59}, Case{0, 1.4f, 25, 27}, Case{4, 4.4f, 35, 73},
                        Case{4, 0.08f, 25, 24}, Case{1, 6.6f, 30, 38}}) {
    p.grid.width = c.width;
    Live(c.group == 0 ? c.value : 0, c.group == 1 ? c.value : 0);
    p.frame.LiveTps = c.group == 4 ? c.value : 0;
    p.page.TrackLiveCell();
    EXPECT_EQ(p.grid.cursorX[c.group], c.x) << c.group << " " << c.value;
  }
}

// Equal neighbours leave no width to interpolate over, so the end checks must settle the case: 0
// is not above the first value and rests at 30, while 3 is above the last and rests at 25 * 30 =
// 750.
TEST_F(EnrichmentLiveCursor, AnAxisOfZerosRestsOnTheFirstOrTheLastColumn) {
  for (int c = 0; c < 25; ++c) p.table(4).ColumnAxis[c] = 0;
  Live(0, 0);
  p.frame.LiveTps = 0;
  p.page.TrackLiveCell();
  EXPECT_EQ(p.grid.cursorX[4], 30);
  p.frame.LiveTps = 3;
  p.page.TrackLiveCell();
  EXPECT_EQ(p.grid.cursorX[4], 750);
}

TEST_F(EnrichmentLiveCursor, HandsTheLiveCorrectionsToTheValueBoxes) {
  Live(20, 20);
  const float enrichment[5] = {1.5f, -2.5f, 3.5f, -4.5f, 55};
  std::copy(enrichment, enrichment + 5, p.frame.LiveEnrichment);
  p.frame.LiveHumidity = 60;
  p.frame.LiveBarometer = 101.5f;
  p.frame.LiveIdleTable = 42;
  p.page.TrackLiveCell();
  // The boxes are not in the order of LiveEnrichment: its fifth value goes to box 2, and the third
  // and fourth move up to boxes 3 and 4. Boxes 5, 6, 8 and 9 read 0, which is also what the fake
  // starts with.
  const double expected[12] = {1.5, -2.5, 55, 3.5, -4.5, 0, 0, 60, 0, 0, 101.5, 42};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(p.grid.boxes[i], expected[i]) << i;
}

// 40 lies below set B's first axis value, now 50, and so rests on the first column. On set A's
// axis, which starts 0, 10, 20, 25, it would land further right.
TEST_F(EnrichmentLiveCursor, SetBUsesItsOwnAxes) {
  p.frame.MapSet = 1;
  p.frame.EctCorrectionB.ColumnAxis[0] = 5000;
  Live(40, 20);
  p.page.TrackLiveCell();
  EXPECT_EQ(p.grid.cursorX[0], 30);
}

// The two conditions are tried one at a time, each with the other one met. The fake's cursor
// starts at -1, so that value proves no cursor was set.
TEST_F(EnrichmentLiveCursor, WithoutLiveDataOrWithAThirdSetNothingMovesOrRepaints) {
  Live(20, 20);
  p.frame.LiveValid = 0;
  const int repaints = p.frame.repaints;
  p.page.TrackLiveCell();
  p.frame.LiveValid = 1;
  p.frame.MapSet = 2;
  p.page.TrackLiveCell();
  EXPECT_EQ(p.grid.cursorX[0], -1);
  EXPECT_EQ(p.frame.repaints, repaints);
}

class EnrichmentInterpolate : public ::testing::Test {
 protected:
  // Group 0's axis texts and its "Ignition" row in columns 1 to 4.
  void Row(std::initializer_list<const char*> axis, std::initializer_list<const char*> cells) {
    int c = 1;
    for (const char* a : axis) p.grid.texts[0][0][c++] = a;
    c = 1;
    for (const char* v : cells) p.grid.texts[0][1][c++] = v;
  }
  QString Cell(int row, int column) { return p.grid.texts[0][row][column]; }
  EnrichmentOnFrame p;
};

// The line runs over axis values, not column numbers. With the axis 20, 30, 60, 80 and ends 1 and
// 2, column 2 gets 1 + 10/60 = 1.1666, cut to "1.16". The old 7s between the ends play no part,
// and dragging from right to left gives the same result.
TEST_F(EnrichmentInterpolate, ARowFollowsTheAxisValuesAndCutsItsTexts) {
  struct Case {
    std::initializer_list<const char*> axis;
    int from, to;
    const char* expected[4];
  };
  for (const Case& c : {Case{{"20", "40", "60", "80"}, 1, 4, {"1", "1.33", "1.66", "2"}},
                        Case{{"20", "40", "60", "80"}, 4, 1, {"1", "1.33", "1.66", "2"}},
                        Case{{"20", "30", "60", "80"}, 1, 4, {"1", "1.16", "1.66", "2"}}}) {
    Row(c.axis, {"1", "7", "7", "2"});
    p.grid.Select(0, 1, c.from, 1, c.to);
    p.page.OnInterpolate();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Cell(1, k + 1), c.expected[k]) << c.from << "->" << c.to << " " << k;
    EXPECT_FALSE(p.grid.selected);
  }
  // Interpolate also stores the page: the last case's "1.16" is in the table as 116.
  EXPECT_EQ(p.table(0).Cells[0][1], 116);
}

// On the axis row the columns themselves set the spacing: from 20 to 30 in three steps of 3.333.
// These texts are rounded, so 26.667 shows as "26.67", whereas value rows are cut.
TEST_F(EnrichmentInterpolate, AnAxisStretchIsSpacedEvenlyWithTwoDecimals) {
  Row({"20", "99", "0", "30"}, {"1", "1", "1", "1"});
  p.grid.Select(0, 0, 4, 0, 1);
  p.page.OnInterpolate();
  const char* expected[4] = {"20.00", "23.33", "26.67", "30.00"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Cell(0, k + 1), expected[k]) << k;
  EXPECT_EQ(Cell(1, 2), "1");
  EXPECT_EQ(p.table(0).ColumnAxis[1], 2333);
  // A stretch of one column has no steps to divide by; its value must stay.
  p.grid.Select(0, 0, 1, 0, 1);
  p.page.OnInterpolate();
  EXPECT_EQ(Cell(0, 1), "20.00");
}

// The slope would divide by the difference of the end axis values, here 20 - 20 or a single column
// with itself. The row is left alone, but the selection is still dropped.
TEST_F(EnrichmentInterpolate, EqualEndAxisValuesLeaveTheRowAsItWas) {
  Row({"20", "20", "20", "80"}, {"1", "5", "9", "2"});
  for (auto [from, to] : {std::pair{1, 3}, std::pair{2, 2}}) {
    p.grid.Select(0, 1, from, 1, to);
    p.page.OnInterpolate();
    EXPECT_EQ(Cell(1, 2), "5") << from << "->" << to;
    EXPECT_FALSE(p.grid.selected);
  }
}

// The slope is 5 over 20, so at 200 the line reaches 10 + 180 * 0.25 = 55. Storing limits that to
// 20 and writes the limited text back into the grid.
TEST_F(EnrichmentInterpolate, AnExtrapolatedValueIsStoredInsideItsRowsRange) {
  // Column 2's axis value lies beyond the ends: the line runs past 20.
  Row({"20", "200", "40"}, {"10", "0", "15"});
  p.grid.Select(0, 1, 1, 1, 3);
  p.page.OnInterpolate();
  EXPECT_EQ(p.table(0).Cells[0][1], 2000);
  EXPECT_EQ(Cell(1, 2), "20");
}

// The corners still name two rows here, so the page itself must keep to the anchor's row and use
// just the columns of the drag.
TEST_F(EnrichmentInterpolate, ARangeNotYetPaintedStaysInItsAnchorsRow) {
  Row({"20", "40", "60", "80"}, {"1", "0", "0", "2"});
  p.grid.texts[0][2][2] = "5";
  p.grid.Select(0, 1, 1, 2, 4);  // the pointer ended one row lower
  p.page.OnInterpolate();
  EXPECT_EQ(Cell(1, 2), "1.33");
  EXPECT_EQ(Cell(2, 2), "5");
}

// Unlike the step commands, Interpolate returns without storing or repainting when no range is
// selected.
TEST_F(EnrichmentInterpolate, WithoutARangeNothingChangesAndNothingIsStored) {
  Row({"20", "40", "60", "80"}, {"1", "0", "0", "2"});
  const int repaints = p.frame.repaints;
  p.page.OnInterpolate();
  EXPECT_EQ(Cell(1, 2), "0");
  EXPECT_EQ(p.frame.repaints, repaints);
}

struct StepCase {
  int group, row;
  const char* before;
  bool increase;
  double step;
  const char* after;
};

// Results are held to the row's range, so 19.8 + 0.5 ends at 20 and 0.2 - 0.5 at 0. The axis has
// no such limit: 120 + 5 gives 125. A text that is no number steps from 0. The selection stays, so
// the command can be repeated.
TEST(EnrichmentSteps, StepEachRowInsideTheRangeOfItsKindAndTheAxisWithoutOne) {
  for (const StepCase& c : {StepCase{1, 1, "19.8", true, 0.5, "20"}, StepCase{1, 2, "-9.8", false, 0.5, "-10"},
                            StepCase{4, 1, "99.8", true, 0.5, "100"}, StepCase{4, 1, "30", true, 0.5, "30.50"},
                            StepCase{0, 3, "0.2", false, 0.5, "0"}, StepCase{0, 0, "120", true, 5, "125"},
                            StepCase{2, 1, "abc", false, 0.5, "-0.50"}}) {
    EnrichmentOnFrame p;
    p.frame.MapIncDecStep = c.step;
    p.grid.texts[c.group][c.row][6] = c.before;
    p.grid.Select(c.group, c.row, 6, c.row, 6);
    EXPECT_TRUE(p.page.OnCommand(c.increase ? 32772 : 32773));
    EXPECT_EQ(p.grid.texts[c.group][c.row][6], c.after) << c.group << "/" << c.row << " " << c.before;
    EXPECT_TRUE(p.grid.selected);
  }
  // A step is stored as well as shown: 125 on the axis becomes 12500.
  EnrichmentOnFrame p;
  p.frame.MapIncDecStep = 5;
  p.grid.texts[0][0][6] = "120";
  p.grid.Select(0, 0, 6, 0, 6);
  p.page.OnIncrease();
  EXPECT_EQ(p.table(0).ColumnAxis[5], 12500);
}

TEST(EnrichmentSteps, OnlyTheActiveGroupsRangeInItsAnchorsRowIsStepped) {
  EnrichmentOnFrame p;
  p.frame.MapIncDecStep = 1;
  p.grid.Select(0, 1, 2, 3, 4);  // dragged down from an "Ignition" cell
  p.page.OnIncrease();
  // The loaded cells show "0" and the step is 1, so "1" marks exactly the cells that were stepped.
  auto stepped = [&p](int g, int r, int c) { return p.grid.texts[g][r][c] == "1"; };
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(stepped(0, r, c), r == 1 && c >= 2 && c <= 4) << r << "/" << c;
  EXPECT_EQ(p.grid.texts[0][1][0], "Ignition");
  // A press in the intake-air group drops the range: nothing is stepped.
  p.grid.group = 1;
  // A second step in the old range would turn its "1" into "2".
  p.grid.selected = false;
  p.page.OnIncrease();
  EXPECT_EQ(p.grid.texts[0][1][2], "1");
  EXPECT_EQ(p.grid.texts[1][1][1], "0");
}

// Storing runs even when nothing is stepped, so a typed 30 is limited to 20 and kept as 2000.
TEST(EnrichmentSteps, WithoutARangeThePageIsStillStoredAndRepainted) {
  EnrichmentOnFrame p;
  p.frame.MapIncDecStep = 1;
  p.grid.texts[0][1][1] = "30";
  const int repaints = p.frame.repaints;
  p.page.OnIncrease();
  EXPECT_EQ(p.grid.texts[0][1][1], "20");
  EXPECT_EQ(p.table(0).Cells[0][0], 2000);
  EXPECT_EQ(p.frame.repaints, repaints + 1);
}

TEST(EnrichmentSteps, TheStepDialogSetsTheOneStepOfEveryPage) {
  EnrichmentOnFrame p;
  p.frame.MapIncDecStep = 0.5;
  QString shown;
  // Stands in for the dialog: it receives the current step as text, may change it in place, and
  // returns whether the entry was accepted. On false the changed text must be ignored.
  p.page.AskStep = [&shown](QString& text) {
    shown = text;
    text = "2.5";
    return true;
  };
  EXPECT_TRUE(p.page.OnCommand(32774));
  EXPECT_EQ(shown, "0.50");
  EXPECT_EQ(p.frame.MapIncDecStep, 2.5);
  p.page.AskStep = [](QString& text) {
    text = "9";
    return false;
  };
  p.page.OnSetupIncDec();
  EXPECT_EQ(p.frame.MapIncDecStep, 2.5);
}

TEST(EnrichmentSteps, ClearDataAfrDisplayIsNotACommandOfThisPage) {
  EnrichmentOnFrame p;
  // False tells the caller that the page did not handle the command.
  EXPECT_FALSE(p.page.OnCommand(32851));
}

}  // namespace
}  // namespace mini
