// The colours of grid cells: the heat bands, the AFR bands, the colour
// ramp, and the settled number form of a cell.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/grids/CellText.h"
#include "common/grids/HeatBands.h"

namespace {

struct BandCase {
  float colourMin, colourMax;
  double value;
  int band;
};

class HeatBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(HeatBands, AValueFallsInItsBand) {
  const BandCase& c = GetParam();
  EXPECT_EQ(common::grids::HeatBand(c.value, c.colourMin, c.colourMax), c.band) << c.value;
}

// The range is split into twelve equal steps counted down from the top. For 0 to 60 a step is 5:
// band 1 starts at 55, band 2 at 50 and band 11 at 5, with each of these edges belonging to the
// band above it. Values beyond either end take the nearest end band, and band 0 means no band.
INSTANTIATE_TEST_SUITE_P(Cases, HeatBands,
                         ::testing::Values(BandCase{0, 60, 55, 1}, BandCase{0, 60, 70, 1},
                                           BandCase{0, 60, 54.99, 2}, BandCase{0, 60, 50, 2},
                                           BandCase{0, 60, 30, 6}, BandCase{0, 60, 5, 11},
                                           BandCase{0, 60, 4.99, 12}, BandCase{0, 60, -20, 12},
                                           BandCase{0, 10, 60, 0},  // spans less than 11
                                           BandCase{0, 0, 0, 0}, BandCase{-35, 0, -35, 12},
                                           BandCase{-35, 0, 0, 1}, BandCase{0, 11, 10.1, 1}));

TEST(HeatBandColours, MatchTheTwelveBands) {
  EXPECT_EQ(common::grids::HeatBandColour(1), platform::RGB(255, 120, 120));
  EXPECT_EQ(common::grids::HeatBandColour(6), platform::RGB(100, 235, 235));
  EXPECT_EQ(common::grids::HeatBandColour(12), platform::RGB(255, 255, 255));
}

TEST(AfrBands, ARatioTakesTheColourOfItsBand) {
  struct {
    double v;
    bool filled;
    platform::COLORREF colour;
  } cases[] = {{16.0, true, platform::RGB(236, 230, 0)}, {22, true, platform::RGB(236, 230, 0)},
               {15.99, true, platform::RGB(210, 255, 0)}, {14.7, true, platform::RGB(0, 255, 0)},
               {13.0, true, platform::RGB(0, 220, 220)},  {12.49, true, platform::RGB(0, 202, 238)},
               {10.0, true, platform::RGB(18, 166, 238)}, {9.9, false, 0}};
  for (const auto& c : cases) {
    platform::COLORREF colour = 0;
    EXPECT_EQ(common::grids::AfrBandColour(c.v, colour), c.filled) << c.v;
    if (c.filled) {
      EXPECT_EQ(colour, c.colour) << c.v;
    }
  }
}

struct RampCase {
  float v, lo, hi;
  int red, green, blue;
};

class ColourRamp : public ::testing::TestWithParam<RampCase> {};

// At a quarter of the range, -15 in -30 to 30, red is 63.75, green 127.5 and blue 191.25, each cut
// to a whole number. Outside the range only the low byte of a component survives: 31 gives red
// 259, which wraps to 3. A range of no width gives black.
TEST_P(ColourRamp, RunsFromBlueOverGreenToRedAndWrapsOutsideItsRange) {
  const RampCase& c = GetParam();
  EXPECT_EQ(common::grids::RampColour(c.v, c.lo, c.hi), platform::RGB(c.red, c.green, c.blue)) << c.v;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourRamp,
    ::testing::Values(RampCase{-30, -30, 30, 0, 0, 255}, RampCase{-15, -30, 30, 63, 127, 191},
                      RampCase{0, -30, 30, 127, 255, 127}, RampCase{15, -30, 30, 191, 127, 63},
                      RampCase{30, -30, 30, 255, 0, 0}, RampCase{31, -30, 30, 3, 248, 252},
                      RampCase{-31, -30, 30, 252, 248, 3}, RampCase{-2.5f, -5, 5, 63, 127, 191},
                      RampCase{15, 10, 20, 127, 255, 127}, RampCase{25, 10, 20, 126, 1, 129},
                      RampCase{7, 7, 7, 0, 0, 0}));

// The order matters for negative components: blue at 31 is -4.25, cut to -4 and wrapped to 252,
// whereas rounding down to -5 would give 251.
TEST(ColourRamp, ComponentsAreCutTowardZeroBeforeTheyWrap) {
  EXPECT_EQ(common::grids::RampRed(31, -30, 30), 259);
  EXPECT_EQ(common::grids::RampBlue(31, -30, 30), -4);
  EXPECT_EQ(common::grids::RampGreen(-15, -30, 30), 127);
}


}  // namespace
