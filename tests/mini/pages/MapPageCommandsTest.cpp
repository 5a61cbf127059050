// The table commands of the map pages on their grid texts: Interpolate,
// Increase and Decrease with the page's limits, the step dialog's texts and
// the clear of the AFR texts.
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "mini/pages/MapPageCommands.h"
#include "mini/pages/MapPageExchange.h"

namespace mini {
namespace {

using Texts = std::vector<QString>;

// Runs the table commands directly on grid texts, without a frame or a window. SetUp fills the
// texts from the default ignition table, a test overwrites the few it needs, and the helpers pass
// a block of two corners to InterpolatePage or StepPage. The results are read back as texts, so
// number format and rounding are checked along with the arithmetic. The block flag is shared
// state: a fill clears it.
class PageCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    image.DefaultAll();
    LoadPageTexts(image.IgnitionTpsMapA, texts, page());
  }
  const MapPageRules& page() const { return *PageRules(pageNumber); }
  // Raises the flag before each call, because InterpolatePage takes it by reference and lowers it.
  // The result tells whether the page has to be stored.
  bool Interpolate(common::mapedit::BlockCorners b) {
    selected = true;
    return InterpolatePage(texts, b, selected, page());
  }
  void Step(common::mapedit::BlockCorners b, double delta) { StepPage(texts, b, true, delta, page()); }
  Texts Row(int r, int from, int to) {
    Texts out;
    for (int c = from; c <= to; ++c) out.push_back(texts[r][c]);
    return out;
  }

  int pageNumber = 1;
  ParameterImage image;
  common::mapedit::GridTexts texts;
  bool selected = false;
};

// The middle cell is weighted by speed and not by position: 10 + (20 - 10) * (1500 - 1000) / (3000
// - 1000) = 12.50, where even spacing would give 15.
TEST_F(PageCommands, ARowFollowsTheSpeedAxisFromEitherEnd) {
  texts[0][1] = "1000";
  texts[0][2] = "1500";
  texts[0][3] = "3000";
  for (auto [from, to] : {std::pair{1, 3}, std::pair{3, 1}}) {
    texts[2][1] = "10";
    texts[2][2] = "55";
    texts[2][3] = "20";
    EXPECT_TRUE(Interpolate({2, from, 2, to}));
    EXPECT_EQ(Row(2, 1, 3), (Texts{"10", "12.50", "20"}));
    EXPECT_FALSE(selected);
  }
}

TEST_F(PageCommands, ARectangleIsTheBilinearSurfaceOfItsCornersFromAnyCorner) {
  texts[0][1] = "1000";
  texts[0][2] = "1500";
  texts[0][3] = "2000";
  texts[1][0] = "100";
  texts[2][0] = "96";
  texts[3][0] = "92";
  for (common::mapedit::BlockCorners b : {common::mapedit::BlockCorners{1, 1, 3, 3}, common::mapedit::BlockCorners{3, 3, 1, 1},
                                 common::mapedit::BlockCorners{1, 3, 3, 1}, common::mapedit::BlockCorners{3, 1, 1, 3}}) {
    // The whole block is reset for each pair of corners, or the results of the pass before would
    // satisfy the checks.
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) texts[r][c] = "7";
    texts[1][1] = "10";
    texts[1][3] = "20";
    texts[3][1] = "30";
    texts[3][3] = "60";
    Interpolate(b);
    EXPECT_EQ(Row(1, 1, 3), (Texts{"10", "15", "20"}));
    // The centre is the mean of the four corners here, (10 + 20 + 30 + 60) / 4 = 30, as both axes
    // are evenly spaced.
    EXPECT_EQ(Row(2, 1, 3), (Texts{"20", "30", "40"}));
    EXPECT_EQ(Row(3, 1, 3), (Texts{"30", "45", "60"}));
  }
}

TEST_F(PageCommands, AnAxisBlockIsSpacedEvenlyAndWrittenWhole) {
  texts[0][1] = "1000";
  texts[0][2] = "5";
  texts[0][3] = "";  // an empty text reads as 0
  texts[0][4] = "2000";
  // An axis has no other axis to follow, so its values go by position: 1000 + 1000 / 3 = 1333.3 is
  // written as 1333 and 1666.7 as 1667. The old 5 and the empty text play no part.
  Interpolate({0, 4, 0, 1});
  EXPECT_EQ(Row(0, 1, 4), (Texts{"1000", "1333", "1667", "2000"}));
  texts[5][0] = "41.6";
  // A block of one axis cell is still rewritten, rounded to a whole number, unlike a single data
  // cell, which keeps its text.
  Interpolate({5, 0, 5, 0});
  EXPECT_EQ(texts[5][0], "42");
}

TEST_F(PageCommands, NothingToDivideByKeepsTheTextsButUsesTheBlockUp) {
  // Equal speeds make the span zero. The cells then keep even their spelling, 12.5 and not 12.50.
  texts[0][1] = texts[0][2] = texts[0][3] = "1000";
  texts[4][1] = "10";
  texts[4][2] = "12.5";
  texts[4][3] = "30";
  EXPECT_TRUE(Interpolate({4, 1, 4, 3}));  // the page is still stored
  EXPECT_EQ(Row(4, 1, 3), (Texts{"10", "12.5", "30"}));
  EXPECT_FALSE(selected);
  texts[6][6] = "3.5";
  EXPECT_TRUE(Interpolate({6, 6, 6, 6}));  // a drag back onto its anchor
  EXPECT_EQ(texts[6][6], "3.5");
}

TEST_F(PageCommands, WithoutABlockNothingIsFilled) {
  texts[2][2] = "55";
  selected = false;
  EXPECT_FALSE(InterpolatePage(texts, {2, 1, 2, 3}, selected, page()));
  EXPECT_EQ(texts[2][2], "55");
}

TEST_F(PageCommands, ABlockAnchoredOnTheAxisRowStaysOnIt) {
  texts[0][1] = "1000";
  texts[0][3] = "2000";
  texts[2][2] = "55";
  // The anchor on row 0 decides: the block is treated as columns 1 to 3 of the axis row, and the
  // data cells under it stay.
  Interpolate({0, 1, 2, 3});  // current cell not yet brought onto the axis row
  EXPECT_EQ(texts[0][2], "1500");
  EXPECT_EQ(texts[2][2], "55");
}

struct StepCase {
  int page;
  const char* before;
  double delta;
  const char* after;
};

class StepOnPage : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepOnPage, StepsDataCellsWithinThePagesLimits) {
  const StepCase c = GetParam();
  common::mapedit::GridTexts texts;
  texts[2][2] = texts[3][3] = c.before;
  // The corners run from bottom right to top left, so the block must be put in order before it is
  // stepped.
  StepPage(texts, {3, 3, 2, 2}, true, c.delta, *PageRules(c.page));
  EXPECT_EQ(texts[2][2], c.after);
  EXPECT_EQ(texts[3][3], c.after);
}

// The sum is cut to two decimals, then held to the page's range: 10 - 0.005 = 9.995 becomes 9.99.
// A value already out of range returns to the limit, so 70 - 0.5 gives 60, and a text that is no
// number counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepOnPage,
    ::testing::Values(StepCase{1, "59.9", 0.5, "60"}, StepCase{1, "60", 0.5, "60"}, StepCase{1, "-59.9", -0.5, "-60"},
                      StepCase{1, "70", -0.5, "60"}, StepCase{1, "70", 0.5, "60"}, StepCase{1, "9.99", 0.01, "10"},
                      StepCase{1, "10", 0.005, "10"}, StepCase{1, "10", -0.005, "9.99"},
                      StepCase{1, "10", -0.01, "9.99"},  // a restored step of exactly 0.01
                      StepCase{1, "-10", 0.01, "-9.99"}, StepCase{4, "149.9", 0.5, "150"},
                      StepCase{5, "-99.9", -0.5, "-100"}, StepCase{1, "-70", 0.5, "-60"},
                      StepCase{1, "abc", 0.5, "0.50"}));

TEST_F(PageCommands, ThreeStepsOfHalfAUnitRaiseTheBlockByOneAndAHalf) {
  texts[5][5] = "10";
  // Each step starts from the text the last one wrote, so a value lost in formatting would add up
  // here.
  for (int i = 0; i < 3; ++i) Step({5, 5, 5, 6}, 0.5);
  EXPECT_EQ(texts[5][5], "11.50");
}

TEST_F(PageCommands, WithoutABlockNoCellSteps) {
  texts[5][5] = "10";
  StepPage(texts, {5, 5, 5, 5}, false, 1, page());
  EXPECT_EQ(texts[5][5], "10");
}

TEST_F(PageCommands, AxisBlocksStepWithinTheAxisLimitsAndAreWrittenWhole) {
  // The throttle axis of the ignition page keeps its values above 60.
  Step({1, 0, 3, 0}, 1);
  EXPECT_EQ(texts[1][0], "100");  // the row-axis limit of storing
  EXPECT_EQ(texts[2][0], "97");
  EXPECT_EQ(texts[3][0], "93");
  // Stepping also holds the row axis at 0 from below: 0 - 1.5 stays 0.
  Step({30, 0, 30, 0}, -1.5);
  EXPECT_EQ(texts[30][0], "0");
  // Axis sums are rounded, not cut: 1000 + 12.6 = 1012.6 is shown as 1013.
  Step({0, 1, 0, 2}, 12.6);  // the speed axis is not held to the data range
  EXPECT_EQ(texts[0][1], "1013");
  EXPECT_EQ(texts[0][2], "1513");

  // What is shown is what the table stores.
  const LoadedPage counts{{}, 25, 30};
  StorePageTexts(texts, counts.columns, counts.rows, image.IgnitionTpsMapA, page());
  EXPECT_EQ(image.IgnitionTpsMapA.RowAxis[0], 100);
  EXPECT_EQ(image.IgnitionTpsMapA.RowAxis[1], 97);
  EXPECT_EQ(image.IgnitionTpsMapA.ColumnAxis[1], 1513);
}

TEST(StepDialogTexts, ShowTheStepCutAndReadTheConfirmedText) {
  EXPECT_EQ(StepText(0.01), "0.01");
  EXPECT_EQ(StepText(1), "1");
  // Two decimals are kept and the rest is cut, so 0.005 shows as 0 and not as 0.01.
  EXPECT_EQ(StepText(0.005), "0");
  EXPECT_EQ(StepOfText("0.5"), 0.5);
  EXPECT_EQ(StepOfText("-0.5"), -0.5);
  EXPECT_EQ(StepOfText("1,5"), 1.5);
  EXPECT_EQ(StepOfText(""), 0);
}

TEST(ClearAfrTexts, EveryTextBecomesNone) {
  common::mapedit::GridTexts overlay;
  overlay[2][2] = "14.7";
  overlay[39][39] = "13.1";
  ClearAfrTexts(overlay);
  for (auto& row : overlay)
    for (const QString& t : row) ASSERT_EQ(t, "0");
}

}  // namespace
}  // namespace mini
