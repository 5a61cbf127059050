/*
 * Keeps each running timer's next due moment and measures how far the clock has run past the
 * earliest.
 */
#include "common/link/DueTimes.h"

#include <algorithm>

namespace common::link {

void DueTimes::Started(int id, int periodMs, long long nowMs) { due_[id] = {nowMs + periodMs, periodMs}; }

void DueTimes::Fired(int id, long long nowMs) {
  const auto d = due_.find(id);
  if (d == due_.end()) return;
  d->second.atMs += d->second.periodMs;
  if (d->second.atMs <= nowMs) d->second.atMs = nowMs + d->second.periodMs;
}

long long DueTimes::StoodMs(long long nowMs) {
  if (due_.empty()) return 0;
  long long due = due_.begin()->second.atMs;
  for (const auto& [id, d] : due_) due = std::min(due, d.atMs);
  // With a timer due at 500 and a stand-still told up to 900, a call at 1000 tells 100, not 500.
  due = std::max(due, stoodUntilMs_);
  if (nowMs - due <= kLateMs) return 0;
  stoodUntilMs_ = nowMs;
  return nowMs - due;
}

}  // namespace common::link
