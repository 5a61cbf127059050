#pragma once
// A transfer dialog's port and timers on a simulated clock, for the
// transfer machines of both programs: it plays the dialog for one machine,
// keeps every byte the PC sent, hands what the PC sends to an ECU stand-in
// (Answer: `responder` when set, else nothing answers) and brings the
// answers back `replyDelayMs` after they were sent, in receive events of
// at most `chunk` bytes. Bytes as the ECU sends them of itself arrive at
// the moments a test gives. Step and Run deliver receive events and fire
// timers in time order, as a window's timers fire: one that comes late
// fires once and then runs its period from then on. The program may stand
// still for a while (StandStill): nothing of it runs then, and what fell
// due comes all at once when it runs again, the timers' ticks ahead of
// the receive event or behind it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "common/link/Wire.h"
#include "common/transfer/Transfer.h"

namespace testsupport {

class ClockedHost : public common::transfer::TransferHost {
 public:
  struct Timer {
    long due = 0;
    int period = 0;
  };
  using Bytes = std::vector<std::uint8_t>;

  bool ecuConnected = true;  // false: what the PC sends goes nowhere
  bool openFails = false;
  // Answers what the PC sends (none: Answer's own, else nothing).
  std::function<Bytes(const std::uint8_t* bytes, std::size_t count)> responder;
  std::size_t chunk = 64;
  long replyDelayMs = 0;

  // The adapter hold the host's port reports.
  int holdMs = common::link::wire::kLeastHoldMs;

  long now = 0;
  bool portOpen = false;
  int openCalls = 0;
  int openedPort = -1;
  int openedBaud = -1;
  std::map<int, Timer> timers;
  Bytes sent;             // every byte the PC sent
  long firstSentAt = -1;  // when the PC sent its first byte
  // The bytes that had arrived and not gone to the machine when the PC
  // sent its first byte.
  std::size_t heldAtFirstSend = 0;
  // Timer ticks that came later than due (the program stood still).
  int lateTicks = 0;

  bool OpenPort(int portNumber, int baudRate) override {
    ++openCalls;
    openedPort = portNumber;
    openedBaud = baudRate;
    if (openFails) return false;
    portOpen = true;
    return true;
  }
  void ClosePort() override { portOpen = false; }
  void Send(const std::uint8_t* bytes, std::size_t count) override {
    if (sent.empty() && count > 0) {
      firstSentAt = now;
      heldAtFirstSend = static_cast<std::size_t>(std::distance(toPc_.begin(), toPc_.upper_bound(now)));
    }
    sent.insert(sent.end(), bytes, bytes + count);
    if (!portOpen || !ecuConnected) return;
    InjectAt(now + replyDelayMs, responder ? responder(bytes, count) : Answer(bytes, count));
  }
  // Drops what has arrived and not yet gone to the machine.
  void Purge() override { toPc_.erase(toPc_.begin(), toPc_.upper_bound(now)); }
  void SetTimer(int id, int milliseconds) override { timers[id] = {now + milliseconds, milliseconds}; }
  void KillTimer(int id) override { timers.erase(id); }
  long long NowMs() const override { return now; }
  int AdapterHoldMs() const override { return holdMs; }
  // What has arrived by now and no receive event has brought.
  void TakeWaiting(Bytes& bytes) override {
    if (!portOpen) return;
    const auto end = toPc_.upper_bound(now);
    for (auto it = toPc_.begin(); it != end; ++it) bytes.push_back(it->second);
    toPc_.erase(toPc_.begin(), end);
  }

  // The program stands still from `from` for `ms`: what falls due then
  // comes when it runs again, the timers first unless `bytesFirst`.
  void StandStill(long from, long ms, bool bytesFirst = false) {
    stillFrom_ = from;
    stillUntil_ = from + ms;
    bytesFirstAfterStill_ = bytesFirst;
  }

  // Bytes as the ECU sends them, arriving now, or `at` (after those
  // already due then).
  void Inject(const Bytes& bytes) { InjectAt(now, bytes); }
  void InjectAt(long at, const Bytes& bytes) {
    for (std::uint8_t b : bytes) toPc_.insert({at, b});
  }
  // A byte `b` every `everyMs` from `from` up to `until`.
  void InjectEvery(long from, long until, long everyMs, std::uint8_t b) {
    for (long at = from; at <= until; at += everyMs) toPc_.insert({at, b});
  }

  // Bytes that arrive the moment timer `id` next fires, their receive
  // event behind its tick (as a busy GUI thread may handle them).
  void AtTick(int id, const Bytes& bytes) {
    tickTimer_ = id;
    tickBytes_ = bytes;
  }
  bool TickBytesArrived() const { return tickTimer_ < 0; }

  // Begins the machine, then delivers received bytes and fires timers in
  // time order until it finishes, nothing is pending, or `untilMs` is
  // reached.
  void Run(common::transfer::Transfer& pc, long untilMs = 600000) {
    pc.Begin();
    Continue(pc, untilMs);
  }
  void Continue(common::transfer::Transfer& pc, long untilMs = 600000) {
    while (!pc.Finished() && Step(pc, untilMs)) {
    }
  }
  // One event: a receive event or a timer tick, whichever is due first,
  // and the ticks of the transfer's beat before it (the clock that tells
  // the transfer it runs, common/transfer/TransferClock.h). False when
  // none is due by `untilMs`.
  bool Step(common::transfer::Transfer& pc, long untilMs) {
    int event;
    while ((event = StepOne(pc, untilMs)) == common::transfer::TransferClock::kBeatTimer) {
    }
    return event != kNone;
  }

 private:
  // What StepOne did besides firing a timer.
  static constexpr int kReceived = -2;
  static constexpr int kNone = -1;
  // One event: kReceived, the id of the timer that fired, or kNone when none
  // is due by `untilMs`.
  int StepOne(common::transfer::Transfer& pc, long untilMs) {
    const Timer* first = nullptr;
    int firstId = -1;
    for (auto& [id, t] : timers)
      if (!first || t.due < first->due) first = &t, firstId = id;
    bool rxFirst = !toPc_.empty() && (!first || toPc_.begin()->first <= first->due);
    const long next = rxFirst ? toPc_.begin()->first : first ? first->due : untilMs + 1;
    if (next >= stillFrom_ && next < stillUntil_ && stillUntil_ <= untilMs) {
      // The program runs again: what fell due meanwhile comes at once.
      now = stillUntil_;
      const bool timerDue = first && first->due <= now;
      const bool bytesDue = !toPc_.empty() && toPc_.begin()->first <= now;
      rxFirst = bytesDue && (!timerDue || bytesFirstAfterStill_);
    }
    if (rxFirst) {
      if (toPc_.begin()->first > untilMs) return kNone;
      now = std::max(now, toPc_.begin()->first);
      Bytes event;
      while (!toPc_.empty() && toPc_.begin()->first <= now && event.size() < chunk) {
        event.push_back(toPc_.begin()->second);
        toPc_.erase(toPc_.begin());
      }
      pc.OnBytes(event.data(), event.size());
      return kReceived;
    }
    if (!first || std::max(now, first->due) > untilMs) return kNone;
    if (first->due < now) ++lateTicks;
    now = std::max(now, first->due);
    Timer& fired = timers[firstId];
    fired.due += fired.period;
    if (fired.due <= now) fired.due = now + fired.period;
    if (firstId == tickTimer_) {
      InjectAt(now, tickBytes_);
      tickTimer_ = -1;
    }
    pc.OnTimer(firstId);
    return firstId;
  }

 protected:
  // The ECU stand-in's answer to what the PC sent, without a responder.
  virtual Bytes Answer(const std::uint8_t*, std::size_t) { return {}; }

 private:
  std::multimap<long, std::uint8_t> toPc_;  // due -> byte
  long stillFrom_ = -1;
  long stillUntil_ = -1;
  bool bytesFirstAfterStill_ = false;
  int tickTimer_ = -1;
  Bytes tickBytes_;
};

}  // namespace testsupport
