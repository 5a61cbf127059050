// The bar meter: its scale, column, readout and labels.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "common/gauges/BarMeter.h"

using common::gauges::BarMeter;
using Edges = BarMeter::Edges;

namespace {

// No unit rule is given, so these meters write their readout with two decimals.
BarMeter Meter(double fullScale, double value) {
  BarMeter m;
  m.FullScale = fullScale;
  m.Value = value;
  m.ScaleDivisor = 1.0;
  return m;
}

TEST(BarMeter, ABarIn70By200PixelsPutsAxisTicksColumnAndTextsInPlace) {
  const BarMeter::Layout l = Meter(100, 50).Arrange(413, 0, 483, 200, false);
  EXPECT_EQ(l.x1 - 2, 459);
  EXPECT_EQ(l.y0, 9);
  EXPECT_EQ(l.yb, 144);
  // The axis runs from 9 to 144, so twenty steps are 6.75 pixels each. Positions are cut to whole
  // pixels: 9 + 6.75 gives 15 and 9 + 5 * 6.75 gives 42.
  const int ticks[] = {9, 15, 22, 29, 36, 42};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(l.tickY[i], ticks[i]) << i;
  EXPECT_EQ(l.tickY[20], 144);
  EXPECT_EQ(l.labelX, 414);
  EXPECT_EQ(l.x1, 461);
  EXPECT_EQ(l.x2, 476);
  EXPECT_EQ(l.frameBottom, 145);
  EXPECT_EQ(l.readoutBox, (Edges{414, 149, 482, 198}));
  EXPECT_EQ(l.caption, QPoint(415, 158));
  EXPECT_EQ(l.readout, QPoint(415, 169));
  // Full scale is 134 pixels above the bottom at 144, so half of it takes 67 and puts the top at
  // 77.
  EXPECT_EQ(l.valueRect, (Edges{462, 77, 476, 144}));
}

TEST(BarMeter, TheBarStaysWithinTheColumn) {
  struct {
    double value;
    // Values outside the scale are held at its ends: 200 ends at 10 like 100, and -20 at 144 like
    // 0. For 25 the exact top is 110.5, which becomes 110.
    int top;
  } cases[] = {{200, 10}, {100, 10}, {0, 144}, {-20, 144}, {25, 110}};
  for (const auto& c : cases)
    EXPECT_EQ(Meter(100, c.value).Arrange(413, 0, 483, 200, false).valueRect.top, c.top)
        << c.value;
}

TEST(BarMeter, ALowerRectangleTakesItsColumnBottomFromBothTerms) {
  const BarMeter::Layout l = Meter(100, 0).Arrange(400, 180, 460, 400, false);
  EXPECT_EQ(l.yb, 348);
  // The box starts 5 pixels below the column's bottom, here as in the 200-pixel layout, where 144
  // leads to 149.
  EXPECT_EQ(l.readoutBox.top, 353);
}

TEST(BarMeter, LabelsReadFromFullScaleDownToZero) {
  const BarMeter::Layout speed = Meter(199, 0).Arrange(413, 0, 483, 200, false);
  // Labels step down by quarters of full scale. Whole numbers lose their decimals, others keep
  // two: half of 199 is "99.50", half of 18 is "9".
  const char* s[] = {"199", "149.25", "99.50", "49.75", "0"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(speed.labels[i], s[i]);
  const BarMeter::Layout battery = Meter(18, 0).Arrange(413, 0, 483, 200, false);
  const char* b[] = {"18", "13.50", "9", "4.50", "0"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(battery.labels[i], b[i]);
}

TEST(MarkerMeter, TheTableMeterCentresZeroAndLabelsItsShiftedScale) {
  BarMeter m = Meter(300, 0);
  // The offset moves the scale, not the readout: labels run from 300 - 150 down to 0 - 150, and
  // value 0 sits at 150 of 300, the middle. The marker reaches 2 pixels to either side of its
  // centre at 77, hence 75 to 79.
  m.Offset = 150;
  const BarMeter::Layout l = m.Arrange(1003, 0, 1073, 200, true);
  const char* labels[] = {"150", "75", "0", "-75", "-150"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l.labels[i], labels[i]);
  EXPECT_EQ(l.x1, 1051);
  EXPECT_EQ(l.x2, 1066);
  EXPECT_EQ(l.y0, 9);
  EXPECT_EQ(l.frameBottom, 145);
  EXPECT_EQ(l.valueRect, (Edges{1052, 75, 1065, 79}));
  EXPECT_EQ(l.labelX, 1007);
  EXPECT_EQ(l.readoutText, "0.00");
  // The centre is held at 10, the top of the scale, so the marker's upper edge is 10 - 2 = 8.
  m.Value = 1000;  // stops at the top
  EXPECT_EQ(m.Arrange(1003, 0, 1073, 200, true).valueRect.top, 8);
}

TEST(BarMeter, ReadoutsFollowTheUnitRuleOrShowTwoDecimals) {
  BarMeter plain = Meter(100, 12.345);
  EXPECT_EQ(plain.Arrange(413, 0, 483, 200, false).readoutText, "12.35");
  // This rule puts the kind in front of the value, so "112.5" is kind 1 followed by 12.5 and shows
  // that both arguments arrive.
  BarMeter volts([](double v, int kind) { return QString::number(kind) + QString::number(v); });
  volts.FullScale = 18;
  volts.Value = 12.5;
  volts.UnitKind = 1;
  EXPECT_EQ(volts.Arrange(413, 0, 483, 200, false).readoutText, "112.5");
  // Marker mode always shows two decimals.
  EXPECT_EQ(volts.Arrange(413, 0, 483, 200, true).readoutText, "12.50");
}


TEST(BarMeter, AnAlertTurnsOnlyTheReadoutBoxRed) {
  QImage image(200, 220, QImage::Format_RGB32);
  image.fill(Qt::black);
  BarMeter m = Meter(100, 50);
  m.Colour = platform::RGB(0, 0, 255);
  m.Alert = 1;
  {
    QPainter p(&image);
    // The meter stands 400 pixels left of the one laid out in the first test, so its column fills
    // x 62 to 76 from y 77 down and its readout box starts at (14, 149). The sampled points follow
    // from that.
    m.DrawBar(p, 13, 0, 83, 200);
  }
  EXPECT_EQ(image.pixelColor(78, 152), QColor(255, 0, 0));  // box corner
  EXPECT_EQ(image.pixelColor(68, 120), QColor(0, 0, 255));                  // the bar
  EXPECT_EQ(image.pixelColor(68, 40), QColor(240, 240, 240));                // above it
}

}  // namespace
