#pragma once
// When each of a window's running timers fires next, and from that, when
// the program stood still: the program is due to run at the earliest of
// those moments, and one that runs later than that, by more than a
// wake-up's lateness, did not run since (a loaded PC swapping, a
// debugger). What it did not hear of the line then is not the line's.
//
// A window timer that fires late runs its period from then on; one
// started again runs from its start.
#include <map>

namespace common::link {

class DueTimes {
 public:
  // The most a wake-up of a running program comes late.
  static constexpr int kLateMs = 50;

  // Timer `id` runs from `nowMs`, firing every `periodMs`.
  void Started(int id, int periodMs, long long nowMs);
  void Stopped(int id) { due_.erase(id); }
  // Timer `id` fired at `nowMs`.
  void Fired(int id, long long nowMs);
  // The program runs at `nowMs`: the time it stood still since it was
  // last due to run (0: none), each stand-still told once.
  long long StoodMs(long long nowMs);
  bool Empty() const { return due_.empty(); }
  // When timer `id` fires next (0: not running).
  long long AtMs(int id) const {
    const auto d = due_.find(id);
    return d == due_.end() ? 0 : d->second.atMs;
  }

 private:
  struct Due {
    long long atMs = 0;
    int periodMs = 0;
  };
  std::map<int, Due> due_;
  // A stand-still was told up to here.
  long long stoodUntilMs_ = 0;
};

}  // namespace common::link
