// The round dial's arithmetic: fitting the dial, the scale's ticks, the
// needle, the tick colours and the whole-number readout.
#include <gtest/gtest.h>

#include "common/gauges/Dial.h"

using namespace common::gauges;

namespace {

TEST(DialFit, TheDialTakesTheShorterSideAndKeepsAtLeastTenPixels) {
  struct {
    // First the rectangle, then the expected scale, corner, size and centre. The scale is the
    // shorter side over 200, so 5 gives 0.025, but an empty rectangle gets 1 instead of 0. The
    // centre is the corner plus half the size: 204 + 99 = 303.
    int l, t, r, b;
    float s, x, y, w, h, cx, cy;
  } cases[] = {
      {0, 0, 200, 200, 1, 0, 0, 198, 198, 99, 99},
      {0, 0, 300, 200, 1, 0, 0, 200, 198, 100, 99},
      {0, 0, 200, 300, 1, 0, 0, 198, 200, 99, 100},
      {0, 0, 5, 5, 0.025f, 0, 0, 10, 10, 5, 5},
      {204, 0, 404, 200, 1, 204, 0, 198, 198, 303, 99},
      {0, 0, 0, 0, 1, 0, 0, 10, 10, 5, 5},
  };
  for (const auto& c : cases) {
    const DialBox b = FitDial(c.l, c.t, c.r, c.b);
    SCOPED_TRACE(testing::Message() << c.l << "," << c.t << "," << c.r << "," << c.b);
    EXPECT_FLOAT_EQ(b.s, c.s);
    EXPECT_FLOAT_EQ(b.x, c.x);
    EXPECT_FLOAT_EQ(b.y, c.y);
    EXPECT_FLOAT_EQ(b.w, c.w);
    EXPECT_FLOAT_EQ(b.h, c.h);
    EXPECT_FLOAT_EQ(b.cx, c.cx);
    EXPECT_FLOAT_EQ(b.cy, c.cy);
  }
}

TEST(DialScale, AnEightDivisionScaleHas81TicksThreeAndThreeEighthsDegreesApart) {
  // Eight divisions of ten steps make 80 gaps and so 81 ticks. Starting at 90, 80 * 3.375 adds 270
  // and ends at 360.
  const std::vector<float> a = TickAngles(81, 90.0f, (270.0f / 8) / 10);
  ASSERT_EQ(a.size(), 81u);
  EXPECT_FLOAT_EQ(a[1] - a[0], 3.375f);
  EXPECT_NEAR(a[80], 360.0f, 1e-3);
}

TEST(DialScale, TheRadiiOfA200PixelDialFollowTheBoxInsetByThree) {
  const DialBox b = FitDial(0, 0, 200, 200);
  DialStyle style;
  style.labelInset = 18;
  const DialScale s = ScaleOf(b, style);
  // Half of 198 less the inset of 3 is 96, and the radii are shares of it: 0.94 gives 90.24, 0.84
  // gives 80.64 and 0.9 gives 86.4. The label radius is the outer one less labelInset, 90.24 - 18.
  EXPECT_NEAR(s.radius, 90.24, 1e-4);
  EXPECT_NEAR(s.majorInner, 80.64, 1e-4);
  EXPECT_NEAR(s.minorInner, 86.4, 1e-4);
  EXPECT_NEAR(s.labelRadius, 72.24, 1e-4);
  // Angles grow clockwise on the screen because y grows downward, so 90 points straight down: 99 +
  // 90.24 = 189.24.
  const QPointF outer = PolarPoint(b.cx, b.cy, s.radius, 90);
  EXPECT_NEAR(outer.y(), 189.24, 1e-4);
  // 180 points straight left, 270 straight up.
  EXPECT_NEAR(PolarPoint(b.cx, b.cy, 10, 180).x(), 89, 1e-4);
  EXPECT_NEAR(PolarPoint(b.cx, b.cy, 10, 270).y(), 89, 1e-4);
}

TEST(DialNeedle, TheNeedleSweeps270DegreesFromDownAndRestsAtTheEnds) {
  struct {
    // The angle is 90 plus 270 times the value's share of the way from start to end. For 14.7 on
    // 10 to 18 that is 4.7 / 8 of 270, or 158.625, giving 248.625. Values past either end rest at
    // 90 or 360.
    float value, start, divisor, end, angle;
  } cases[] = {
      {0, 0, 1000, 15000, 90},     {7500, 0, 1000, 15000, 225}, {15000, 0, 1000, 15000, 360},
      {20000, 0, 1000, 15000, 360}, {-50, 0, 1000, 15000, 90},  {14.7f, 10, 1, 18, 248.625f},
      {9, 10, 1, 18, 90},          {19, 10, 1, 18, 360},
      // A scale that starts below zero reaches its end at its last label.
      {5, -5, 1, 5, 360},          {0, -5, 1, 5, 225},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(DialNeedleAngle(c.value, c.start, c.divisor, c.end), c.angle, 1e-3)
        << c.value << " on " << c.start << ".." << c.end;
}

TEST(DialColours, AfrTicksBlendToGreenAndBorrowBeyondTheMiddle) {
  using platform::RGB;
  struct {
    int t;
    // The blend is complete at step 50, with red falling by 2 and blue by 3.1 a step. Beyond it
    // red passes below zero and wraps within its byte: 100 - 2 * 51 = -2 becomes 254, and at step
    // 80 -60 becomes 196. Green stays at 255.
    platform::COLORREF colour;
  } cases[] = {{0, RGB(100, 255, 255)}, {25, RGB(50, 255, 178)}, {50, RGB(0, 255, 100)},
               {51, RGB(254, 255, 97)}, {80, RGB(196, 255, 7)}};
  for (const auto& c : cases)
    EXPECT_EQ(BlendColour(c.t, RGB(100, 255, 255), RGB(0, 255, 100)), c.colour) << c.t;
}


}  // namespace
