#include "common/link/LineGate.h"

#include <utility>

namespace common::link {

void LineGate::Sent(LinkActions& a, const wire::Exchange& exchange, int baud, bool atTick) {
  busy_ = true;
  heard_ = false;
  waiting_ = false;
  firstByteMs_ = wire::FirstReplyByteMs(exchange, baud);
  wholeMs_ = wire::WholeReplyMs(exchange, baud);
  elapsedMs_ = 0;
  betweenTicks_ = !atTick;
  timerToFirstByte_ = true;
  a.Set(timer_, firstByteMs_);
}

bool LineGate::AnswerWhole(LinkActions& a) {
  if (!busy_) return false;
  Free(a);
  return TakeWaiting();
}

void LineGate::Ticked(LinkActions& a, int sinceTickMs) {
  if (!busy_) return;
  if (!std::exchange(betweenTicks_, false)) elapsedMs_ += sinceTickMs;
  if (elapsedMs_ >= wholeMs_ || (elapsedMs_ >= firstByteMs_ && !heard_)) Free(a);
}

bool LineGate::MayRequest() {
  if (!busy_) {
    waiting_ = false;
    return true;
  }
  waiting_ = true;
  return false;
}

bool LineGate::TimerFired(LinkActions& a) {
  a.Kill(timer_);
  if (!busy_) return false;
  if (timerToFirstByte_ && heard_) {
    // The answer has begun: it may take until its whole has come.
    timerToFirstByte_ = false;
    a.Set(timer_, wholeMs_ - firstByteMs_);
    return false;
  }
  Free(a);
  return TakeWaiting();
}

void LineGate::Clear(LinkActions& a) {
  Free(a);
  waiting_ = false;
}

void LineGate::Free(LinkActions& a) {
  busy_ = false;
  heard_ = false;
  a.Kill(timer_);
}

bool LineGate::TakeWaiting() {
  const bool was = waiting_;
  waiting_ = false;
  return was;
}

}  // namespace common::link
