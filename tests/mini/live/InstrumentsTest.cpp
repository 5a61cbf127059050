// QueltEFI8's dials and the output view: where the dials put their texts,
// the instrument row, what the instruments show and the set markers.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "SamePicture.h"
#include "StripRepaintCheck.h"

#include "common/gauges/ValueBox.h"
#include "mini/core/FrameModel.h"
#include "mini/live/CGaugeWnd.h"
#include "mini/live/COutputView.h"

namespace mini {
namespace {

using common::gauges::FitDial;
using common::gauges::ScaleOf;

// The shift is not proportional to the length: on the plain dial going from 1 to 4 characters
// moves the text 30 pixels left, but from 4 to 7 only 10 more. The height stays the same for all
// lengths of a dial.
TEST(MiniDials, TheReadoutMovesLeftByTheTableOfItsLength) {
  const auto b = FitDial(0, 0, 200, 200);
  struct {
    bool afr;
    int length;
    double x, y;
  } cases[] = {{false, 1, 143.96, 109.667}, {false, 4, 113.96, 109.667}, {false, 7, 103.96, 109.667},
               {true, 1, 149.56, 108.667}, {true, 4, 117.56, 108.667}, {true, 5, 107.56, 108.667}};
  for (const auto& c : cases) {
    const auto t = dial::ReadoutPlace(b, c.length, c.afr);
    EXPECT_NEAR(t.at.x(), c.x, 1e-3) << c.afr << " " << c.length;
    EXPECT_NEAR(t.at.y(), c.y, 1e-3) << c.afr << " " << c.length;
    EXPECT_EQ(t.size, 30);
    EXPECT_FALSE(t.centred);
  }
}

// Both captions are 9 characters long, so the differences in place and size come from the dial's
// kind alone.
TEST(MiniDials, CaptionsAndLabelsStandWhereTheirDialPutsThem) {
  const auto b = FitDial(0, 0, 200, 200);
  const auto rpmCaption = dial::CaptionPlace(b, 9, false), afrCaption = dial::CaptionPlace(b, 9, true);
  EXPECT_NEAR(rpmCaption.at.x(), 67, 1e-3);
  EXPECT_NEAR(rpmCaption.at.y(), 69.667, 1e-3);
  EXPECT_EQ(rpmCaption.size, 16);
  EXPECT_NEAR(afrCaption.at.x(), 72, 1e-3);
  EXPECT_EQ(afrCaption.size, 12);

  // Angle 90 points straight down from the centre at 99, so the unshifted label would stand at x
  // 99 and y 99 + 72.24 = 171.24. The subtracted fractions of 192 move the text left and up; the
  // left shift depends on length and dial, the upward one is the same in all three cases.
  struct {
    bool afr;
    int length;
    double radius, x, y;
  } cases[] = {{false, 1, 72.24, 99 - 192.0 / 55, 171.24 - 192.0 / 22},
               {false, 2, 72.24, 99 - 192.0 / 20, 171.24 - 192.0 / 22},
               {true, 2, 68.24, 99 - 192.0 / 25, 167.24 - 192.0 / 22}};
  for (const auto& c : cases) {
    const auto scale = ScaleOf(b, c.afr ? dial::AfrStyle() : dial::RpmStyle());
    EXPECT_NEAR(scale.labelRadius, c.radius, 1e-3);
    const auto t = dial::LabelPlace(b, scale, 90, c.length, c.afr);
    EXPECT_NEAR(t.at.x(), c.x, 1e-3) << c.afr << " " << c.length;
    EXPECT_NEAR(t.at.y(), c.y, 1e-3) << c.afr << " " << c.length;
    EXPECT_EQ(t.size, 21);
  }
}

TEST(MiniDials, TheSpeedDialPointsLeftAt5000AndTheAfrTicksRampPastTheMiddle) {
  // The scale sweeps 270 degrees from 90: 5000 of 15000 is a third, so 90 + 90 = 180. Values
  // outside the scale stop at its ends, 20000 at 360 and -10 at 90.
  struct {
    float value, angle;
  } cases[] = {{0, 90}, {5000, 180}, {10000, 270}, {15000, 360}, {20000, 360}, {-10, 90}};
  for (const auto& c : cases) {
    CGaugeWnd g;
    g.Divisions = 15;
    g.LabelDivisor = 1000;
    g.ScaleEnd = 15000;
    g.Value = c.value;
    QImage image(300, 200, QImage::Format_RGB32);
    QPainter p(&image);
    // Draw works out NeedleAngle from Value, so the angle must be read after it. The image is left
    // unfilled because its pixels are not looked at.
    g.Draw(p, 0, 0, 300, 200);
    EXPECT_NEAR(g.NeedleAngle, c.angle, 1e-3) << c.value;
  }
  const auto& afr = dial::AfrStyle();
  EXPECT_EQ(common::gauges::BlendColour(0, afr.rampFrom, afr.rampTo), platform::RGB(100, 255, 255));
  // Red has risen from 100 to 254 here but is down to 196 at 80, while blue keeps falling, so the
  // ramp is no straight blend between two colours.
  EXPECT_EQ(common::gauges::BlendColour(51, afr.rampFrom, afr.rampTo), platform::RGB(254, 255, 97));
  EXPECT_EQ(common::gauges::BlendColour(80, afr.rampFrom, afr.rampTo), platform::RGB(196, 255, 7));
  // The fraction is cut: rounding would give "10000", a fifth character, and the readout's place
  // depends on its length.
  EXPECT_EQ(dial::RpmStyle().readoutText(9999.9f), "9999");
  // 14.7f is stored slightly below 14.7, so simply cutting its digits would show "14.6".
  EXPECT_EQ(dial::AfrStyle().readoutText(14.7f), "14.7");
}

TEST(MiniDials, TheAfrDialsSquareTurnsRedWhileItsAlarmIsOn) {
  for (int alarm : {0, 1}) {
    CGaugeAFrWnd g;
    g.Alarm = alarm;
    QImage image(200, 200, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. White is neither expected colour, so the test passes
    // only if Draw paints the square.
    image.fill(Qt::white);
    QPainter p(&image);
    g.Draw(p, 0, 0, 200, 200);
    // The painter is ended before the image is read, so that all drawing has reached it.
    p.end();
    EXPECT_EQ(image.pixelColor(6, 6), alarm ? QColor(255, 0, 0) : QColor(0, 0, 0));
  }
}

TEST(ValueBox, ShowsTwoDecimalsCutOrARoundedWholeNumber) {
  // Rounding would give "12.35"; with decimals the digits are cut, without them 12.6 goes up to
  // 13.
  EXPECT_EQ(common::gauges::ValueBox::ValueText(12.3456, true), "12.34");
  EXPECT_EQ(common::gauges::ValueBox::ValueText(0, true), "0.00");
  EXPECT_EQ(common::gauges::ValueBox::ValueText(12.6, false), "13");
}

TEST(OutputView, ARowOf600By150PlacesTheInstrumentsAndDividers) {
  // The height sets the sizes, and the row may run past the given width: 600 and 900 both give
  // 886. Dials and bar groups end 4 pixels before the next divider, and what follows starts 5
  // after it: the AFR dial ends at 304, the divider is at 308, the first bar at 313. Bars inside a
  // group step by 53 + 2 = 55.
  const OutputLayout l = ComputeOutputLayout(600, 150);
  EXPECT_EQ(l.S, 150);
  EXPECT_EQ(l.barWidth, 53);
  EXPECT_EQ(l.rpm, QRect(0, 0, 150, 150));
  EXPECT_EQ(l.afr, QRect(154, 0, 150, 150));
  EXPECT_EQ(l.dividers, (std::array<int, 4>{308, 590, 707, 824}));
  const int lefts[9] = {313, 368, 423, 478, 533, 595, 650, 712, 767};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(l.bars[i], QRect(lefts[i], 0, 53, 150)) << i;
  EXPECT_EQ(l.status, QRect(829, 0, 53, 150));
  EXPECT_EQ(l.rowWidth, 886);
  // With no height the dials and bars shrink to nothing and the fixed gaps remain, which add up to
  // 56.
  EXPECT_EQ(ComputeOutputLayout(0, 0).rowWidth, 56);
}

// The view keeps a reference to the frame, so frame must be declared first: it is then built
// before the view and destroyed after it.
struct View {
  FrameModel frame;
  COutputView view{frame};
  // 900 pixels leave room for the whole row, which is 886 wide at height 150.
  View() { view.resize(900, 150); }
  void Paint() {
    QImage image(view.size(), QImage::Format_RGB32);
    QPainter p(&image);
    view.DrawInstruments(p);
  }
};

TEST(OutputView, BeforeTheFrameIsReadyOnlyTheTableMeterShowsItsValue) {
  View v;
  v.frame.LiveRpm = 3000;
  v.frame.LiveEct = 85;
  v.frame.LiveTableValue = -12.5f;
  v.frame.EcuErrorFlag = 1;
  // The values reach the instruments through SetInstruments, so it has to run again after each
  // change to the frame or to LiveEnabled.
  v.view.SetInstruments();
  EXPECT_EQ(v.view.RpmGauge.Value, 0);
  EXPECT_EQ(v.view.EctBar.Value, 0);
  EXPECT_EQ(v.view.TableMeter.Value, -12.5);
  EXPECT_EQ(v.view.StatusPanel.ErrorFlag, 0);
  v.view.LiveEnabled = true;
  v.view.SetInstruments();
  EXPECT_EQ(v.view.RpmGauge.Value, 3000);
  EXPECT_EQ(v.view.EctBar.Value, 85);
  EXPECT_EQ(v.view.StatusPanel.ErrorFlag, 1);
}

TEST(OutputView, AnErrorBitBlinksItsMeterOnceASecond) {
  struct {
    int code;
    int ect, afr, tps;
  } cases[] = {{4, 1, 0, 0}, {16, 0, 1, 0}, {1 | 4, 1, 0, 1}, {0, 0, 0, 0}};
  // Bit 4 belongs to the coolant bar, 16 to the AFR dial and 1 to the throttle bar, so code 5
  // lights two of them. EcuErrorFlag is left alone: the code's bits and BlinkPhase decide. A fresh
  // View for each case keeps the phases apart.
  for (const auto& c : cases) {
    View v;
    v.view.LiveEnabled = true;
    v.frame.EcuErrorCode = c.code;
    v.view.BlinkPhase = 1;
    v.view.SetInstruments();
    EXPECT_EQ(v.view.EctBar.Alert, c.ect) << c.code;
    EXPECT_EQ(v.view.AfrGauge.Alarm, c.afr) << c.code;
    EXPECT_EQ(v.view.TpsBar.Alert, c.tps) << c.code;
    // The timer call ends the lit phase, and the second SetInstruments carries that to the meters
    // though the error code is unchanged.
    v.view.OnTimer(0);
    v.view.SetInstruments();
    EXPECT_EQ(v.view.EctBar.Alert, 0);
    EXPECT_EQ(v.view.AfrGauge.Alarm, 0);
  }
}

TEST(OutputView, PressingAMarkerAndReleasingAnywhereSwitchesTheSet) {
  View v;
  v.view.LiveEnabled = true;
  v.frame.PagesReady = 1;
  v.view.show();
  // The marker centres are taken from the status panel after a paint, so that they fit the current
  // layout.
  v.Paint();
  EXPECT_EQ(v.view.RowWidth, 886);
  const QPoint two = v.view.StatusPanel.MarkerCentre[1];
  QTest::mousePress(&v.view, Qt::LeftButton, {}, two);
  EXPECT_TRUE(v.view.DragActive);
  // Cleared between press and release, so any text found afterwards was written by the release.
  v.frame.StatusText.clear();
  QTest::mouseRelease(&v.view, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(v.frame.MapSet, 1);
  EXPECT_FALSE(v.frame.StatusText.isEmpty());  // the pages were shown again
  // Pressing beside both markers changes nothing.
  QTest::mousePress(&v.view, Qt::LeftButton, {}, QPoint(5, 5));
  // The set is 1 at this point, so a press that wrongly fell back to the first set would be
  // noticed.
  QTest::mouseRelease(&v.view, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(v.frame.MapSet, 1);
  QTest::mousePress(&v.view, Qt::LeftButton, {}, v.view.StatusPanel.MarkerCentre[0]);
  QTest::mouseRelease(&v.view, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(v.frame.MapSet, 0);
}

TEST(OutputViewLiveRepaint, ALiveFrameRepaintsOnlyTheInstrumentsItChangedWithTheSamePixels) {
  // Two views see the same frames; one repaints only the rectangle each
  // frame changed over its last picture, as a live update asks, the other
  // repaints everything.
  FrameModel fa, fb;
  // Each view has its own model, so an update through one cannot disturb what the other compares
  // with.
  COutputView partial(fa), full(fb);
  for (FrameModel* f : {&fa, &fb}) {
    f->LiveRpm = 4000;
    f->LiveAfr = 14.5f;
    f->LiveTps = 20;
    f->LiveMap = 60;
    f->LiveEct = 85;
    f->LiveIat = 25;
    f->LiveBattery = 13;
    f->LiveIgnition = 18;
    f->LiveInjection = 4;
    f->LiveVe = 70;
    f->LiveTableValue = 10;
  }
  for (COutputView* v : {&partial, &full}) {
    v->resize(900, 150);
    v->LiveEnabled = true;
  }
  QImage kept(partial.size(), QImage::Format_RGB32), fresh(full.size(), QImage::Format_RGB32);
  partial.render(&kept);
  full.render(&fresh);
  // The whole first paint is the baseline for all steps. If the two pictures differed already, the
  // later comparisons would mean nothing, hence ASSERT.
  ASSERT_EQ(kept, fresh);
  const OutputLayout l = ComputeOutputLayout(900, 150);
  const QRect ect = l.bars[2], table = l.bars[8];

  // The steps build on each other: values, error code and blink phase stay as the step before left
  // them, so reordering them changes the expected spans.
  struct Step {
    const char* what;
    void (*change)(FrameModel&, COutputView&);
    int left, right;  // the span the repaint stays within; 0, 0: none
  } steps[] = {
      {"nothing", [](FrameModel&, COutputView&) {}, 0, 0},
      {"engine speed", [](FrameModel& f, COutputView&) { f.LiveRpm = 8200; }, l.rpm.left(),
       l.rpm.right()},
      {"throttle", [](FrameModel& f, COutputView&) { f.LiveTps = 46; }, l.bars[0].left(),
       l.bars[0].right()},
      {"coolant error blinking", [](FrameModel& f, COutputView& v) {
         f.EcuErrorFlag = 1;
         f.EcuErrorCode = 4;
         v.BlinkPhase = 1;
       }, ect.left(), l.status.right()},
      {"a new error code alone", [](FrameModel& f, COutputView&) { f.EcuErrorCode = 4 | 128; },
       l.status.left(), l.status.right()},
      {"the blink off", [](FrameModel&, COutputView& v) { v.OnTimer(0); }, ect.left(),
       ect.right()},
      {"set B on the PC", [](FrameModel& f, COutputView&) { f.MapSet = 1; }, l.status.left(),
       l.status.right()},
      {"set B in the ECU", [](FrameModel& f, COutputView&) { f.EcuMapSetB = 1; },
       l.status.left(), l.status.right()},
      {"AFR and table value", [](FrameModel& f, COutputView&) {
         f.LiveAfr = 12.2f;
         f.LiveTableValue = -20;
       }, l.afr.left(), table.right()},
      {"nothing again", [](FrameModel&, COutputView&) {}, 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(fa, partial);
    // Both views must get the same change, or the pictures would differ for a reason other than
    // repainting.
    step.change(fb, full);
    const QRect changed = partial.ChangedRegion().boundingRect();
    // A right edge of 0 marks a step without a repaint; no real instrument ends there.
    if (step.right == 0) {
      EXPECT_TRUE(changed.isEmpty());
      continue;
    }
    ASSERT_FALSE(changed.isEmpty());
    // One pixel of slack on either side leaves room for edges that spill over the instrument's
    // rectangle.
    EXPECT_GE(changed.left(), step.left - 1);
    EXPECT_LE(changed.right(), step.right + 1);
    // render puts the region's top left corner at the given offset, so passing that same corner
    // keeps the pixels in place. kept is never cleared: a pixel missing from the region stays
    // stale and fails the comparison.
    partial.render(&kept, changed.topLeft(), partial.ChangedRegion());
    full.render(&fresh);
    EXPECT_TRUE(testsupport::SamePicture(kept, fresh));
  }
}


TEST(OutputViewLiveRepaint, ARideRepaintsTheMovingPartsOnlyAndTheScreenShowsWholePaints) {
  // A ride: every needle, column and readout moves on every frame, an
  // error blinks and its code changes, the set changes once.
  FrameModel frame;
  COutputView view(frame);
  view.resize(900, 150);
  view.LiveEnabled = true;
  const double perFrame = testsupport::ExpectLiveFramesShowWholePaints(view, 60, [&](int n) {
    // Runs from 0 to 1 over 30 frames and then jumps back, so engine speed climbs from 1200 to
    // 12000 and drops at once, giving both small and large needle moves.
    const float x = static_cast<float>(n % 30) / 29.0f;
    frame.LiveRpm = 1200 + 10800 * x;
    frame.LiveAfr = 13.0f + 3.0f * x;
    frame.LiveTps = 100 * x;
    frame.LiveMap = 20 + 90 * x;
    frame.LiveEct = 60 + 40 * x;
    frame.LiveIat = 20 + 30 * x;
    frame.LiveBattery = 12 + 2 * x;
    frame.LiveIgnition = 60 * x;
    frame.LiveInjection = 20 * x;
    frame.LiveVe = 40 + 60 * x;
    frame.LiveTableValue = -20 + 40 * x;
    frame.EcuErrorFlag = n >= 20 && n < 30;
    // During frames 20 to 29 the code alternates between 4 and 132. The coolant bit stays set
    // while the panel's code changes on each frame.
    frame.EcuErrorCode = frame.EcuErrorFlag ? 4 + 128 * (n % 2) : 0;
    if (n % 5 == 0) view.OnTimer(0);
    if (n == 40) frame.MapSet = 1 - frame.MapSet;
  });
  // Everything moves, yet a fifth of the strip's 133,000 pixels is painted
  // a frame: about each needle and column top, and each readout whose text
  // changed.
  EXPECT_LT(perFrame, 30000);
}

}  // namespace
}  // namespace mini
