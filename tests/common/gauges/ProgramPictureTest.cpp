// The program's picture fills whatever place it is given: the gradient to
// every edge, the dial and the name in its colours, nothing outside.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "common/gauges/ProgramPicture.h"

namespace common::gauges {
namespace {

const PictureLook kLook{"QueltTest", "a subtitle", QColor(30, 60, 110), QColor(10, 20, 40), QColor(230, 230, 230),
                        QColor(235, 50, 40)};

bool Near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

int CountNear(const QImage& image, const QRect& area, QColor colour, int tolerance) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += Near(image.pixelColor(x, y), colour, tolerance);
  return n;
}

TEST(ProgramPicture, FillsItsPlaceWithTheDialAndTheNameAtEverySize) {
  // The main form's strip at two window sizes, the About box's and the
  // firmware dialog's picture.
  for (const QSize size : {QSize(180, 90), QSize(400, 202), QSize(337, 170), QSize(346, 175)}) {
    SCOPED_TRACE(size.width());
    QImage image(size + QSize(20, 20), QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRect area(QPoint(10, 10), size);
    {
      QPainter p(&image);
      PaintProgramPicture(p, area, kLook);
    }
    // Nothing outside its place.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(area.right() + 5, area.bottom() + 5), QColor(Qt::white));
    // The gradient reaches the corners.
    EXPECT_TRUE(Near(image.pixelColor(area.topLeft()), kLook.top, 12));
    EXPECT_TRUE(Near(image.pixelColor(area.bottomRight()), kLook.bottom, 12));
    // The dial's needle and red zone at the left, the name at the right.
    const QRect left(area.left(), area.top(), area.width() / 2, area.height());
    const QRect right(area.left() + area.width() / 2, area.top(), area.width() / 2, area.height());
    EXPECT_GT(CountNear(image, left, kLook.accent, 30), size.height() / 2);
    EXPECT_GT(CountNear(image, right, kLook.text, 30), size.height() / 2);
  }
}

}  // namespace
}  // namespace common::gauges
