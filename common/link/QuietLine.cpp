/*
 * Waits for a pause on the line: each Heard restarts the timer, and its tick ends the wait and
 * purges the input.
 */
#include "common/link/QuietLine.h"

namespace common::link {

void QuietLine::Wait(LinkActions& a, int quietMs) {
  waiting_ = true;
  quietMs_ = quietMs;
  a.Set(timer_, quietMs_);
}

void QuietLine::Heard(LinkActions& a) {
  if (waiting_) a.Set(timer_, quietMs_);
}

bool QuietLine::Quiet(int id, LinkActions& a) {
  // A tick arriving after the wait has ended purges nothing.
  if (!waiting_ || id != timer_) return false;
  waiting_ = false;
  a.Kill(timer_);
  a.Purge();
  return true;
}

}  // namespace common::link
