// Where an instrument's live parts stand: a change of its value alters no
// pixel outside the places its moving part and its readout take before
// and after, which is all a live update repaints.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "common/gauges/BarMeter.h"
#include "common/gauges/Dial.h"

namespace common::gauges {
namespace {

// Every pixel in which the pictures differ lies in one of `within`.
::testing::AssertionResult DiffersOnlyWithin(const QImage& a, const QImage& b, std::initializer_list<QRect> within) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      bool inside = false;
      for (const QRect& r : within) inside = inside || r.contains(x, y);
      if (!inside) return ::testing::AssertionFailure() << "pixel " << x << ", " << y << " changed";
    }
  return ::testing::AssertionSuccess();
}

// The instrument drawn whole into its rectangle over black.
template <class Instrument>
QImage Drawn(Instrument& instrument, const QRect& r) {
  QImage image(r.right() + 8, r.bottom() + 8, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  instrument.Draw(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  return image;
}

TEST(LiveAreas, AColumnOrMarkerChangesPixelsOnlyAboutItsTwoPlacesAndItsReadout) {
  // 70 x 200: the column is 134 pixels high for 100, so that 0.3 leaves a
  // column one pixel high, whose wide pen's corners stick out.
  const QRect rect(13, 0, 70, 200);
  struct {
    bool marker;
    double from, to;
  } cases[] = {{false, 50, 52},  {false, 0, 0.3},  {false, 0.3, 0.6}, {false, 0.3, 80}, {false, 100, 250},
               {false, -5, 30},  {false, 0.6, 0},  {true, 0, 12},     {true, -150, 150}, {true, -400, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.marker ? "marker " : "bar ") << c.from << " to " << c.to);
    BarMeter meter(&SharedUnitText);
    meter.SetUp(QStringLiteral("TPS"), c.marker ? 300 : 100, 4, platform::RGB(0, 0, 255));
    meter.Mode = c.marker ? 1 : 0;
    meter.Offset = 150;
    meter.Face[0].OnBlack = true;
    meter.Value = c.from;
    const QImage before = Drawn(meter, rect);
    const LiveAreas was = meter.LiveArea(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    meter.Value = c.to;
    const QImage after = Drawn(meter, rect);
    const LiveAreas now = meter.LiveArea(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    EXPECT_TRUE(DiffersOnlyWithin(before, after, {was.moving | now.moving, was.readout | now.readout}));
    // The column below both tops is not among them.
    if (!c.marker && c.from > 10 && c.to > 10) {
      EXPECT_FALSE((was.moving | now.moving).contains(50, 140));
    }
  }
}

TEST(LiveAreas, ANeedleChangesPixelsOnlyAboutItsTwoPlacesAndTheReadout) {
  DialStyle style;
  style.readoutBox = true;
  style.readout = [](const DialBox& b, int) { return DialText{QPointF(b.cx, b.y + b.h * 0.62), 14}; };
  Dial dial(style);
  dial.SetScale(QStringLiteral("RPM x1000"), 15, 1000, 0, 15000);
  dial.Face.OnBlack = true;
  const QRect rect(4, 0, 200, 200);
  const float cases[][2] = {{0, 700}, {7000, 7400}, {2000, 12000}, {14800, 20000}, {-50, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c[0] << " to " << c[1]);
    dial.Value = c[0];
    const QImage before = Drawn(dial, rect);
    const LiveAreas was = dial.LiveArea(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    dial.Value = c[1];
    const QImage after = Drawn(dial, rect);
    const LiveAreas now = dial.LiveArea(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    EXPECT_TRUE(DiffersOnlyWithin(before, after, {was.moving | now.moving, was.readout | now.readout}));
  }
}

}  // namespace
}  // namespace common::gauges
