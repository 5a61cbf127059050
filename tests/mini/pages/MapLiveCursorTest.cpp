// The live cursor of the map pages on the default axes (rpm 1000..13000 by
// 500; load 100 down to 48 by 4, then 45 down to 0 by 3) with cells 30
// pixels wide and 16 high: the cell, the marker edges and the AFR texts.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "mini/core/AfrCapture.h"
#include "mini/pages/MapLiveCursor.h"

namespace mini {
namespace {

// Places a live speed and load on the default ignition table and checks the cell, the marker's
// pixel edges and the AFR texts. The cursor tests take a new DefaultMap, so one may alter an axis
// without touching the others, and pass it to LocateLiveCell with the cell size. Rows and columns
// in the result count from 1, because index 0 of the grid holds the axes.
MapTable DefaultMap() {
  ParameterImage image;
  image.DefaultIgnitionTpsMapA();
  return image.IgnitionTpsMapA;
}

struct ColumnCase {
  float rpm;
  int column, left;
};

class LiveColumnOnDefaults : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(LiveColumnOnDefaults, FindsTheNearerBreakpointAndTheInterpolatedLeftEdge) {
  const ColumnCase c = GetParam();
  const LiveCellPlace p = LocateLiveCell(DefaultMap(), c.rpm, 50, 30, 16);
  EXPECT_EQ(p.column, c.column) << c.rpm;
  EXPECT_EQ(p.left, c.left) << c.rpm;
}

// On the midpoint the next column wins: 1249.9 stays in column 1, 1250 goes to 2. The edge is cut
// to a whole pixel, 30 + 249.9 * 0.06 = 44.99 giving 44.
INSTANTIATE_TEST_SUITE_P(Cases, LiveColumnOnDefaults,
                         ::testing::Values(ColumnCase{800, 1, 30}, ColumnCase{1000, 1, 30},
                                           ColumnCase{1249.9f, 1, 44}, ColumnCase{1250, 2, 44},
                                           ColumnCase{1500, 2, 59},  // the slope lies just below 30/500
                                           ColumnCase{13000, 25, 749}, ColumnCase{14000, 25, 750}));

struct RowCase {
  float load;
  int row, bottom;
};

class LiveRowOnDefaults : public ::testing::TestWithParam<RowCase> {};

TEST_P(LiveRowOnDefaults, FindsTheNearerBreakpointAndTheInterpolatedBottomEdge) {
  const RowCase c = GetParam();
  const LiveCellPlace p = LocateLiveCell(DefaultMap(), 3000, c.load, 30, 16);
  EXPECT_EQ(p.row, c.row) << c.load;
  EXPECT_EQ(p.bottom, c.bottom) << c.load;
}

// On the midpoint the upper row keeps the load: 98 is row 1, 97.9 is row 2. For 99 the bottom edge
// is 32 + 1 * 16 / 4 = 36.
INSTANTIATE_TEST_SUITE_P(Cases, LiveRowOnDefaults,
                         ::testing::Values(RowCase{100, 1, 32}, RowCase{99, 1, 36}, RowCase{98, 1, 40},
                                           RowCase{97.9f, 2, 40}, RowCase{43.5f, 15, 263},
                                           RowCase{43.4f, 16, 264}, RowCase{1.4f, 30, 488}, RowCase{0, 30, 496},
                                           RowCase{-3, 30, 496}));

TEST(LiveColumn, TheColumnMidpointIsTheHalvedSumCutToAnInteger) {
  MapTable t = DefaultMap();
  // 1000 + 1251 halves to 1125.5 and is cut to 1125, so a speed of 1125 already belongs to column
  // 2.
  t.ColumnAxis[1] = 1251;
  EXPECT_EQ(LocateLiveCell(t, 1125, 50, 30, 16).column, 2);
  EXPECT_EQ(LocateLiveCell(t, 1124.9f, 50, 30, 16).column, 1);
}

TEST(LiveCursor, TheLinkLossPassWithEveryValueZeroLandsOnColumnOneOfTheLowestLoad) {
  const LiveCellPlace p = LocateLiveCell(DefaultMap(), 0, 0, 30, 16);
  EXPECT_TRUE(p.found);
  EXPECT_EQ(p.row, 30);
  EXPECT_EQ(p.column, 1);
}

TEST(LiveCursor, ALiveValueThatIsNoNumberPlacesNothing) {
  EXPECT_FALSE(LocateLiveCell(DefaultMap(), std::nanf(""), 50, 30, 16).found);
  EXPECT_FALSE(LocateLiveCell(DefaultMap(), 3000, std::nanf(""), 30, 16).found);
}

TEST(AfrTexts, OverlayHasOneDecimalAndTheMonitorStoresTheHundredthsItShows) {
  EXPECT_EQ(AfrOverlayText(14.66f), "14.7");
  EXPECT_EQ(AfrOverlayText(0), "0.0");  // shown: only a text of "0" is hidden
  // 14.7f lies just below 14.7, so hundredths that were cut and not rounded could come out as
  // 1469.
  const std::pair<float, int> stored[] = {{14.7f, 1470}, {14.75f, 1475}, {14.0f, 1400}, {60, 6000}, {0, 0}};
  for (auto [afr, v] : stored) EXPECT_EQ(AfrCellValue(afr), v) << afr;
}

}  // namespace
}  // namespace mini
