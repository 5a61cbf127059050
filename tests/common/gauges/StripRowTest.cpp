/*
 * Checks the pixel spans worked out for a strip of gauges: the rpm and AFR squares, then bars,
 * dividers and a panel from left to right. The shorter side of the area sets the sizes, while the
 * gaps between the pieces stay fixed even at size zero.
 */
#include "common/gauges/StripRow.h"

#include <gtest/gtest.h>

namespace common::gauges {
namespace {

TEST(StripRow, GroupsOfBarsStandBetweenDividersAndThePanelFollowsTheLastGroup) {
  // 100 high: the bars and the panel 35 wide (100 / 2.83 cut).
  const StripRow row = LayOutStripRow(500, 100, {{2, 1}, false});
  EXPECT_EQ(row.D, 100);
  EXPECT_EQ(row.W, 35);
  EXPECT_EQ(row.rpm, (StripSpan{0, 100}));
  EXPECT_EQ(row.afr, (StripSpan{104, 204}));
  // A bar starts 5 after its divider and 2 after a neighbour: 208 + 5, 248 + 2, 289 + 5.
  EXPECT_EQ(row.bars, (std::vector<StripSpan>{{213, 248}, {250, 285}, {294, 329}}));
  EXPECT_EQ(row.dividers, (std::vector<int>{208, 289}));
  EXPECT_EQ(row.panel, (StripSpan{332, 367}));
  EXPECT_EQ(row.width, 371);
}

TEST(StripRow, ADividerBeforeThePanelMovesItSixPixelsOn) {
  const StripRow row = LayOutStripRow(500, 100, {{2, 1}, true});
  EXPECT_EQ(row.dividers, (std::vector<int>{208, 289, 333}));
  EXPECT_EQ(row.panel, (StripSpan{338, 373}));
  EXPECT_EQ(row.width, 377);
}

TEST(StripRow, TheShorterSideGivesTheHeightAndNoAreaGivesAnEmptyRow) {
  EXPECT_EQ(LayOutStripRow(80, 300, {{1}, false}).D, 80);
  const StripRow empty = LayOutStripRow(0, 0, {{1}, false});
  EXPECT_EQ(empty.W, 0);
  // Only the gaps remain: 4 + 4 + 5 = 13, then 3 and 4 more give the width of 20.
  EXPECT_EQ(empty.bars, (std::vector<StripSpan>{{13, 13}}));
  EXPECT_EQ(empty.width, 20);
  EXPECT_EQ(LayOutStripRow(-5, 40, {{1}, false}).D, 0);
}

}  // namespace
}  // namespace common::gauges
