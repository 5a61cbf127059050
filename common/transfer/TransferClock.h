#pragma once
// The timers of a transfer as its host runs them, each with the time the
// program owes it for having stood still.
//
// A wait of a transfer judges what the line did in its time: no answer
// came, or bytes kept coming. A program that stands still (a loaded
// laptop swapping, a debugger) does not hear the line meanwhile, and its
// timers fire late, all at once, when it runs again. That time is not the
// line's: every running timer is owed it and fires that much later, so
// that a wait counts only the time the program ran to hear the line.
//
// Each timer is due at a known moment, and so is a beat: a timer of the
// clock's own that ticks every kBeatMs while any timer runs, so that the
// program is due to run at least that often. Whenever it runs (a tick, a
// receive event) later than the earliest moment due, by more than the
// lateness any wake-up may have, it stood still since that moment
// (common/link/DueTimes.h). A host
// without a clock (NowMs() < 0) runs no beat and owes nothing.
//
// The stand-still owed is a delay, never a restart: bytes move no timer
// here; what a machine restarts on bytes it restarts itself.
#include <array>

#include "common/link/DueTimes.h"

namespace common::transfer {

class TransferHost;

class TransferClock {
 public:
  // The ids it keeps: 0 to kTimers - 1; the beat's id is kBeatTimer.
  static constexpr int kTimers = 18;
  static constexpr int kBeatTimer = kTimers;
  static constexpr int kBeatMs = 100;

  explicit TransferClock(TransferHost& host) : host_(host) {}

  // Timer `id` (re)started with the period; what it was owed goes.
  void Set(int id, int milliseconds);
  void Kill(int id);
  void KillAll();
  bool Running(int id) const { return Valid(id) && timers_[static_cast<unsigned>(id)].running; }
  // Changes every time timer `id` is started or stopped.
  unsigned Starts(int id) const { return Valid(id) ? timers_[static_cast<unsigned>(id)].starts : 0; }

  // The program runs now (any event of the host): the time it stood still
  // since it ran last is owed to every running timer.
  void Ran();
  // The beat fired (after Ran).
  void Beaten();
  // Timer `id` fired (after Ran): true when its tick counts now. Not when
  // it is not running, nor when it is owed a stand-still: then it fires
  // again once that has passed, and its own period runs on after.
  bool Due(int id);

 private:
  struct Timer {
    bool running = false;
    // Fires once after the stand-still owed, then runs at its period.
    bool delayed = false;
    int periodMs = 0;
    long long owedMs = 0;
    unsigned starts = 0;
  };

  static bool Valid(int id) { return id >= 0 && id < kTimers; }
  bool AnyRunning() const;
  void Beat(bool on);
  // Timer `id` of the host fires in `ms`.
  void Start(int id, int ms);
  long long Now() const;

  TransferHost& host_;
  std::array<Timer, kTimers> timers_{};
  // When the host fires each running timer and the beat next.
  common::link::DueTimes due_;
  bool beating_ = false;
};

}  // namespace common::transfer
