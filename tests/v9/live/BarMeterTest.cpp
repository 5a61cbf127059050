// The bar meter: its scale, column, readout and labels.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "v9/live/CInfoMeterWnd.h"

using v9::CInfoMeterWnd;
using Edges = CInfoMeterWnd::Edges;

namespace {

// Gives a meter with divisor 1, so the scale labels come out in the units of the full scale.
CInfoMeterWnd Meter(double fullScale, double value) {
  CInfoMeterWnd m;
  m.FullScale = fullScale;
  m.Value = value;
  m.ScaleDivisor = 1.0;
  return m;
}

TEST(BarMeter, ABarIn70By200PixelsPutsAxisTicksColumnAndTextsInPlace) {
  const CInfoMeterWnd::Layout l = Meter(100, 50).Arrange(413, 0, 483, 200, false);
  EXPECT_EQ(l.x1 - 2, 459);
  EXPECT_EQ(l.y0, 9);
  EXPECT_EQ(l.yb, 144);
  // Twenty steps share the 135 pixels from 9 to 144, 6.75 each, with the fraction dropped: 9 +
  // 6.75 is 15.75 and gives 15.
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
  // Half of full scale puts the bar's top at 77, midway between 10 (full) and 144 (empty).
  EXPECT_EQ(l.valueRect, (Edges{462, 77, 476, 144}));
}

TEST(BarMeter, TheBarStaysWithinTheColumn) {
  struct {
    double value;
    int top;
  } cases[] = {{200, 10}, {100, 10}, {0, 144}, {-20, 144}, {25, 110}};
  // Values beyond either end are held there: 200 draws like 100, with its top at 10, and -20 like
  // 0, as an empty bar at 144.
  for (const auto& c : cases)
    EXPECT_EQ(Meter(100, c.value).Arrange(413, 0, 483, 200, false).valueRect.top, c.top)
        << c.value;
}

TEST(BarMeter, ALowerRectangleTakesItsColumnBottomFromBothTerms) {
  const CInfoMeterWnd::Layout l = Meter(100, 0).Arrange(400, 180, 460, 400, false);
  EXPECT_EQ(l.yb, 348);
  EXPECT_EQ(l.readoutBox.top, 353);
}

// The five labels are quarters of full scale. Whole numbers are written without decimals, others
// with two: 18 gives 13.50 but 9.
TEST(BarMeter, LabelsReadFromFullScaleDownToZero) {
  const CInfoMeterWnd::Layout speed = Meter(199, 0).Arrange(413, 0, 483, 200, false);
  const char* s[] = {"199", "149.25", "99.50", "49.75", "0"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(speed.labels[i], s[i]);
  const CInfoMeterWnd::Layout battery = Meter(18, 0).Arrange(413, 0, 483, 200, false);
  const char* b[] = {"18", "13.50", "9", "4.50", "0"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(battery.labels[i], b[i]);
}

// The offset is added for the position and subtracted from the labels. Value 0 stands at 150 of
// 300, so its marker is centred on 77 and reaches two pixels to each side, 75 to 79. At the upper
// stop the centre is 10, hence the top of 8.
TEST(MarkerMeter, TheTableMeterCentresZeroAndLabelsItsShiftedScale) {
  CInfoMeterWnd m = Meter(300, 0);
  m.Offset = 150;
  const CInfoMeterWnd::Layout l = m.Arrange(1003, 0, 1073, 200, true);
  const char* labels[] = {"150", "75", "0", "-75", "-150"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l.labels[i], labels[i]);
  EXPECT_EQ(l.x1, 1051);
  EXPECT_EQ(l.x2, 1066);
  EXPECT_EQ(l.y0, 9);
  EXPECT_EQ(l.frameBottom, 145);
  EXPECT_EQ(l.valueRect, (Edges{1052, 75, 1065, 79}));
  EXPECT_EQ(l.labelX, 1007);
  EXPECT_EQ(l.readoutText, "0.00");
  m.Value = 1000;  // stops at the top
  EXPECT_EQ(m.Arrange(1003, 0, 1073, 200, true).valueRect.top, 8);
}

TEST(BarMeter, ReadoutsCarryTheUnitOfTheirKind) {
  struct {
    int kind;
    double value;
    const char* text;
  } cases[] = {{0, 1.234, "1.23"},   {1, 12.5, "12.50v."}, {2, 15, "15.00d."},
               {3, 85.25, "85.2\u00b0c"}, {4, 45, "45.0%"},   {5, 120.4, "120km"},
               {6, 3.25, "3.2ms"},   {7, 101, "101kPa"},   {9, 2, "2.00ms"}};
  // The kind sets the number of decimals as well as the suffix. 85.25 and 3.25 are exact in
  // binary, and these ties go to the even digit, 85.2 and 3.2.
  for (const auto& c : cases)
    EXPECT_EQ(CInfoMeterWnd::UnitText(c.value, c.kind), QString::fromUtf8(c.text)) << c.kind;
}

TEST(BarMeter, AnAlertTurnsOnlyTheReadoutBoxRed) {
  QImage image(200, 220, QImage::Format_RGB32);
  image.fill(Qt::black);
  CInfoMeterWnd m = Meter(100, 50);
  m.Colour = platform::RGB(0, 0, 255);
  m.Alert = 1;
  {
    // The inner scope ends the painter before the pixels are read back.
    QPainter p(&image);
    m.DrawBar(p, 13, 0, 83, 200);
  }
  EXPECT_EQ(image.pixelColor(78, 152), QColor(255, 0, 0));  // box corner
  // This is the first test's rectangle moved 400 pixels to the left, so the bar fills x 62 to 76
  // from y 77 down to 144. The point at y 40 therefore lies in the empty part of the column.
  EXPECT_EQ(image.pixelColor(68, 120), QColor(0, 0, 255));                  // the bar
  EXPECT_EQ(image.pixelColor(68, 40), QColor(240, 240, 240));                // above it
}

}  // namespace
