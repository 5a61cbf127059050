// The dials' arithmetic: fitting the dial, the scale, the needle, the tick
// colours and the readout.
#include <gtest/gtest.h>

#include "v9/live/CGuageMnWnd.h"
#include "v9/live/GaugeGeometry.h"

using namespace v9::gauge;

namespace {

TEST(DialFit, TheDialTakesTheShorterSideAndKeepsAtLeastTenPixels) {
  struct {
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

TEST(DialScale, TheEngineSpeedScaleOf200PixelsHasItsTicksAndLabelsWhereExpected) {
  const DialBox b = FitDial(0, 0, 200, 200);
  const SpeedScale s = SpeedDialScale(b, false);
  EXPECT_NEAR(s.radius, 90.24, 1e-4);
  EXPECT_NEAR(s.majorInner, 80.64, 1e-4);
  EXPECT_NEAR(s.minorInner, 86.4, 1e-4);
  EXPECT_NEAR(s.labelRadius, 70.24, 1e-4);
  EXPECT_NEAR(s.labelSize, 14.77, 0.01);
  const QPointF first = SpeedLabelPoint(b, s, 90, 1, false);
  EXPECT_NEAR(first.x(), 99, 1e-4);
  EXPECT_NEAR(first.y(), 155.53, 0.01);
  const QPointF outer = PolarPoint(b.cx, b.cy, s.radius, 90), inner = PolarPoint(b.cx, b.cy, s.majorInner, 90);
  EXPECT_NEAR(outer.y(), 189.24, 1e-4);
  EXPECT_NEAR(inner.y(), 179.64, 1e-4);
  // The needle's tip at 0.38 of the box width, straight down for 0.
  EXPECT_NEAR(PolarPoint(b.cx, b.cy, 0.38 * b.w, 90).y(), 174.24, 1e-4);
}

TEST(DialScale, TheAfrScaleHas81TicksThreeAndThreeEighthsDegreesApart) {
  const std::vector<float> a = TickAngles(81, 90.0f, (270.0f / 8) / 10);
  ASSERT_EQ(a.size(), 81u);
  EXPECT_FLOAT_EQ(a[1] - a[0], 3.375f);
  EXPECT_NEAR(a[80], 360.0f, 1e-3);
  const DialBox b = FitDial(0, 0, 200, 200);
  const SpeedScale s = SpeedDialScale(b, true);
  EXPECT_NEAR(s.labelRadius, 68.24, 1e-4);
  EXPECT_NEAR(s.labelSize, 16, 1e-4);
  // A one-character label moves left and up less than a longer one.
  const QPointF one = SpeedLabelPoint(b, s, 180, 1, true), two = SpeedLabelPoint(b, s, 180, 2, true);
  EXPECT_NEAR(one.x(), 99 - 68.24 - 192.0 / 55, 1e-3);
  EXPECT_NEAR(one.y(), 99 - 192.0 / 22, 1e-3);
  EXPECT_NEAR(two.x(), 99 - 68.24, 1e-3);
  EXPECT_NEAR(two.y(), 99 - 192.0 / 14, 1e-3);
}

TEST(DialNeedle, TheNeedleSweeps270DegreesFromDownAndRestsAtTheEnds) {
  struct {
    float value, start, divisor, end, angle;
  } cases[] = {
      {0, 0, 1000, 15000, 90},     {7500, 0, 1000, 15000, 225}, {15000, 0, 1000, 15000, 360},
      {20000, 0, 1000, 15000, 360}, {-50, 0, 1000, 15000, 90},  {14.7f, 10, 1, 18, 248.625f},
      {9, 10, 1, 18, 90},          {19, 10, 1, 18, 360},
      // A scale that starts below zero reaches its end at its last label.
      {5, -5, 1, 5, 360},          {0, -5, 1, 5, 225},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(SpeedDialNeedleAngle(c.value, c.start, c.divisor, c.end), c.angle, 1e-3)
        << c.value << " on " << c.start << ".." << c.end;
}

TEST(DialNeedle, TheManualNeedleAddsTheOffsetOfItsMode) {
  struct {
    float value;
    int mode;
    float span, angle;
  } cases[] = {{0, 0, 10, 315},  {-5, 0, 10, 180}, {5, 1, 10, 450},  {-9, 0, 10, 180},
               {-30, 3, 60, 180}, {0, 3, 60, 315},  {30, 3, 60, 450}, {45, 3, 60, 450},
               {0, 2, 100, 315},  {20, 7, 60, 180}};
  for (const auto& c : cases)
    EXPECT_NEAR(ManualNeedleAngle(c.value, c.mode, c.span), c.angle, 1e-3)
        << c.value << " mode " << c.mode;
}

TEST(DialColours, AfrTicksBlendToGreenAndBorrowBeyondTheMiddle) {
  using platform::RGB;
  struct {
    int t;
    platform::COLORREF colour;
  } cases[] = {{0, RGB(100, 255, 255)}, {25, RGB(50, 255, 178)}, {50, RGB(0, 255, 100)},
               {51, RGB(254, 255, 97)}, {80, RGB(196, 255, 7)}};
  for (const auto& c : cases)
    EXPECT_EQ(BlendColour(c.t, RGB(100, 255, 255), RGB(0, 255, 100)), c.colour) << c.t;
}

TEST(DialReadout, WholeNumbersAreCutAndTheReadoutKeepsItsRightEnd) {
  EXPECT_EQ(FormatWholeNumber(0), "0");
  EXPECT_EQ(FormatWholeNumber(12345.678f), "12345");
  EXPECT_EQ(FormatWholeNumber(-0.5f), "-0");
  EXPECT_EQ(FormatWholeNumber(7499.99f), "7499");

  const DialBox b = FitDial(0, 0, 200, 200);
  const ReadoutPlace one = PlaceReadout(b, 1, false), five = PlaceReadout(b, 5, false);
  EXPECT_NEAR(one.valueX, 161.96, 0.01);
  EXPECT_NEAR(five.valueX, 135.96, 0.01);
  EXPECT_NEAR(one.valueY, 107.75, 0.01);
  EXPECT_NEAR(one.valueSize, 19.2, 1e-4);
  EXPECT_NEAR(one.captionX, 99, 1e-4);
  EXPECT_NEAR(one.captionY, 69.67, 0.01);
  EXPECT_NEAR(one.captionSize, 10.67, 0.01);
  EXPECT_NEAR(PlaceReadout(b, 4, true).captionX, 107, 1e-4);
}

TEST(ManualDial, ScaleLabelsReadoutAndFaceColours) {
  const DialBox b = FitDial(0, 0, 200, 200);
  const ManualScale s = ManualDialScale(b);
  EXPECT_NEAR(s.radius, 83.21, 0.01);
  EXPECT_NEAR(s.tickInner, 73.41, 0.01);
  EXPECT_EQ(ManualLabelPoint(b, s, 180, 2), QPoint(29, 90));
  const std::vector<float> a = TickAngles(11, 180, 27);
  EXPECT_FLOAT_EQ(a[10], 450);
  const QPointF tip = PolarPoint(b.cx, b.cy, 0.38 * b.w, 315);
  EXPECT_NEAR(tip.x(), 152.20, 0.01);
  EXPECT_NEAR(tip.y(), 45.80, 0.01);
  const v9::CGuageMnWnd::Readout r = v9::CGuageMnWnd::PlaceReadout(b);
  EXPECT_NEAR(r.box.x(), 34.60, 0.01);
  EXPECT_NEAR(r.box.y(), 118.62, 0.01);
  EXPECT_NEAR(r.box.width(), 56, 1e-4);
  EXPECT_NEAR(r.box.height(), 19.6, 1e-4);
  EXPECT_EQ(r.text, QPoint(39, 117));

  struct {
    int f1, f2, f3;
    QColor bottom;
  } faces[] = {{0, 1, 1, QColor(200, 0, 0)},
               {1, 0, 1, QColor(0, 0, 250)},
               {1, 1, 0, QColor(200, 0, 0)},
               {1, 1, 1, QColor(255, 255, 0)}};
  for (const auto& f : faces) {
    v9::CGuageMnWnd dial;
    dial.FaceFlag1 = f.f1;
    dial.FaceFlag2 = f.f2;
    dial.FaceFlag3 = f.f3;
    EXPECT_EQ(dial.Colours().bottom, f.bottom) << f.f1 << f.f2 << f.f3;
  }
}

}  // namespace
