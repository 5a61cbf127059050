#pragma once
// A link engine that polls the ECU from a window timer, as both programs'
// engines do: timer 0 ticks the poll, timer 1 notices a silent link, the
// port scan moves on the program's port index, and a countdown of requests
// without a reply tells when the ECU has gone.
//
// `State` is the program's link data with the members PortIndex (port
// number - 1), PortFixed (the user fixed the port), BaudRate,
// MonitorInterval (the live period in 10 ms units) and PollCountdown.
#include "common/link/LinkHost.h"

namespace common::link {

template <class State>
class PolledLink : public LinkMachine {
 public:
  using Actions = LinkActions;

  static constexpr int kPollTimer = 0;
  static constexpr int kWatchdogTimer = 1;
  // The poll tick after a dialog gave the port back.
  static constexpr int kResumePeriodMs = 50;

  explicit PolledLink(State& state) : state_(state) {}
  PolledLink(const PolledLink&) = delete;
  PolledLink& operator=(const PolledLink&) = delete;

  int PollTimer() const override { return kPollTimer; }
  int WatchdogTimer() const { return kWatchdogTimer; }
  int& ScanIndex() override { return state_.PortIndex; }
  bool ScanFixed() const override { return state_.PortFixed != 0; }
  int ScanBaudRate() const override { return state_.BaudRate; }

  // The port goes to a dialog: the poll and watchdog timers stop and the
  // port closes.
  const Actions& ClosePort() override {
    Actions& a = NewActions();
    a.Kill(kPollTimer);
    a.Kill(kWatchdogTimer);
    a.closePort = true;
    return a;
  }

  // The poll tick's work (the host has scanned), then PollCountdown :=
  // countdown and the tick running at 50 ms whatever the tick did: without
  // a port that opens, or without an ECU, nothing in it starts the poll
  // timer again, and the link must go on scanning and polling.
  const Actions& ResumeAfterDialog(int countdown, bool portOpen) override {
    OnTimer(kPollTimer, portOpen);
    Actions& a = CurrentActions();
    state_.PollCountdown = countdown;
    a.Set(kPollTimer, kResumePeriodMs);
    return a;
  }

 protected:
  // A request has gone out: the poll and watchdog timers stop (the caller
  // starts the poll again) and the countdown of requests without a reply
  // goes down. True when it has run out; it stays at 0 then.
  bool RequestSent(Actions& a) {
    a.Kill(kPollTimer);
    a.Kill(kWatchdogTimer);
    if (--state_.PollCountdown > 0) return false;
    state_.PollCountdown = 0;
    return true;
  }
  // The live poll period in milliseconds.
  int LivePeriodMs() const { return state_.MonitorInterval * 10; }

 private:
  State& state_;
};

}  // namespace common::link
