#include "common/gauges/ShownState.h"

namespace common::gauges {

QRegion StripRepaint::Changed(const std::vector<ShownState>& now) const {
  QRegion region;
  for (size_t i = 0; i < now.size(); ++i) {
    const bool same = i < shown_.size() && known_[i] && shown_[i] == now[i];
    if (same) continue;
    region += now[i].area;
    if (i < shown_.size() && known_[i]) region += shown_[i].area;
  }
  return region;
}

void StripRepaint::Painted(int index, const ShownState& state) {
  if (index < 0) return;
  const size_t i = static_cast<size_t>(index);
  if (shown_.size() <= i) {
    shown_.resize(i + 1);
    known_.resize(i + 1, false);
  }
  shown_[i] = state;
  known_[i] = true;
}

QRect InstrumentArea(int left, int top, int right, int bottom) {
  return QRect(QPoint(left - 1, top - 1), QPoint(right, bottom));
}

}  // namespace common::gauges
