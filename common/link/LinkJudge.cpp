/*
 * Turns frames, sent requests and timer ticks into an alive flag, a countdown and timer orders
 * added to the caller's LinkActions. The countdown is a reference to the program's own number, so
 * a change on either side is seen by both.
 */
#include "common/link/LinkJudge.h"

#include <algorithm>

namespace common::link {

// With the default 2000 ms, a 500 ms period keeps 2000 and a 1000 ms period gives 3000.
int LinkJudge::SilenceMs(int pollPeriodMs) const { return std::max(rules_.silenceMs, 3 * pollPeriodMs); }

void LinkJudge::FrameArrived(LinkActions& a, int pollPeriodMs) {
  alive_ = true;
  countdown_ = rules_.requestsPerFrame;
  a.Set(rules_.timer, SilenceMs(pollPeriodMs));
}

bool LinkJudge::CountDown() {
  // A countdown already at 0 drops to -1 and is put back to 0, so further requests report it run
  // out again.
  if (--countdown_ > 0) return false;
  countdown_ = 0;
  return true;
}

bool LinkJudge::RequestSent(LinkActions& a) {
  if (!CountDown()) return false;
  Lose(a);
  return true;
}

bool LinkJudge::RequestWithoutAnswer(LinkActions& a, int pollPeriodMs) {
  if (alive_) a.Set(rules_.timer, SilenceMs(pollPeriodMs));
  return CountDown();
}

bool LinkJudge::TimerFired(LinkActions& a) {
  // Read before Lose clears it, so a late tick on a lost link returns false.
  const bool wasAlive = alive_;
  Lose(a);
  return wasAlive;
}

void LinkJudge::Resume(int countdown, LinkActions& a, int pollPeriodMs) {
  countdown_ = countdown;
  if (alive_)
    a.Set(rules_.timer, SilenceMs(pollPeriodMs));
  else
    a.Kill(rules_.timer);
}

void LinkJudge::StoodStill(LinkActions& a, int pollPeriodMs) {
  if (alive_) a.Set(rules_.timer, SilenceMs(pollPeriodMs));
}

void LinkJudge::Lose(LinkActions& a) {
  alive_ = false;
  a.Kill(rules_.timer);
}

}  // namespace common::link
