// The instruments of a live strip: laid out along the row, drawn where a
// paint reaches them, and repainted on a live update only where what they
// show changed.
#include "common/gauges/InstrumentStrip.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace common::gauges {
namespace {

struct Strip {
  DialStyle style;
  Dial rpm{style}, afr{style};
  BarMeter bars[3];
  StatusPanel panel;
  int valuesSet = 0;
  float liveRpm = 0;
  // Two groups: two bars, one bar; the panel right after.
  InstrumentStrip strip{{{2, 1}, false}, rpm, afr, {&bars[0], &bars[1], &bars[2]}, panel, [this] {
                          ++valuesSet;
                          rpm.Value = liveRpm;
                        }};
  QImage image{500, 100, QImage::Format_RGB32};

  int Draw(const QRegion& region) {
    image.fill(Qt::black);
    QPainter p(&image);
    return strip.Draw(p, 500, 100, region);
  }
};

TEST(InstrumentStrip, APaintDrawsTheInstrumentsItReachesAndTheDividers) {
  Strip s;
  // Only the last bar (294 to 329) and the panel beyond it.
  EXPECT_EQ(s.Draw(QRegion(290, 0, 210, 100)), 371);
  EXPECT_EQ(s.valuesSet, 1);
  EXPECT_FALSE(s.panel.MarkerCentre[0].isNull());  // the panel was drawn
  // The second divider, at x 289, two pixels wide.
  const QRgb purple = qRgb(128, 0, 255);
  EXPECT_TRUE(s.image.pixel(288, 50) == purple || s.image.pixel(290, 50) == purple);
  EXPECT_EQ(s.image.pixel(289, 50), purple);
  // What the paint did not reach is still to be painted; what it did is
  // not.
  const QRegion changed = s.strip.Changed(500, 100);
  EXPECT_TRUE(changed.intersects(QRect(0, 0, 100, 100)));
  EXPECT_TRUE(changed.intersects(QRect(213, 0, 35, 100)));
  EXPECT_FALSE(changed.intersects(QRect(300, 0, 20, 100)));
  EXPECT_FALSE(changed.intersects(QRect(340, 0, 20, 100)));
}

TEST(InstrumentStrip, ALiveUpdateRepaintsOnlyTheInstrumentWhoseValueChanged) {
  Strip s;
  s.Draw(QRegion(0, 0, 500, 100));
  EXPECT_TRUE(s.strip.Changed(500, 100).isEmpty());
  s.liveRpm = 4000;
  const QRegion changed = s.strip.Changed(500, 100);
  EXPECT_TRUE(changed.intersects(QRect(10, 10, 80, 80)));
  EXPECT_FALSE(changed.intersects(QRect(110, 0, 90, 100)));  // the AFR dial
  EXPECT_EQ(s.valuesSet, 3);
}

}  // namespace
}  // namespace common::gauges
