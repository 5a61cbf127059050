#pragma once
// Window timers by id, as a link uses them, with the clock they run on,
// and a window's timers behind that interface.
namespace platform {
class WindowTimers;
}

namespace common::link {

class LinkTimers {
 public:
  virtual ~LinkTimers() = default;
  // Starts timer `id` with the period, or restarts it with the new period.
  virtual void SetTimer(int id, int milliseconds) = 0;
  virtual void KillTimer(int id) = 0;
  // Milliseconds on a clock that only runs forward (the machine's steady
  // clock unless told otherwise).
  virtual long long NowMs() const;
};

// A window's platform::WindowTimers as LinkTimers.
class WindowLinkTimers : public LinkTimers {
 public:
  explicit WindowLinkTimers(platform::WindowTimers& timers) : timers_(timers) {}
  void SetTimer(int id, int milliseconds) override;
  void KillTimer(int id) override;

 private:
  platform::WindowTimers& timers_;
};

}  // namespace common::link
