// The curve editors' arithmetic: pixels and points, dragging, handles and
// the live marker, on the plot of a 900 x 500 client.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestSupport.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/trim/CurveEditing.h"

namespace v9 {
namespace {

// The shared curve arithmetic the editors draw and drag with.
using namespace common::curves;

// left 40, top 20, right 860, bottom 475: 820 x 455 pixels of plot.
const PlotArea kPlot = PlotArea::OfClient(900, 500);

// Steps of 1026.67 rpm put point 15 at 16000.05, slightly past the scale's end of 16000.
CurveArea DefaultIgnPw() {
  CurveArea c{};
  for (int i = 0; i < 16; ++i) c[i] = {600 + i * 1026.67, 0};
  return c;
}

// Point 15 is set apart because 15 steps of 13.33 would give 199.95 and miss the end of the scale.
CurveArea DefaultSpeedCorr() {
  CurveArea c{};
  for (int i = 0; i < 15; ++i) c[i] = {i * 13.33, 100};
  c[15] = {200, 100};
  return c;
}

// The margins are 40 left and right, 20 above and 25 below: 900 - 40 = 860 and 500 - 25 = 475.
TEST(CurvePlot, ThePlotIsInsetFromTheClient) {
  EXPECT_EQ(kPlot.left, 40);
  EXPECT_EQ(kPlot.top, 20);
  EXPECT_EQ(kPlot.right, 860);
  EXPECT_EQ(kPlot.bottom, 475);
  EXPECT_FLOAT_EQ(kPlot.PlotWidth(), 820.0f);
  EXPECT_FLOAT_EQ(kPlot.PlotHeight(), 455.0f);
}

// Pixels grow downwards, so a value's share of the height is taken off the bottom edge. 7.5 of 15
// ms is 227.5 pixels, and 475 - 227.5 = 247.5 is cut to 247. Values off the scale are held to the
// nearest edge, and NaN goes to the low end of each axis.
TEST(CurvePlot, PointsMapToPixelsOnBothScales) {
  struct {
    const CurveScale* scale;
    CurvePoint point;
    PixelPoint pixel;
  } cases[] = {
      {&kIgnPwScale, {600, 0}, {40, 475}},
      {&kIgnPwScale, {16000.05, 0}, {860, 475}},
      {&kIgnPwScale, {16000, 15}, {860, 20}},
      {&kIgnPwScale, {8300, 7.5}, {450, 247}},
      {&kSpeedCorrScale, {0, 100}, {40, 247}},
      {&kSpeedCorrScale, {200, 200}, {860, 20}},
      {&kSpeedCorrScale, {100, 0}, {450, 475}},
      // Values from a file that no drag can give stand on the plot's edge.
      {&kIgnPwScale, {8300, 1e300}, {450, 20}},
      {&kIgnPwScale, {-1e300, -1e300}, {40, 475}},
      {&kIgnPwScale, {1e300, 15}, {860, 20}},
      {&kIgnPwScale, {std::nan(""), std::nan("")}, {40, 475}},
      {&kSpeedCorrScale, {std::numeric_limits<double>::infinity(), -1}, {860, 475}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PointToPixel(*c.scale, kPlot, c.point), c.pixel) << c.point.x << "," << c.point.y;
}

TEST(CurvePlot, TheDefaultPulseWidthCurveRunsAlongTheRpmAxisFromTickToTick) {
  const CurveArea curve = DefaultIgnPw();
  EXPECT_EQ(PointToPixel(kIgnPwScale, kPlot, curve[0]).x, 40);
  // The last point's 16000.05 rpm must still land on the plot's right edge.
  EXPECT_EQ(PointToPixel(kIgnPwScale, kPlot, curve[15]).x, 860);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(PointToPixel(kIgnPwScale, kPlot, curve[i]).y, 475) << i;
}

TEST(CurvePlot, TheDefaultSpeedCurveLiesOnTheMiddleLine) {
  const CurveArea curve = DefaultSpeedCorr();
  // Repeats the cut from 247.5 to 247 that the mapping makes; rounding would give 248.
  const int middle = static_cast<int>(475 - (475 - 20) / 2.0f);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(PointToPixel(kSpeedCorrScale, kPlot, curve[i]).y, middle) << i;
}

TEST(CurveDrag, PointsFollowTheMouseWithinTheScaleAndTheirNeighbours) {
  struct Case {
    const char* what;
    const CurveScale* scale;
    // The mouse position is in client pixels, the wanted point in curve units.
    int index, x, y;
    double wantX, wantY;
  };
  const CurveArea ign = DefaultIgnPw();
  const CurveArea spd = DefaultSpeedCorr();
  const Case cases[] = {
      {"first point sideways stays at 600 rpm", &kIgnPwScale, 0, 300, 20, 600, 15},
      {"last point sideways stays at 16000 rpm", &kIgnPwScale, 15, 100, 600, 16000, 0},
      {"above the plot gives 15 ms", &kIgnPwScale, 7, 460, -80, (420 * 15400) / 820.0f + 600, 15},
      {"below the plot gives 0 ms", &kIgnPwScale, 7, 460, 900, (420 * 15400) / 820.0f + 600, 0},
      {"past the previous point stops on it", &kIgnPwScale, 5, 45, 200, ign[4].x,
       (275 * 15) / 455.0f},
      {"past the next point stops on it", &kIgnPwScale, 5, 850, 200, ign[6].x, (275 * 15) / 455.0f},
      {"speed value at the top is 200", &kSpeedCorrScale, 3, 204, 20, 164 * 200 / 820.0f, 200},
      {"speed value at the bottom is 0", &kSpeedCorrScale, 3, 204, 475, 164 * 200 / 820.0f, 0},
      {"first speed point stays at 0 km/h", &kSpeedCorrScale, 0, 500, 100, 0, (375 * 200) / 455.0f},
      {"last speed point stays at 200 km/h", &kSpeedCorrScale, 15, 100, 100, 200,
       (375 * 200) / 455.0f},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh curve, as an earlier drag could have moved the neighbours that limit
    // this one.
    CurveArea curve = c.scale == &kIgnPwScale ? ign : spd;
    DragCurvePoint(curve, c.index, *c.scale, kPlot, c.x, c.y);
    // The tolerance allows for float rounding but is finer than the 0.05 rpm by which the default
    // last point exceeds 16000, so dragging that point has to bring x back to the end of the
    // scale.
    EXPECT_NEAR(curve[c.index].x, c.wantX, 1e-2) << c.what;
    EXPECT_NEAR(curve[c.index].y, c.wantY, 1e-2) << c.what;
  }
}

TEST(CurveDrag, TwoPointsMayShareAnRpm) {
  CurveArea curve = DefaultIgnPw();
  // Pixel 40 stands for 600 rpm, far left of point 5 at 5733.35, so point 6 takes exactly that x.
  // Point 5 then has no room to the right and keeps its x as well.
  DragCurvePoint(curve, 6, kIgnPwScale, kPlot, 40, 300);
  EXPECT_EQ(curve[6].x, curve[5].x);
  DragCurvePoint(curve, 5, kIgnPwScale, kPlot, 860, 300);
  EXPECT_EQ(curve[5].x, curve[6].x);
}

TEST(CurveDrag, APlotWithNoRoomLeavesTheCurveAlone) {
  CurveArea curve = DefaultIgnPw();
  const CurveArea before = curve;
  // The margins use up an 80 x 45 client completely, and 30 x 30 gives a negative size. A width of
  // 0 cannot be the divisor that turns pixels into rpm, so the drag has to stop before that.
  DragCurvePoint(curve, 4, kIgnPwScale, PlotArea::OfClient(80, 45), 10, 10);
  DragCurvePoint(curve, 4, kIgnPwScale, PlotArea::OfClient(30, 30), 10, 10);
  EXPECT_EQ(curve, before);
}

// A handle reaches 10 pixels left of and above its point but 9 to the right and below: 90 and 309
// hit, 89 and 310 miss. At 100,100 the squares of points 0 and 1 overlap.
TEST(CurveHandles, TheHandleIsA20PixelSquareAndTheHighestIndexWins) {
  const PixelPoint pixels[3] = {{100, 100}, {105, 100}, {300, 300}};
  EXPECT_EQ(HitHandle(pixels, 3, 100, 100), 1);
  EXPECT_EQ(HitHandle(pixels, 3, 90, 90), 0);
  EXPECT_EQ(HitHandle(pixels, 3, 89, 100), -1);
  EXPECT_EQ(HitHandle(pixels, 3, 309, 309), 2);
  EXPECT_EQ(HitHandle(pixels, 3, 310, 300), -1);
}

// The text is worked out from the pixel, not from a curve. Speed correction is shown as its
// distance from 100, so 200 gives (200 - 100) / 100 = 1.00 and 0 gives -1.00.
TEST(CurveLabels, TheDragLabelShowsTheValueAndX) {
  EXPECT_EQ(DragLabel(kIgnPwScale, kPlot, {860, 20}), "15.00, 16000");
  EXPECT_EQ(DragLabel(kIgnPwScale, kPlot, {40, 475}), "0.00, 600");
  EXPECT_EQ(DragLabel(kSpeedCorrScale, kPlot, {860, 20}), "1.00, 200");
  EXPECT_EQ(DragLabel(kSpeedCorrScale, kPlot, {40, 475}), "-1.00, 0");
  // The label stands 20 pixels above the point and is shifted 5 to the right at index 0, 35 to the
  // left at 7 and 80 to the left at 14.
  EXPECT_EQ(DragLabelPosition(0, {100, 200}), (PixelPoint{105, 180}));
  EXPECT_EQ(DragLabelPosition(14, {100, 200}), (PixelPoint{20, 180}));
  EXPECT_EQ(DragLabelPosition(7, {100, 200}), (PixelPoint{65, 180}));
}

// x is held to the plot's edges, but y is not held at the top: 20 ms works out at about 475 - 607
// = -132.
TEST(CurveLiveMarker, TheLiveLineIsKeptOnTheScale) {
  EXPECT_EQ(LiveMarkerX(kIgnPwScale, kPlot, 500), 40);
  EXPECT_EQ(LiveMarkerX(kIgnPwScale, kPlot, 17000), 860);
  EXPECT_EQ(LiveMarkerX(kIgnPwScale, kPlot, 8300), 450);
  EXPECT_EQ(LiveMarkerX(kSpeedCorrScale, kPlot, 250), 860);
  EXPECT_EQ(LiveMarkerX(kSpeedCorrScale, kPlot, -5), 40);
  // A pulse width above 15 ms puts the line above the plot.
  EXPECT_LT(LiveMarkerY(kIgnPwScale, kPlot, 20), 20);
  EXPECT_EQ(LiveMarkerY(kIgnPwScale, kPlot, 0), 475);
}

// The box is 30 pixels high, 10 away from the cross hair. At y 300 it fills 260 to 290; at y 40 it
// would start at 0, so it goes underneath.
TEST(CurveLiveMarker, TheValueBoxStandsAboveTheCrossHairUnlessItIsNearTheTop) {
  const LiveValueBox above = LiveValueBoxAt(200, 300);
  EXPECT_EQ(above.top, 260);
  EXPECT_EQ(above.bottom, 290);
  const LiveValueBox below = LiveValueBoxAt(200, 40);
  EXPECT_EQ(below.top, 50);
  EXPECT_EQ(below.bottom, 80);
  EXPECT_EQ(below.textY, 28);
}

}  // namespace
}  // namespace v9
