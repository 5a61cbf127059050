#pragma once
// A serial line on a simulated clock for the transfer machines: it plays
// the dialog (port, timers) for one machine and carries its bytes to an
// ECU stand-in and the answers back, in receive events of `chunk` bytes,
// `replyDelayMs` after they were sent.
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "tools/ecu9emu/EcuPageStore.h"
#include "v9/core/Transfer.h"
#include "v9/core/TransferFrames.h"

namespace v9 {

class SimulatedLine : public TransferHost {
 public:
  struct Timer {
    long due = 0;
    int period = 0;
  };

  ecu9emu::EcuPageStore ecu;
  bool ecuConnected = true;  // false: what the PC sends goes nowhere
  bool openFails = false;
  // Answers what the PC sends in place of the page store when set.
  std::function<std::vector<std::uint8_t>(const std::uint8_t* bytes, std::size_t count)> responder;
  std::size_t chunk = 64;
  long replyDelayMs = 0;

  long now = 0;
  bool portOpen = false;
  int openCalls = 0;
  int openedPort = -1;
  int openedBaud = -1;
  std::map<int, Timer> timers;
  std::vector<std::uint8_t> sent;  // every byte the PC sent
  long firstSentAt = -1;           // when the PC sent its first byte
  // The bytes that had arrived and not gone to the machine when the PC
  // sent its first byte.
  std::size_t heldAtFirstSend = 0;
  // The first timer set after the port opened: a transfer's wait for a
  // quiet line (-1: none yet).
  int quietTimer = -1;

  bool OpenPort(int portNumber, int baudRate) override {
    ++openCalls;
    openedPort = portNumber;
    openedBaud = baudRate;
    if (openFails) return false;
    portOpen = true;
    justOpened_ = true;
    return true;
  }
  void ClosePort() override { portOpen = false; }
  void Send(const std::uint8_t* bytes, std::size_t count) override {
    if (sent.empty() && count > 0) {
      firstSentAt = now;
      heldAtFirstSend = static_cast<std::size_t>(
          std::count_if(toPc_.begin(), toPc_.end(), [this](const Pending& p) { return p.at <= now; }));
    }
    sent.insert(sent.end(), bytes, bytes + count);
    if (!portOpen || !ecuConnected) return;
    const std::vector<std::uint8_t> answer = responder ? responder(bytes, count) : ecu.OnBytes(bytes, count);
    for (std::uint8_t b : answer) toPc_.push_back({now + replyDelayMs, b});
  }
  // Drops what has arrived and not yet gone to the machine.
  void Purge() override {
    while (!toPc_.empty() && toPc_.front().at <= now) toPc_.pop_front();
  }
  void SetTimer(int id, int milliseconds) override {
    if (std::exchange(justOpened_, false)) quietTimer = id;
    timers[id] = {now + milliseconds, milliseconds};
  }
  void KillTimer(int id) override { timers.erase(id); }

  // Bytes as the ECU would send them, arriving at the current time.
  void Inject(const std::vector<std::uint8_t>& bytes) { InjectAt(now, bytes); }
  // ... or arriving `at` (after what is already on its way).
  void InjectAt(long at, const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t b : bytes) toPc_.push_back({at, b});
  }

  // Bytes that arrive the moment timer `id` next fires, their receive
  // event behind its tick (as a busy GUI thread may handle them).
  void AtTick(int id, const std::vector<std::uint8_t>& bytes) {
    tickTimer_ = id;
    tickBytes_ = bytes;
  }
  bool TickBytesArrived() const { return tickTimer_ < 0; }

  // The PC's frames so far (it always sends whole frames).
  std::vector<Frame> SentFrames() const {
    std::vector<Frame> frames;
    for (std::size_t i = 0; i + kFrameSize <= sent.size(); i += kFrameSize) {
      Frame f{};
      std::copy(sent.begin() + i, sent.begin() + i + kFrameSize, f.begin());
      frames.push_back(f);
    }
    return frames;
  }
  int CountSent(std::uint8_t command, std::uint8_t trailer) const {
    int n = 0;
    for (const Frame& f : SentFrames()) n += f[1] == command && f[63] == trailer;
    return n;
  }

  // Begins the machine, then delivers received bytes and fires timers in
  // time order until it finishes, nothing is pending, or `untilMs` is
  // reached.
  template <class Machine>
  void Run(Machine& pc, long untilMs = 600000) {
    pc.Begin();
    Continue(pc, untilMs);
  }
  template <class Machine>
  void Continue(Machine& pc, long untilMs = 600000) {
    while (!pc.Finished() && Step(pc, untilMs)) {
    }
  }
  // One event: a receive event or a timer tick. False when none is due.
  template <class Machine>
  bool Step(Machine& pc, long untilMs) {
    const Timer* first = nullptr;
    int firstId = -1;
    for (auto& [id, t] : timers)
      if (!first || t.due < first->due) first = &t, firstId = id;
    const bool rxFirst = !toPc_.empty() && (!first || toPc_.front().at <= first->due);
    if (rxFirst) {
      if (toPc_.front().at > untilMs) return false;
      now = std::max(now, toPc_.front().at);
      std::vector<std::uint8_t> event;
      while (!toPc_.empty() && toPc_.front().at <= now && event.size() < chunk) {
        event.push_back(toPc_.front().b);
        toPc_.pop_front();
      }
      pc.OnBytes(event.data(), event.size());
      return true;
    }
    if (!first || first->due > untilMs) return false;
    now = first->due;
    timers[firstId].due += first->period;
    if (firstId == tickTimer_) {
      InjectAt(now, tickBytes_);
      tickTimer_ = -1;
    }
    pc.OnTimer(firstId);
    return true;
  }

 private:
  struct Pending {
    long at;
    std::uint8_t b;
  };
  std::deque<Pending> toPc_;
  bool justOpened_ = false;
  int tickTimer_ = -1;
  std::vector<std::uint8_t> tickBytes_;
};

}  // namespace v9
