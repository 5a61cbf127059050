#include "common/link/LineGate.h"

#include <utility>

namespace common::link {

void LineGate::Sent(LinkActions& a, const wire::Exchange& exchange, int baud, bool atTick) {
  busy_ = true;
  heard_ = false;
  waiting_ = false;
  baud_ = baud;
  firstByteMs_ = wire::FirstReplyByteMs(exchange, baud);
  replyBytes_ = exchange.replyBytes;
  heardBytes_ = 0;
  lastHeardMs_ = -1;
  elapsedMs_ = 0;
  betweenTicks_ = !atTick;
  a.Set(timer_, firstByteMs_);
}

void LineGate::Heard(LinkActions& a, int count, long long atMs) {
  if (!busy_ || count <= 0) return;
  if (heard_ && atMs >= 0 && lastHeardMs_ >= 0 && heardBytes_ < replyBytes_)
    wire::PartsHeardApart(static_cast<int>(atMs - lastHeardMs_));
  heard_ = true;
  heardBytes_ += count;
  lastHeardMs_ = atMs;
  a.Set(timer_, heardBytes_ < replyBytes_ ? wire::RestOfAnswerGapMs(baud_) : wire::ByteGapMs(baud_));
}

bool LineGate::AnswerCame(LinkActions& a) {
  if (!busy_) return false;
  Free(a);
  return TakeWaiting();
}

void LineGate::Ticked(LinkActions& a, int sinceTickMs) {
  // Once bytes came, only the gap after them (the timer) ends the answer.
  if (!busy_ || heard_) return;
  if (!std::exchange(betweenTicks_, false)) elapsedMs_ += sinceTickMs;
  if (elapsedMs_ >= firstByteMs_) Free(a);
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
