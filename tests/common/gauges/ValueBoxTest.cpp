// The value box: its value text, the bar and the places of its texts.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "common/gauges/ValueBox.h"

using common::gauges::ValueBox;

namespace {

// Two decimals are cut toward zero, so 3.999999 reads 3.99 and -0.004 keeps its sign as -0.00. The
// whole-number form rounds instead: 124.6 reads 125.
TEST(ValueBoxText, ShowsTwoDecimalsCutOrAWholeNumber) {
  struct {
    double value;
    bool twoDecimals;
    const char* text;
  } cases[] = {{5, true, "5.00"},       {-0.004, true, "-0.00"}, {12.345678, true, "12.34"},
               {-5, true, "-5.00"},     {124.6, false, "125"},   {0, false, "0"},
               {3.999999, true, "3.99"}};
  for (const auto& c : cases)
    EXPECT_EQ(ValueBox::ValueText(c.value, c.twoDecimals), QString::fromLatin1(c.text))
        << c.value;
}

ValueBox Box(double value, double fullScale, int twoDecimals) {
  ValueBox box;
  box.Value = value;
  box.FullScale = fullScale;
  box.ScaleDivisor = 1.0;
  box.TwoDecimals = twoDecimals;
  box.Colour = platform::RGB(255, 0, 0);
  box.Text = QStringLiteral("Ignition correction");
  return box;
}

// The inner width is 86, from 2 to 88, so 10 of 20 ends the bar at 2 + 43 = 45. Values above full
// scale stop at 88, and negative ones leave an empty bar at 2.
TEST(ValueBoxLayout, TheBarFollowsTheValueWithinTheInnerWidth) {
  struct {
    double value;
    int barRight;
  } cases[] = {{10, 45}, {20, 88}, {40, 88}, {0, 2}, {-5, 2}};
  for (const auto& c : cases) {
    const ValueBox::Layout l = Box(c.value, 20, 1).Arrange(0, 58, 90, 93);
    EXPECT_EQ(l.barLeft, 2);
    EXPECT_EQ(l.barTop, 70);  // the top third stays black
    EXPECT_EQ(l.barBottom, 91);
    EXPECT_EQ(l.barRight, c.barRight) << c.value;
  }
}

TEST(ValueBoxLayout, TextsAndThePatchGoWhereTheBoxPutsThem) {
  const ValueBox::Layout two = Box(5, 20, 1).Arrange(0, 58, 90, 93);  // inner 2..88 x 60..91
  EXPECT_EQ(two.captionHeight, 20);
  EXPECT_EQ(two.valueHeight, 44);
  EXPECT_EQ(two.captionX, 4);
  EXPECT_EQ(two.captionY, 56);
  EXPECT_EQ(two.valueY, 61);
  EXPECT_EQ(two.valueText, "5.00");
  EXPECT_EQ(two.valueX, 28);  // 36 - 2 * 4
  EXPECT_EQ(Box(12.34, 20, 1).Arrange(0, 58, 90, 93).valueX, 18);  // 36 - 3 * 6
  EXPECT_EQ(Box(124.6, 250, 0).Arrange(0, 58, 90, 93).valueX, 31);  // 36 + 2 + 7 - 14
  // The patch is a 3 x 3 square in the top right corner of the inner area.
  EXPECT_EQ(two.patchLeft, 85);
  EXPECT_EQ(two.patchTop, 60);
  EXPECT_EQ(two.patchRight, 88);
  EXPECT_EQ(two.patchBottom, 63);
}

// Here the inner area runs from 2 to 88 and the bar ends at 45. The probe at x = 86 lies below the
// black top third, so it is black because the bar stops short of it, not because of its height.
TEST(ValueBoxDraw, PaintsTheBoxAndLeavesTheValueTextBehind) {
  QImage image(100, 50, QImage::Format_RGB32);
  image.fill(Qt::gray);
  ValueBox box = Box(10, 20, 0);
  QPainter p(&image);
  p.setPen(Qt::white);
  box.Draw(p, 0, 0, 90, 35);
  p.end();
  EXPECT_EQ(box.Text, "10");
  EXPECT_EQ(QColor(image.pixel(0, 20)), QColor(Qt::white));  // the frame
  EXPECT_EQ(QColor(image.pixel(3, 31)), QColor(255, 0, 0));  // the bar
  EXPECT_EQ(QColor(image.pixel(86, 20)), QColor(Qt::black));  // beyond it
  EXPECT_EQ(QColor(image.pixel(95, 20)), QColor(Qt::gray));   // outside
}

// Draw replaces Text with the value it has shown, so the second call starts with "3.00" as its
// caption. An owner that wants a lasting caption has to set Text again before each Draw.
TEST(ValueBoxDraw, ATextLeftFromThePreviousDrawIsTheNextCaption) {
  QImage image(100, 50, QImage::Format_RGB32);
  ValueBox box = Box(3, 20, 1);
  QPainter p(&image);
  box.Draw(p, 0, 0, 90, 35);
  box.Value = 4;
  box.Draw(p, 0, 0, 90, 35);
  p.end();
  EXPECT_EQ(box.Text, "4.00");
}

// The panes of the enrichment pages are 90 x 35: their longest captions and
// the widest values their live quantities reach read whole inside the box.
TEST(ValueBoxDraw, TheEnrichmentPanesShowTheirCaptionsAndWidestValuesWhole) {
  struct {
    const char* caption;
    double value;
    int twoDecimals;
  } cases[] = {{"Injection correction", -100, 1}, {"Ignition correction", -20, 1},
               {"Baro now [kPa]", 110, 1},        {"Humidity now [%]", 100, 1},
               {"Idle control", 250, 0},          {"Idle table", 250, 1}};
  QImage image(100, 50, QImage::Format_RGB32);
  for (const auto& c : cases) {
    // A new box for each case, with its caption set just before drawing, keeps the value text of
    // one case from becoming the caption of the next.
    ValueBox box = Box(c.value, 250, c.twoDecimals);
    box.Text = QString::fromLatin1(c.caption);
    std::vector<QString> cut;
    // The watch is handed each text with its font and the room it has; a text exactly as wide as
    // its room still counts as whole.
    platform::SetFixedTextWatchForTest([&](const QString& text, const QFont& font, int room) {
      if (QFontMetrics(font).horizontalAdvance(text) > room) cut.push_back(text);
    });
    QPainter p(&image);
    box.Draw(p, 0, 0, 90, 35);
    p.end();
    // The watch holds a reference to cut, which ends with this pass of the loop, so it has to be
    // removed before then.
    platform::SetFixedTextWatchForTest(nullptr);
    EXPECT_TRUE(cut.empty()) << c.caption << ": " << (cut.empty() ? "" : cut.front().toStdString());
  }
}

}  // namespace
