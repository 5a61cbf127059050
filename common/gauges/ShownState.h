#pragma once
// What an instrument of a live strip showed at its last paint, so that a
// live update repaints only the instruments whose picture changes, each in
// its own rectangle. An instrument's state is its rectangle and the fields
// its picture depends on; equal states paint equal pixels.
#include <QRect>
#include <QRegion>
#include <QString>
#include <array>
#include <vector>

namespace common::gauges {

struct ShownState {
  QRect area;
  std::array<double, 8> numbers{};
  QString text;
  bool operator==(const ShownState&) const = default;
};

class StripRepaint {
 public:
  // The rectangles of the instruments whose state differs from what their
  // last paint showed (all of them before the first paint).
  QRegion Changed(const std::vector<ShownState>& now) const;
  // Whether instrument `index` in `area` is to be drawn by a paint of
  // `region`.
  static bool Reaches(const QRegion& region, const QRect& area) { return region.intersects(area); }
  // Records what instrument `index` showed at this paint.
  void Painted(int index, const ShownState& state);

 private:
  std::vector<ShownState> shown_;
  std::vector<bool> known_;
};

// The rectangle an instrument fitted into [left, right) x [top, bottom)
// may paint, with a pixel to spare around it for antialiased edges.
QRect InstrumentArea(int left, int top, int right, int bottom);

}  // namespace common::gauges
