/*
 * Follows one request at a time: Sent marks the line busy and starts the timer for the first byte,
 * Heard restarts it for the gap after each part, and a valid answer, the timer or a tick frees the
 * line. A request turned away by MayRequest is handed on once, by the true result of AnswerCame or
 * TimerFired.
 */
#include "common/link/LineGate.h"

#include <algorithm>
#include <utility>

namespace common::link {

int LineGate::AnswerEndMs(const wire::Exchange& exchange, int baud) {
  return wire::WholeReplyMs(exchange, baud, wire::kMostHoldMs) + wire::RestOfAnswerGapMs(baud);
}

void LineGate::Sent(LinkActions& a, const wire::Exchange& exchange, int baud, int holdMs, bool atTick,
                    long long atMs) {
  busy_ = true;
  holdMs_ = holdMs;
  sentAtMs_ = atMs;
  endMs_ = AnswerEndMs(exchange, baud);
  heard_ = false;
  waiting_ = false;
  baud_ = baud;
  firstByteMs_ = wire::FirstReplyByteMs(exchange, baud, holdMs_);
  replyBytes_ = exchange.replyBytes;
  heardBytes_ = 0;
  lastHeardMs_ = -1;
  elapsedMs_ = 0;
  betweenTicks_ = !atTick;
  a.Set(timer_, firstByteMs_);
}

int LineGate::Heard(LinkActions& a, int count, long long atMs, int holdMs) {
  if (!busy_ || count <= 0) return 0;
  holdMs_ = std::max(holdMs_, holdMs);
  int shown = 0;
  // Only a gap inside an unfinished answer, between two known times, says something about the
  // adapter's hold.
  if (heard_ && atMs >= 0 && lastHeardMs_ >= 0 && heardBytes_ < replyBytes_) {
    const int hold = wire::HoldAfterGap(holdMs_, static_cast<int>(atMs - lastHeardMs_));
    if (hold > holdMs_) shown = holdMs_ = hold;
  }
  heard_ = true;
  heardBytes_ += count;
  lastHeardMs_ = atMs;
  int gapMs = heardBytes_ < replyBytes_ ? wire::RestOfAnswerGapMs(baud_) : wire::ByteGapMs(baud_, holdMs_);
  // The gap is cut at the latest end: sent at 1000 with endMs_ 300, bytes at 1290 leave 10 ms of a
  // 40 ms gap.
  if (sentAtMs_ >= 0 && atMs >= 0)
    gapMs = static_cast<int>(std::clamp<long long>(sentAtMs_ + endMs_ - atMs, 0, gapMs));
  a.Set(timer_, gapMs);
  return shown;
}

bool LineGate::AnswerCame(LinkActions& a) {
  if (!busy_) return false;
  Free(a);
  return TakeWaiting();
}

void LineGate::Ticked(LinkActions& a, int sinceTickMs) {
  // Once bytes came, only the gap after them (the timer) ends the answer.
  if (!busy_ || heard_) return;
  // After a request between ticks the first tick adds nothing: with ticks of 100 and firstByteMs_
  // 150, the third one frees the line.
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
