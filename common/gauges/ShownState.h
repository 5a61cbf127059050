#pragma once
// What an instrument of a live strip showed at its last paint, so that a
// live update repaints only what changes: an instrument whose face changed
// in its whole rectangle, one whose values alone moved only around where
// its moving part (needle, column top, marker, code line) stood and stands
// now, and around its readout when the readout's text changed. Equal
// states paint equal pixels.
#include <QRect>
#include <QRegion>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "common/gauges/PaintHelpers.h"

namespace common::gauges {

struct ShownState {
  QRect area;
  FaceKey face;                  // what the unchanging parts show
  std::array<double, 4> live{};  // what the moving part shows
  QString readout;               // the readout's text
  bool operator==(const ShownState&) const = default;
};

// Where the live parts of an instrument in a state stand: the pixels its
// moving part may differ in from the same instrument with the same face in
// another state, and the band of its readout.
struct LiveAreas {
  QRect moving, readout;
};

class StripRepaint {
 public:
  using AreasRule = std::function<LiveAreas(size_t)>;
  // The pixels whose picture differs from what the last paints showed
  // (every instrument's rectangle before its first paint). `liveAreas(i)`
  // is where instrument i's live parts stand now. Notes for each
  // instrument the rectangles it asks for (Asked).
  QRegion Changed(const std::vector<ShownState>& now, const AreasRule& liveAreas);
  // The rectangles, clear of each other, the last Changed asked to repaint
  // instrument `index` in; none when it asked for its whole rectangle or
  // for nothing.
  const std::vector<QRect>& Asked(size_t index) const;
  // Where the live parts of instrument `index` stand in `state`; worked
  // out by `liveAreas` only for a state not met just before.
  LiveAreas AreasOf(size_t index, const ShownState& state, const AreasRule& liveAreas);
  // Records what instrument `index` showed at this paint and where its
  // live parts stood.
  void Painted(int index, const ShownState& state, const LiveAreas& areas);

 private:
  struct Record {
    bool known = false;
    ShownState state;
    LiveAreas live;
  };
  std::vector<Record> shown_;  // at the last paints
  std::vector<Record> met_;    // the states last met, with their areas
  std::vector<std::vector<QRect>> asked_;
};

// The rectangle an instrument fitted into [left, right) x [top, bottom)
// may paint, with a pixel to spare around it for antialiased edges.
QRect InstrumentArea(int left, int top, int right, int bottom);

}  // namespace common::gauges
