/*
 * Keeps beside each host timer when it is due and how much stand-still it is owed. Ran adds a
 * detected stand-still to every running timer; Due later spends that debt and postpones the tick
 * if some of it has yet to pass.
 */
#include "common/transfer/TransferClock.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/transfer/Transfer.h"

namespace common::transfer {

long long TransferClock::Now() const { return host_.NowMs(); }

void TransferClock::Start(int id, int ms) {
  due_.Started(id, ms, Now());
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
  // The count outlives the reset below, so a caller that compares Starts before and after, as
  // Transfer::OnTimer does, notices the stop.
  if (t.running) ++t.starts;
  t = Timer{.starts = t.starts};
  due_.Stopped(id);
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
  if (const long long stood = due_.StoodMs(Now()); stood > 0)
    for (Timer& t : timers_)
      if (t.running) t.owedMs += stood;
}

void TransferClock::Beaten() {
  if (beating_) due_.Fired(kBeatTimer, Now());
}

bool TransferClock::Due(int id) {
  const long long now = Now();
  if (!Running(id)) return false;
  Timer& t = timers_[static_cast<unsigned>(id)];
  // It was due the stand-still later than the host was told.
  const long long dueMs = due_.AtMs(id);
  // The debt is taken only once. Due at 2000 with 500 owed, a tick at 2050 restarts the timer for
  // 450 ms and does not count; a tick at 2600 would count at once.
  const long long at = dueMs + std::exchange(t.owedMs, 0);
  if (at > dueMs && at > now) {
    Start(id, static_cast<int>(std::min<long long>(at - now, std::numeric_limits<int>::max())));
    t.delayed = true;
    return false;
  }
  // The postponed shot ran on a one-off delay, so the host timer is set back to its full period.
  if (t.delayed) {
    t.delayed = false;
    Start(id, t.periodMs);
  } else {
    due_.Fired(id, now);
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
    due_.Started(kBeatTimer, kBeatMs, Now());
    host_.SetTimer(kBeatTimer, kBeatMs);
  } else {
    due_.Stopped(kBeatTimer);
    host_.KillTimer(kBeatTimer);
  }
}

}  // namespace common::transfer
