// The dial's needle and the bar's fill stay on their scales.
#include <gtest/gtest.h>

#include "v9/trim/TrimGauges.h"

namespace v9 {
namespace {

// The scale 10..18 is spread over 270 degrees, falling from 225: 14 is half way, so 225 - 135 =
// 90.
TEST(TrimDial, TheNeedleSweepsFromBottomLeftToBottomRightAndStopsAtTheEnds) {
  TrimDial dial;
  dial.ScaleStart = 10;
  dial.ScaleEnd = 18;
  struct {
    double value, angle;
  } cases[] = {{10, 225}, {14, 90}, {18, -45}, {5, 225}, {30, -45}};
  for (const auto& c : cases) {
    dial.Value = c.value;
    EXPECT_DOUBLE_EQ(dial.NeedleAngle(), c.angle) << c.value;
  }
  // A scale without length has no share to divide by; the needle then rests at its start angle.
  dial.ScaleEnd = dial.ScaleStart;
  EXPECT_DOUBLE_EQ(dial.NeedleAngle(), 225);
}

TEST(TrimBar, TheFillIsTheShareOfTheFullScaleKeptInsideTheBar) {
  TrimBar bar;
  bar.FullScale = 5.0;
  struct {
    double value, fill;
  } cases[] = {{0, 0}, {2.5, 0.5}, {5, 1}, {7, 1}, {-1, 0}};
  for (const auto& c : cases) {
    bar.Value = c.value;
    EXPECT_DOUBLE_EQ(bar.Fill(), c.fill) << c.value;
  }
  // A full scale of 0 gives an empty bar instead of a division by zero.
  bar.FullScale = 0;
  EXPECT_DOUBLE_EQ(bar.Fill(), 0);
}

}  // namespace
}  // namespace v9
