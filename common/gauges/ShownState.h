#pragma once
// What an instrument of a live strip showed at its last paint, so that a
// live update repaints only what changes: an instrument whose face changed
// in its whole rectangle, one whose values alone moved only in the
// rectangle around where its live parts (needle, column, readout) stood
// and stand now. Equal states paint equal pixels.
#include <QRect>
#include <QRegion>
#include <array>
#include <functional>
#include <vector>

#include "common/gauges/PaintHelpers.h"

namespace common::gauges {

struct ShownState {
  QRect area;
  FaceKey face;                  // what the unchanging parts show
  std::array<double, 4> live{};  // what the live parts show
  bool operator==(const ShownState&) const = default;
};

class StripRepaint {
 public:
  // The pixels whose picture differs from what the last paints showed
  // (every instrument's rectangle before its first paint), one rectangle
  // per instrument. `liveArea(i)` is where instrument i's live parts stand
  // now.
  QRegion Changed(const std::vector<ShownState>& now, const std::function<QRegion(size_t)>& liveArea) const;
  // Whether instrument `index` in `area` is to be drawn by a paint of
  // `region`.
  static bool Reaches(const QRegion& region, const QRect& area) { return region.intersects(area); }
  // Records what instrument `index` showed at this paint and where its
  // live parts stood.
  void Painted(int index, const ShownState& state, const QRegion& liveArea);

 private:
  struct Record {
    bool known = false;
    ShownState state;
    QRegion live;
  };
  std::vector<Record> shown_;
};

// The rectangle an instrument fitted into [left, right) x [top, bottom)
// may paint, with a pixel to spare around it for antialiased edges.
QRect InstrumentArea(int left, int top, int right, int bottom);

}  // namespace common::gauges
