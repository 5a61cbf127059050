/*
 * Stamps each byte, as it is sent, with the moment it is in at the far end, so receiving only
 * takes those whose moment has come. Towards the PC they then gather in `held_` until a full burst
 * or the latency timer releases them. NextChange tells when a receive next has something to give.
 */
#include "tools/emulink/PacedWire.h"

#include <algorithm>

namespace emulink {

// Half the rate is added before dividing, so the byte time is rounded, not cut off.
PacedWire::PacedWire(int baudRate, int latencyMs)
    : byteTime_((std::chrono::nanoseconds(std::chrono::seconds(kBitsPerByte)) + Time(baudRate / 2)) /
                std::max(1, baudRate)),
      ecuByteTime_(byteTime_),
      latency_(std::chrono::milliseconds(std::max(0, latencyMs))) {}

void PacedWire::Append(std::deque<OnLine>& line, std::optional<Time>& lastIn, const QByteArray& bytes, Time now,
                       Time byteTime, Time spacing) {
  for (char b : bytes) {
    // A byte takes `byteTime` on a quiet line, or follows the last by `spacing`: three sent at 0
    // with 1 ms for both are in at 1, 2 and 3 ms.
    lastIn = lastIn ? std::max(now + byteTime, *lastIn + spacing) : now + byteTime;
    line.push_back({b, *lastIn});
  }
}

void PacedWire::PcSends(const QByteArray& bytes, Time now) {
  Append(toEcu_, lastToEcu_, bytes, now, byteTime_, byteTime_);
}

QByteArray PacedWire::EcuReceives(Time now) {
  QByteArray in;
  while (!toEcu_.empty() && toEcu_.front().in <= now) {
    in += toEcu_.front().byte;
    toEcu_.pop_front();
  }
  return in;
}

void PacedWire::EcuSends(const QByteArray& bytes, Time now) {
  Append(toPc_, lastToPc_, bytes, now, byteTime_, ecuByteTime_);
}

QByteArray PacedWire::PcReceives(Time now) {
  QByteArray handed;
  for (;;) {
    const std::optional<Time> flushAt =
        held_.isEmpty() ? std::nullopt : std::optional<Time>(firstHeld_ + latency_);
    const bool byteIn = !toPc_.empty() && toPc_.front().in <= now;
    const bool timerOut = flushAt && *flushAt <= now;
    if (!byteIn && !timerOut) break;
    // A byte that is in by the moment the timer runs out goes with the burst.
    if (byteIn && (!timerOut || toPc_.front().in <= *flushAt)) {
      if (held_.isEmpty()) firstHeld_ = toPc_.front().in;
      held_ += toPc_.front().byte;
      toPc_.pop_front();
      if (held_.size() < kAdapterBurst) continue;
    }
    // A full burst or a run-out timer gets here; the loop goes on, so a late call catches up on
    // several hand-overs.
    handed += held_;
    held_.clear();
  }
  return handed;
}

std::optional<PacedWire::Time> PacedWire::NextHandOver() const {
  if (held_.isEmpty() && toPc_.empty()) return std::nullopt;
  const Time first = held_.isEmpty() ? toPc_.front().in : firstHeld_;
  const Time flushAt = first + latency_;
  // PcReceives never leaves a full burst held, so this is at least 1 and the index below stays
  // valid.
  const auto needed = static_cast<std::size_t>(kAdapterBurst - held_.size());
  if (toPc_.size() >= needed && toPc_[needed - 1].in <= flushAt) return toPc_[needed - 1].in;
  return flushAt;
}

std::optional<PacedWire::Time> PacedWire::NextChange() const {
  std::optional<Time> next = NextHandOver();
  if (!toEcu_.empty()) next = next ? std::min(*next, toEcu_.front().in) : toEcu_.front().in;
  return next;
}

void PacedWire::Clear() {
  toEcu_.clear();
  toPc_.clear();
  held_.clear();
}

}  // namespace emulink
