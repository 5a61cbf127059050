// Cached texts land where TextOut puts them.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/Gdi.h"
#include "platform/TextCache.h"

namespace {

// Paints in coordinates of 120 by 40 whatever the ratio: at 1.5 the image has 180 by 60 pixels,
// and the painter scales by the image's ratio, which must be set before the painter is made.
QImage Draw(const std::function<void(QPainter&)>& paint, qreal ratio = 1) {
  QImage image(static_cast<int>(120 * ratio), static_cast<int>(40 * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter p(&image);
  paint(p);
  return image;
}

// The bounding box of the pixels that are not white.
QRect Ink(const QImage& image) {
  // The box starts null, and uniting it with the first pixel gives just that pixel; a blank image
  // gives a null box.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(TextCache, DrawsATextWhereTextOutDrawsIt) {
  const QFont font = platform::MakeFont("Tahoma", 14, 400);
  platform::TextCache cache(font);
  for (const char* text : {"12.34", "-0.05", "17000", "Tps-1A"}) {
    const QImage direct = Draw([&](QPainter& p) {
      p.setFont(font);
      platform::TextOut(p, 30, 10, text, platform::RGB(0, 0, 0));
    });
    const QImage cached = Draw([&](QPainter& p) {
      cache.TextOut(p, 30, 10, text, platform::RGB(0, 0, 0));
    });
    // The box is compared first because a shifted text is easier to read from it than from two
    // unequal images.
    EXPECT_EQ(Ink(cached), Ink(direct)) << text;
    EXPECT_EQ(cached, direct) << text;
  }
}

TEST(TextCache, DrawsAtTheResolutionOfTheDevicePaintedInto) {
  const QFont font = platform::MakeFont("Tahoma", 14, 400);
  platform::TextCache cache(font);
  // One cache serves all three ratios in turn, so a text kept from one ratio must not be reused at
  // the next.
  for (qreal ratio : {2.0, 1.0, 1.5}) {
    const QImage direct = Draw([&](QPainter& p) {
      p.setFont(font);
      platform::TextOut(p, 30, 10, "12.34", platform::RGB(0, 0, 0));
    }, ratio);
    const QImage cached = Draw([&](QPainter& p) {
      cache.TextOut(p, 30, 10, "12.34", platform::RGB(0, 0, 0));
    }, ratio);
    EXPECT_EQ(Ink(cached), Ink(direct)) << ratio;
  }
}

TEST(TextCache, KeepsEachColourApart) {
  // The same text in the same font goes through one cache twice, so only the colour tells the two
  // apart.
  platform::TextCache cache(platform::MakeFont("Tahoma", 14, 400));
  const QImage image = Draw([&](QPainter& p) {
    cache.TextOut(p, 2, 2, "88", platform::RGB(0, 0, 255));
    cache.TextOut(p, 60, 2, "88", platform::RGB(255, 0, 0));
  });
  int blue = 0, red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The second text starts at column 60, which divides the halves. The limits leave out the
      // pale pixels at the edges of the letters.
      if (x < 60 && c.blue() > 200 && c.red() < 60) ++blue;
      if (x >= 60 && c.red() > 200 && c.blue() < 60) ++red;
    }
  EXPECT_GT(blue, 5);
  EXPECT_GT(red, 5);
}

}  // namespace
