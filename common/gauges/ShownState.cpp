/*
 * Works out which pixels of a live strip need repainting by comparing the states about to be shown
 * with those recorded at earlier paints. Changed reads the records that Painted writes, so an
 * instrument not yet reported as painted is asked for in full. The position in `now` must be the
 * index given to Painted, as nothing else ties an instrument to its record.
 */
#include "common/gauges/ShownState.h"

namespace common::gauges {

QRegion StripRepaint::Changed(const std::vector<ShownState>& now, const AreasRule& liveAreas) {
  if (asked_.size() < now.size()) asked_.resize(now.size());
  QRegion region;
  for (size_t i = 0; i < now.size(); ++i) {
    std::vector<QRect>& asked = asked_[i];
    asked.clear();
    const Record* was = i < shown_.size() && shown_[i].known ? &shown_[i] : nullptr;
    // An unchanged instrument adds nothing to the region, and its list in asked_ stays empty.
    if (was && was->state == now[i]) continue;
    if (was && was->state.area == now[i].area && was->state.face == now[i].face) {
      // The face stays: only the live parts that changed are repainted,
      // each as one rectangle (a paint whose clip has many parts draws each
      // pixel the slow way), or the two as one where they meet.
      const LiveAreas live = AreasOf(i, now[i], liveAreas);
      const QRect area = now[i].area;
      QRect moving, readout;
      // The old place is joined to the new one so that the moving part is also wiped from where it
      // stood.
      if (was->state.live != now[i].live) moving = (was->live.moving | live.moving) & area;
      if (was->state.readout != now[i].readout) readout = (was->live.readout | live.readout) & area;
      if (moving.intersects(readout)) {
        asked.push_back(moving | readout);
      } else {
        if (!moving.isEmpty()) asked.push_back(moving);
        if (!readout.isEmpty()) asked.push_back(readout);
      }
      for (const QRect& r : asked) region += r;
      continue;
    }
    region += now[i].area;
    // An instrument that moved or shrank must also be cleared from its former rectangle.
    if (was) region += was->state.area;
  }
  return region;
}

const std::vector<QRect>& StripRepaint::Asked(size_t index) const {
  static const std::vector<QRect> none;
  return index < asked_.size() ? asked_[index] : none;
}

LiveAreas StripRepaint::AreasOf(size_t index, const ShownState& state, const AreasRule& liveAreas) {
  if (met_.size() <= index) met_.resize(index + 1);
  Record& met = met_[index];
  // One record per instrument is enough here: a different state overwrites it.
  if (!met.known || !(met.state == state)) met = {true, state, liveAreas(index)};
  return met.live;
}

void StripRepaint::Painted(int index, const ShownState& state, const LiveAreas& areas) {
  if (index < 0) return;
  const size_t i = static_cast<size_t>(index);
  if (shown_.size() <= i) shown_.resize(i + 1);
  shown_[i] = {true, state, areas};
}

QRect InstrumentArea(int left, int top, int right, int bottom) {
  return QRect(QPoint(left - 1, top - 1), QPoint(right, bottom));
}

}  // namespace common::gauges
