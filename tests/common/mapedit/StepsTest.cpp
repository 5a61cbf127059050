// Increase and Decrease of a selected block: the cells of the block, held
// inside the limits of their kind and written in that kind's text.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/mapedit/Steps.h"
#include "platform/NumberText.h"

namespace common::mapedit {
namespace {

constexpr auto kCutText = &platform::CutTwoDecimalsAs<platform::Cut::Trim>;
constexpr auto kAxisText = &platform::WholeNumberAs<platform::Halves::AwayFromZero>;

const StepRules kRules{{-60, 60}, {0, 100}, {0, 20000}, {kCutText, kAxisText, kAxisText}};

struct StepCase {
  const char* before;
  double delta;
  const char* after;
};

class StepDataCell : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepDataCell, AddsTheStepAndHoldsTheSumInsideTheDataLimits) {
  const StepCase c = GetParam();
  GridTexts t;
  t[2][3] = c.before;
  StepBlock(t, {2, 3, 2, 3}, c.delta, kRules);
  EXPECT_EQ(t[2][3], c.after) << c.before << " + " << c.delta;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepDataCell,
    ::testing::Values(StepCase{"10", 0.5, "10.50"}, StepCase{"9.99", 0.01, "10"},
                      StepCase{"59.9", 0.5, "60"}, StepCase{"-59.9", -0.5, "-60"},
                      StepCase{"70", -0.5, "60"},   // outside: to the nearer limit
                      StepCase{"70", 0.5, "60"},
                      StepCase{"abc", 0.5, "0.50"},  // no number reads as 0
                      StepCase{"10", 0.005, "10"},   // the sum is cut, not rounded
                      StepCase{"10", -0.005, "9.99"}, StepCase{"12.5", 0, "12.50"}));

TEST(StepBlock, StepsTheSameCellsFromEveryCornerAndLeavesTheRest) {
  for (const BlockCorners& b : {BlockCorners{1, 1, 2, 2}, BlockCorners{2, 2, 1, 1},
                                BlockCorners{1, 2, 2, 1}, BlockCorners{2, 1, 1, 2}}) {
    GridTexts t;
    for (int r = 0; r <= 3; ++r)
      for (int c = 0; c <= 3; ++c) t[r][c] = "1";
    StepBlock(t, b, 1, kRules);
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(t[r][c], r <= 2 && c <= 2 ? "2" : "1") << r << "," << c;
  }
}

TEST(StepBlock, AxisCellsStepWithinTheirOwnLimitsInTheirOwnText) {
  GridTexts t;
  t[0][0] = "Tps-1A";
  t[0][1] = "1000";
  t[0][2] = "19999";
  StepBlock(t, {0, 0, 0, 2}, 10.4, kRules);
  EXPECT_EQ(t[0][0], "Tps-1A");  // the caption is no cell
  EXPECT_EQ(t[0][1], "1010");
  EXPECT_EQ(t[0][2], "20000");

  t[1][0] = "96";
  t[2][0] = "3";
  StepBlock(t, {1, 0, 2, 0}, 5, kRules);
  EXPECT_EQ(t[1][0], "100");  // a data limit of 60 would have cut it
  EXPECT_EQ(t[2][0], "8");
  StepBlock(t, {2, 0, 2, 0}, -20, kRules);
  EXPECT_EQ(t[2][0], "0");
}

}  // namespace
}  // namespace common::mapedit
