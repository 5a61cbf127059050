// The live monitor's dials: where the engine-speed and AFR styles put the
// readout, the caption and the labels, and the manual dial's arithmetic.
#include <gtest/gtest.h>

#include "v9/live/CGuageMnWnd.h"
#include "v9/live/GaugeGeometry.h"

using namespace v9::gauge;

namespace {

// At angle 90 a label is straight below the centre (99, 99), so x stays 99 and y is 99 + 70.24 -
// 192 / 14 = 155.53.
TEST(DialScale, TheEngineSpeedLabelsStandTwentyPixelsInsideTheTicks) {
  const DialBox b = FitDial(0, 0, 200, 200);
  const DialScale s = ScaleOf(b, RpmDialStyle());
  EXPECT_NEAR(s.labelRadius, 70.24, 1e-4);
  const DialText first = LabelPlace(b, s, 90, 1, false);
  EXPECT_NEAR(first.size, 14.77, 0.01);
  EXPECT_NEAR(first.at.x(), 99, 1e-4);
  EXPECT_NEAR(first.at.y(), 155.53, 0.01);
}

// Angle 180 points left, so the radius is taken from x. A two-character label lands at 30.76,
// 85.29; one character moves a further 192 / 55 left and sits lower, at 27.27, 90.27.
TEST(DialScale, TheAfrLabelsStandFurtherInAndOneCharacterLabelsMove) {
  const DialBox b = FitDial(0, 0, 200, 200);
  const DialScale s = ScaleOf(b, AfrDialStyle());
  EXPECT_NEAR(s.labelRadius, 68.24, 1e-4);
  const DialText one = LabelPlace(b, s, 180, 1, true), two = LabelPlace(b, s, 180, 2, true);
  EXPECT_NEAR(one.size, 16, 1e-4);
  EXPECT_NEAR(one.at.x(), 99 - 68.24 - 192.0 / 55, 1e-3);
  EXPECT_NEAR(one.at.y(), 99 - 192.0 / 22, 1e-3);
  EXPECT_NEAR(two.at.x(), 99 - 68.24, 1e-3);
  EXPECT_NEAR(two.at.y(), 99 - 192.0 / 14, 1e-3);
}

TEST(DialReadout, TheReadoutKeepsItsRightEndAndTheAfrCaptionSitsRight) {
  const DialBox b = FitDial(0, 0, 200, 200);
  // Four more characters move the start 26 pixels left, 6.5 for each, which keeps the right end in
  // place.
  const DialText one = ReadoutPlace(b, 1), five = ReadoutPlace(b, 5);
  EXPECT_NEAR(one.at.x(), 161.96, 0.01);
  EXPECT_NEAR(five.at.x(), 135.96, 0.01);
  EXPECT_NEAR(one.at.y(), 107.75, 0.01);
  EXPECT_NEAR(one.size, 19.2, 1e-4);
  const DialText caption = CaptionPlace(b, false);
  EXPECT_NEAR(caption.at.x(), 99, 1e-4);
  EXPECT_NEAR(caption.at.y(), 69.67, 0.01);
  EXPECT_NEAR(caption.size, 10.67, 0.01);
  EXPECT_NEAR(CaptionPlace(b, true).at.x(), 107, 1e-4);
  // Engine speed is cut to whole numbers, so 1234.9 shows 1234, while AFR is rounded to one
  // decimal.
  EXPECT_EQ(RpmDialStyle().readoutText(1234.9f), "1234");
  EXPECT_EQ(AfrDialStyle().readoutText(14.66f), "14.7");
}

// The sweep runs from 180 to 450 degrees and is limited at both ends. In mode 3 with span 60 the
// offset is 30: value 0 gives 180 + 270 * 30 / 60 = 315, and 45 stops at 450. Mode 7 shows that a
// mode without an offset of its own gives 180.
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

TEST(ManualDial, ScaleLabelsReadoutAndFaceColours) {
  const DialBox b = FitDial(0, 0, 200, 200);
  const ManualScale s = ManualDialScale(b);
  EXPECT_NEAR(s.radius, 83.21, 0.01);
  EXPECT_NEAR(s.tickInner, 73.41, 0.01);
  EXPECT_EQ(ManualLabelPoint(b, s, 180, 2), QPoint(29, 90));
  const std::vector<float> a = TickAngles(11, 180, 27);
  // The eleventh tick is ten steps of 27 degrees after 180.
  EXPECT_FLOAT_EQ(a[10], 450);
  // Angles grow clockwise on the screen, so 315 points up and to the right: x grows and y shrinks
  // by the same 53.2 pixels.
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
  // Each row but the last clears one flag, so every flag's effect on the bottom colour is seen
  // alone.
  for (const auto& f : faces) {
    v9::CGuageMnWnd dial;
    dial.FaceFlag1 = f.f1;
    dial.FaceFlag2 = f.f2;
    dial.FaceFlag3 = f.f3;
    EXPECT_EQ(dial.Colours().bottom, f.bottom) << f.f1 << f.f2 << f.f3;
  }
}

}  // namespace
