// The instruments of the oxygen-sensor page and of the manual trim monitor,
// painted offscreen: the needles and the bar stand where the live values and
// the trim points put them.
#include <QImage>
#include <gtest/gtest.h>

#include "TrimFixture.h"
#include "v9/live/CInfoMeterWnd.h"
#include "v9/live/GaugeGeometry.h"
#include "v9/trim/CMsOxygenInView.h"
#include "v9/trim/CUsManualView.h"

namespace v9 {
namespace {

bool IsNeedleRed(QRgb c) { return qRed(c) >= 240 && qGreen(c) <= 30 && qBlue(c) <= 30; }

// The pixel a fifth of the dial's width out from its centre at `degrees`
// (clockwise from the right).
QPoint OnNeedle(const gauge::DialBox& box, float degrees) {
  return gauge::PolarPoint(box.cx, box.cy, 0.2 * box.w, degrees).toPoint();
}

class OxygenInstruments : public ::testing::Test {
 protected:
  void SetUp() override { view.resize(800, 300); }
  QImage Paint() {
    QImage image = view.grab().toImage();
    EXPECT_EQ(view.Grid->size(), QSize(800, 300));
    return image;
  }
  trimtest::TestFrame frame;
  CMsOxygenInView view{frame};
  // The dial's rectangle is (10, 70, min(W, 400) + 10, H - 5).
  const gauge::DialBox dial = gauge::FitDial(10, 70, 410, 295);
};

TEST_F(OxygenInstruments, TheAfrNeedleFollowsTheLiveAfr) {
  frame.LiveAfr = 18;  // the end of the scale: pointing right
  QImage image = Paint();
  EXPECT_TRUE(IsNeedleRed(image.pixel(OnNeedle(dial, 0))));
  EXPECT_FALSE(IsNeedleRed(image.pixel(OnNeedle(dial, 225))));
  EXPECT_TRUE(frame.OxygenDlgOpen);

  frame.LiveAfr = 14;  // half way: pointing up and left
  image = Paint();
  EXPECT_TRUE(IsNeedleRed(image.pixel(OnNeedle(dial, 225))));
  EXPECT_FALSE(IsNeedleRed(image.pixel(OnNeedle(dial, 0))));
  EXPECT_FLOAT_EQ(view.AfrDial.NeedleAngle, 225);
}

TEST_F(OxygenInstruments, TheSensorVoltageBarFillsItsColumnInRed) {
  // The bar's rectangle is (H - 58, 180, H + 2, H - 5).
  CInfoMeterWnd probe;
  probe.FullScale = 5.0;
  const CInfoMeterWnd::Layout L = probe.Arrange(242, 180, 302, 295, false);
  const int x = (L.x1 + L.x2) / 2;
  const int high = L.y0 + 5, low = L.frameBottom - 5;

  frame.LiveAfVolt = 5.0f;
  QImage image = Paint();
  EXPECT_EQ(image.pixel(x, high), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(x, low), qRgb(255, 0, 0));

  frame.LiveAfVolt = 2.5f;
  image = Paint();
  EXPECT_NE(image.pixel(x, high), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(x, low), qRgb(255, 0, 0));
  EXPECT_EQ(view.AfVoltBar.Caption, "AF adc");
}

TEST(ManualMonitorInstruments, EachDialPointsAtItsTrimPoint) {
  trimtest::TestFrame frame;
  // Ignition at 5500 and 9000 rpm, injection at 2000, 5500 and 9000 rpm.
  frame.ManualTrimPoints[0][2].value = -5;  // the ignition scale's start
  frame.ManualTrimPoints[0][3].value = 5;   // its end
  frame.ManualTrimPoints[1][1].value = -30;
  frame.ManualTrimPoints[1][2].value = 0;  // the middle
  frame.ManualTrimPoints[1][3].value = 30;
  CUsManualView view(frame);
  view.OnInitialUpdate();
  view.resize(720, 500);
  const QImage image = view.grab().toImage();

  // The needle sweeps 270 degrees clockwise from pointing left.
  const float angle[5] = {180, 450, 180, 315, 450};
  const ManualMonitorLayout m = LayOutManualMonitor(720, 500);
  for (int k = 0; k < 5; ++k) {
    const Edges& e = m.dials[k];
    const gauge::DialBox box = gauge::FitDial(e.left, e.top, e.right, e.bottom);
    EXPECT_TRUE(IsNeedleRed(image.pixel(OnNeedle(box, angle[k])))) << k;
    EXPECT_FALSE(IsNeedleRed(image.pixel(OnNeedle(box, angle[k] + 180)))) << k;
  }
}

TEST(ManualMonitorInstruments, IgnitionDialsHaveARedFaceAndInjectionDialsABlueOne) {
  trimtest::TestFrame frame;
  CUsManualView view(frame);
  view.OnInitialUpdate();
  view.resize(720, 500);
  const QImage image = view.grab().toImage();
  const ManualMonitorLayout m = LayOutManualMonitor(720, 500);
  for (int k = 0; k < 5; ++k) {
    const Edges& e = m.dials[k];
    const gauge::DialBox box = gauge::FitDial(e.left, e.top, e.right, e.bottom);
    // Below the hub, off the needle (at 315 with every trim 0).
    const QRgb face = image.pixel(OnNeedle(box, 100));
    if (k < 2)
      EXPECT_TRUE(qRed(face) > 100 && qBlue(face) < 50) << k;
    else
      EXPECT_TRUE(qBlue(face) > 150 && qRed(face) < 50) << k;
  }
}

}  // namespace
}  // namespace v9
