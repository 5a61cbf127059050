#pragma once
// A link engine that polls the ECU from a window timer, as both programs'
// engines do: timer 0 ticks the poll, the port scan moves on the program's
// port index, and the link's judge (LinkJudge, on timer 1) decides from the
// valid frames alone, whatever the port is doing, when the ECU has gone.
// A tick's request goes out only on a free line (LineGate, on timer 2):
// at once, or the moment the answer to the request before has come or can
// no longer come.
//
// `State` is the program's link data with the members PortIndex (port
// number - 1), PortFixed (the user fixed the port), BaudRate,
// MonitorInterval (the live period in 10 ms units) and PollCountdown.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/link/LineGate.h"
#include "common/link/LinkHost.h"
#include "common/link/LinkJudge.h"
#include "common/link/Wire.h"

namespace common::link {

template <class State>
class PolledLink : public LinkMachine {
 public:
  using Actions = LinkActions;

  static constexpr int kPollTimer = 0;
  static constexpr int kWatchdogTimer = 1;
  static constexpr int kLineTimer = 2;
  // The poll tick after a dialog gave the port back.
  static constexpr int kResumePeriodMs = 50;
  // The longest time without a valid frame at the usual poll periods.
  static constexpr int kSilenceMs = 2000;

  // `requestsPerFrame`: the requests a valid frame allows before the link
  // counts as lost.
  PolledLink(State& state, int requestsPerFrame)
      : state_(state),
        judge_(LinkJudgeRules{kWatchdogTimer, kSilenceMs, requestsPerFrame}, state.PollCountdown) {}
  PolledLink(const PolledLink&) = delete;
  PolledLink& operator=(const PolledLink&) = delete;

  int PollTimer() const override { return kPollTimer; }
  int WatchdogTimer() const { return kWatchdogTimer; }
  int& ScanIndex() override { return state_.PortIndex; }
  bool ScanFixed() const override { return state_.PortFixed != 0; }
  int ScanBaudRate() const override { return state_.BaudRate; }

  // An event with the port as it is then: the line's waits count its
  // hold, and learn the adapter's hold from when bytes come; then the
  // engine's OnTimer or OnBytes.
  const Actions& OnTimerAt(int id, bool portOpen, const PortNow& port) override {
    port_ = port;
    const Actions& a = OnTimer(id, portOpen);
    port_.atMs = -1;
    return a;
  }
  const Actions& OnBytesAt(const std::uint8_t* data, std::size_t count, const PortNow& port) override {
    port_ = port;
    const Actions& a = OnBytes(data, count);
    port_.atMs = -1;
    return a;
  }

  // The bytes of one receive event: the line hears them, then the engine
  // takes them one by one (TakeByte).
  const Actions& OnBytes(const std::uint8_t* data, std::size_t count) final {
    Actions& a = NewActions();
    Heard(a, count);
    for (std::size_t i = 0; i < count; ++i) TakeByte(data[i], a);
    return a;
  }

  // The program stood still: the judge measures an alive link's silence
  // from now.
  const Actions& StoodStill(const PortNow& port) override {
    port_ = port;
    Actions& a = NewActions();
    judge_.StoodStill(a, LivePeriodMs());
    port_.atMs = -1;
    return a;
  }

  // The port goes to a dialog: the poll stops, the judge waits, nothing
  // waits for the line and the port closes.
  const Actions& ClosePort() override {
    Actions& a = NewActions();
    a.Kill(kPollTimer);
    judge_.Pause(a);
    LineClosed(a);
    a.closePort = true;
    return a;
  }

  // The poll tick's work (the host has scanned), then PollCountdown :=
  // countdown and the tick running at 50 ms whatever the tick did: without
  // a port that opens, or without an ECU, nothing in it starts the poll
  // timer again, and the link must go on scanning and polling. A link that
  // was alive before the dialog must show a valid frame within the judge's
  // silence, whether or not its port opened again. The countdown covers at
  // least the ticks until the answer to the tick's request is due: behind
  // an adapter that holds bytes long, a few ticks pass before a sound ECU's
  // first frame can come.
  const Actions& ResumeAfterDialog(int countdown, bool portOpen, const PortNow& port = {}) override {
    port_ = port;
    OnTimer(kPollTimer, portOpen);
    Actions& a = CurrentActions();
    judge_.Resume(std::max(countdown, TicksUntilTheAnswerIsDue()), a, LivePeriodMs());
    a.Set(kPollTimer, kResumePeriodMs);
    return a;
  }

 protected:
  // A request that expects an answer has gone out: the poll timer stops
  // (the caller starts it again) and the countdown of requests without a
  // valid frame goes down. True when it has run out (it stays at 0 then):
  // the judge holds the link lost.
  bool RequestSent(Actions& a) {
    a.Kill(kPollTimer);
    return judge_.RequestSent(a);
  }
  // A request the ECU does not answer has gone out on the open port: the
  // poll timer stops and the countdown goes down as for any request, but
  // only the judge's silence can lose the link, measured from now. True
  // when the countdown has run out.
  bool UnansweredRequestSent(Actions& a) {
    a.Kill(kPollTimer);
    return judge_.RequestWithoutAnswer(a, LivePeriodMs());
  }
  // A valid frame (what the program takes as one) came.
  void FrameArrived(Actions& a) { judge_.FrameArrived(a, LivePeriodMs()); }

  // The tick's request (counted by RequestSent or UnansweredRequestSent):
  // written now when the line is free, else the moment it is.
  void RequestWhenLineFree(Actions& a) {
    if (gate_.MayRequest()) Write(a, true);
  }
  // Every poll tick, first: the line learns the time (each tick comes at
  // least the shortest poll period after the one before).
  void PollTicked(Actions& a) { gate_.Ticked(a, std::min(kResumePeriodMs, LivePeriodMs())); }
  // The engine writes the request that waits for the line and starts the
  // assembly of its answer again; it tells what the request asks for.
  virtual wire::Exchange WriteRequest(Actions& a) = 0;
  // One received byte to the engine's frame assembly.
  virtual void TakeByte(std::uint8_t b, Actions& a) = 0;
  // A tick's request waits for the line.
  bool RequestWaiting() const { return gate_.Waiting(); }
  // `count` bytes came from the ECU.
  void Heard(Actions& a, std::size_t count) {
    if (const int shown = gate_.Heard(a, static_cast<int>(count), port_.atMs, port_.holdMs)) {
      port_.holdMs = shown;
      a.heardHoldMs = shown;
    }
  }
  // A valid answer came: the line is free.
  void AnswerCame(Actions& a) {
    if (gate_.AnswerCame(a)) Write(a, false);
  }
  // Timer 2, the line's: an answer that can no longer come, or the quiet
  // after a broken one, frees it.
  void LineTimerFired(Actions& a) {
    if (gate_.TimerFired(a)) Write(a, false);
  }
  // The port closed: no answer can come, no request waits.
  void LineClosed(Actions& a) { gate_.Clear(a); }
  // The judge's timer fired: true when that loses an alive link, which the
  // program then shows lost.
  bool SilenceLosesTheLink(Actions& a) { return judge_.TimerFired(a); }
  // The live poll period in milliseconds.
  int LivePeriodMs() const { return state_.MonitorInterval * 10; }

 private:
  void Write(Actions& a, bool atTick) {
    lastExchange_ = WriteRequest(a);
    gate_.Sent(a, lastExchange_, state_.BaudRate, port_.holdMs, atTick, port_.atMs);
  }
  // The poll ticks (each at least the shortest poll period apart) that
  // come before the whole answer to the last request is due, and one.
  int TicksUntilTheAnswerIsDue() const {
    const int tickMs = std::max(1, std::min(kResumePeriodMs, LivePeriodMs()));
    return wire::WholeReplyMs(lastExchange_, state_.BaudRate, port_.holdMs) / tickMs + 1;
  }

  State& state_;
  LinkJudge judge_;
  LineGate gate_{kLineTimer};
  wire::Exchange lastExchange_;
  // The port as the host told it with the latest event (the moment only
  // while its bytes are handled).
  PortNow port_;
};

}  // namespace common::link
