// How a repaint of a grid is cut into boxes painted one by one: the pieces
// of a region that touch or overlap go into one box, pieces apart stay
// apart, and the boxes asked for come back as they were when the paint
// receives them.
#include <gtest/gtest.h>

#include <QRect>
#include <QRegion>

#include <algorithm>
#include <vector>

#include "common/grids/GridPaint.h"

namespace {

using common::grids::PaintBoxes;
using common::grids::PaintBoxRegion;

std::vector<QRect> Sorted(std::vector<QRect> v) {
  std::sort(v.begin(), v.end(), [](const QRect& a, const QRect& b) {
    return std::make_pair(a.top(), a.left()) < std::make_pair(b.top(), b.left());
  });
  return v;
}

QRegion Of(std::initializer_list<QRect> rects) {
  QRegion r;
  for (const QRect& rect : rects) r += rect;
  return r;
}

TEST(PaintBoxes, MergesThePiecesThatTouchAndKeepsThoseApartApart) {
  const struct {
    const char* what;
    QRegion region;
    std::vector<QRect> boxes;
  } cases[] = {
      {"nothing", QRegion(), {}},
      {"one rectangle", QRect(10, 10, 30, 20), {QRect(10, 10, 30, 20)}},
      // The old and the new place of a marker a few pixels apart.
      {"two overlapping", Of({QRect(10, 10, 60, 20), QRect(14, 16, 60, 20)}), {QRect(10, 10, 64, 26)}},
      {"side by side", Of({QRect(0, 0, 10, 10), QRect(10, 4, 10, 10)}), {QRect(0, 0, 20, 14)}},
      {"corner to corner", Of({QRect(0, 0, 10, 10), QRect(10, 10, 10, 10)}), {QRect(0, 0, 20, 20)}},
      // The marker and the outline that leaves the trail, cells apart on
      // one row and on a diagonal.
      {"apart on one row", Of({QRect(0, 0, 10, 10), QRect(12, 2, 10, 10)}), {QRect(0, 0, 10, 10), QRect(12, 2, 10, 10)}},
      {"apart on a diagonal",
       Of({QRect(0, 0, 40, 20), QRect(200, 100, 40, 20)}),
       {QRect(0, 0, 40, 20), QRect(200, 100, 40, 20)}},
      // Two pieces apart whose boxes would overlap: one box around both.
      {"an L and a piece in its bend",
       Of({QRect(0, 0, 100, 10), QRect(0, 10, 10, 90), QRect(40, 40, 20, 20)}),
       {QRect(0, 0, 100, 10) | QRect(0, 10, 10, 90) | QRect(40, 40, 20, 20)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<QRect> boxes = Sorted(PaintBoxes(c.region));
    EXPECT_EQ(boxes, Sorted(c.boxes));
    // Every pixel of the region lies in a box; the boxes asked for are the
    // boxes a paint of them cuts.
    const QRegion asked = PaintBoxRegion(c.region);
    EXPECT_TRUE((c.region - asked).isEmpty());
    EXPECT_EQ(Sorted(PaintBoxes(asked)), boxes);
  }
}

TEST(PaintBoxes, ARegionOfVeryManyPiecesIsOneBox) {
  // The strips of a whole block of cells whose texts changed, apart.
  QRegion strips;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) strips += QRect(c * 30, r * 20, 20, 10);
  const std::vector<QRect> boxes = PaintBoxes(strips);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], strips.boundingRect());
}

}  // namespace
