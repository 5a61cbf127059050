#include "common/transfer/TransferClock.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/transfer/Transfer.h"

namespace common::transfer {

long long TransferClock::Now() const { return host_.NowMs(); }

void TransferClock::Start(int id, int ms) {
  timers_[static_cast<unsigned>(id)].dueMs = Now() + ms;
  host_.SetTimer(id, ms);
}

void TransferClock::Set(int id, int milliseconds) {
  if (!Valid(id)) return;
  Timer& t = timers_[static_cast<unsigned>(id)];
  t.running = true;
  t.delayed = false;
  t.periodMs = milliseconds;
  t.owedMs = 0;
  ++t.starts;
  Start(id, milliseconds);
  Beat(true);
}

void TransferClock::Kill(int id) {
  if (!Valid(id)) return;
  Timer& t = timers_[static_cast<unsigned>(id)];
  if (t.running) ++t.starts;
  t = Timer{.starts = t.starts};
  host_.KillTimer(id);
  if (!AnyRunning()) Beat(false);
}

void TransferClock::KillAll() {
  for (int id = 0; id < kTimers; ++id)
    if (Running(id)) Kill(id);
  Beat(false);
}

void TransferClock::Ran() {
  if (!beating_) return;
  const long long now = Now();
  // The earliest moment the program was due to run.
  long long due = beatDueMs_;
  for (const Timer& t : timers_)
    if (t.running) due = std::min(due, t.dueMs);
  due = std::max(due, owedUntilMs_);
  if (now - due > kLateMs) {
    for (Timer& t : timers_)
      if (t.running) t.owedMs += now - due;
    owedUntilMs_ = now;
  }
}

void TransferClock::Beaten() {
  if (!beating_) return;
  beatDueMs_ += kBeatMs;
  if (beatDueMs_ <= Now()) beatDueMs_ = Now() + kBeatMs;
}

bool TransferClock::Due(int id) {
  const long long now = Now();
  if (!Running(id)) return false;
  Timer& t = timers_[static_cast<unsigned>(id)];
  // It was due the stand-still later than the host was told.
  const long long at = t.dueMs + std::exchange(t.owedMs, 0);
  if (at > t.dueMs && at > now) {
    Start(id, static_cast<int>(std::min<long long>(at - now, std::numeric_limits<int>::max())));
    t.delayed = true;
    return false;
  }
  if (t.delayed) {
    t.delayed = false;
    Start(id, t.periodMs);
  } else {
    // A window timer that fires late runs its period from then on.
    t.dueMs += t.periodMs;
    if (t.dueMs <= now) t.dueMs = now + t.periodMs;
  }
  return true;
}

bool TransferClock::AnyRunning() const {
  return std::any_of(timers_.begin(), timers_.end(), [](const Timer& t) { return t.running; });
}

void TransferClock::Beat(bool on) {
  if (on == beating_) return;
  if (on && Now() < 0) return;
  beating_ = on;
  if (on) {
    beatDueMs_ = Now() + kBeatMs;
    owedUntilMs_ = Now();
    host_.SetTimer(kBeatTimer, kBeatMs);
  } else {
    host_.KillTimer(kBeatTimer);
  }
}

}  // namespace common::transfer
