#include "common/gauges/ShownState.h"

namespace common::gauges {

QRegion StripRepaint::Changed(const std::vector<ShownState>& now,
                              const std::function<QRegion(size_t)>& liveArea) const {
  QRegion region;
  for (size_t i = 0; i < now.size(); ++i) {
    const Record* was = i < shown_.size() && shown_[i].known ? &shown_[i] : nullptr;
    if (was && was->state == now[i]) continue;
    if (was && was->state.area == now[i].area && was->state.face == now[i].face) {
      // The face stays: only the live parts move, repainted as one
      // rectangle (a paint whose clip has many parts draws each pixel the
      // slow way).
      region += (was->live + liveArea(i)).boundingRect();
      continue;
    }
    region += now[i].area;
    if (was) region += was->state.area;
  }
  return region;
}

void StripRepaint::Painted(int index, const ShownState& state, const QRegion& liveArea) {
  if (index < 0) return;
  const size_t i = static_cast<size_t>(index);
  if (shown_.size() <= i) shown_.resize(i + 1);
  shown_[i] = {true, state, liveArea};
}

QRect InstrumentArea(int left, int top, int right, int bottom) {
  return QRect(QPoint(left - 1, top - 1), QPoint(right, bottom));
}

}  // namespace common::gauges
