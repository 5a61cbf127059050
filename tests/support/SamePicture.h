#pragma once
// Two pictures of the same widget, taken at two moments (the screen before
// and after a tab change): the same pixels, or the box around the ones that
// differ.
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

namespace testsupport {

inline ::testing::AssertionResult SamePicture(const QImage& before, const QImage& after) {
  if (before.size() != after.size())
    return ::testing::AssertionFailure() << "the picture changed its size to " << after.width() << " x "
                                         << after.height();
  QRect box;
  int pixels = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) {
        box |= QRect(x, y, 1, 1);
        ++pixels;
      }
  if (pixels == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << pixels << " pixels differ, within " << box.width() << " x "
                                       << box.height() << " at " << box.x() << ", " << box.y();
}

}  // namespace testsupport
