// The output view's bar meters: their readout units, scales and the
// marker meter of the "Table" value.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "mini/live/CInfoWnd.h"

namespace mini {
namespace {

// Checks a bar meter's text and layout as plain values, then its painting by counting coloured
// pixels. UnitText turns a value and a unit code into the readout, Arrange gives labels and
// rectangles without painting, and Draw paints by Mode. The fields a test sets have to be in place
// before Arrange or Draw runs.
TEST(BarMeter, ReadoutsCarryTheUnitOfTheirCode) {
  struct {
    int code;
    double value;
    const char* text;
  } cases[] = {{0, 1.234, "1.23"},  {1, 12.5, "12.50v."}, {2, 15, "15.00d."}, {3, 85.26, "85.3\u00b0c"},
               {4, 45, "45.0%"},    {5, 3.25, "3.25ms"},  {7, 2, "2.00ms"},   {-1, 0, "0.00ms"}};
  for (const auto& c : cases)
    EXPECT_EQ(CInfoWnd::UnitText(c.value, c.code), QString::fromUtf8(c.text)) << c.code;
}

TEST(BarMeter, ScalesReadFromTheTopValueDownToZero) {
  struct {
    double max;
    // The labels are quarters of the full scale; whole numbers lose their decimals: 18 x 3/4 is
    // "13.50", 18 / 2 is "9".
    const char* labels[5];
  } cases[] = {{18, {"18", "13.50", "9", "4.50", "0"}}, {25, {"25", "18.75", "12.50", "6.25", "0"}}};
  for (const auto& c : cases) {
    CInfoWnd m;
    m.FullScale = c.max;
    const auto l = m.Arrange(0, 0, 53, 150, false);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(l.labels[i], c.labels[i]) << c.max << " " << i;
  }
}

TEST(BarMeter, TheTableMeterPutsZeroHalfwayUpItsShiftedScale) {
  CInfoWnd m;
  m.Mode = 1;
  m.FullScale = 300;
  // The offset moves the scale down, from 300 - 150 = 150 to 0 - 150 = -150, so 0 falls at 150 /
  // 300, half the height.
  m.Offset = 150;
  m.Value = 0;
  const auto l = m.Arrange(0, 0, 53, 150, true);
  const char* labels[] = {"150", "75", "0", "-75", "-150"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l.labels[i], labels[i]);
  EXPECT_EQ(l.readoutText, "0.00");
  const int middle = (l.valueRect.top + l.valueRect.bottom) / 2;
  EXPECT_NEAR(middle, (l.y0 + l.frameBottom) / 2, 1);
}

TEST(BarMeter, DrawPicksTheBarOrTheMarkerByMode) {
  auto paint = [](int mode) {
    QImage image(80, 220, QImage::Format_RGB32);
    image.fill(Qt::black);
    CInfoWnd m;
    m.Mode = mode;
    m.FullScale = 100;
    m.Value = 50;
    m.Colour = platform::RGB(0, 0, 255);
    QPainter p(&image);
    m.Draw(p, 0, 0, 70, 200);
    return image;
  };
  const QImage bar = paint(0), marker = paint(1);
  auto blue = [](const QImage& im) {
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) n += im.pixelColor(x, y) == QColor(0, 0, 255);
    return n;
  };
  // Counts pixels of exactly the meter's colour; the marker mode paints none in it.
  EXPECT_GT(blue(bar), 300);
  EXPECT_EQ(blue(marker), 0);
}

}  // namespace
}  // namespace mini
