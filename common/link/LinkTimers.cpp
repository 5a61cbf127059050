/*
 * Reads the steady clock in milliseconds and passes a link's timer calls on to the window's
 * timers.
 */
#include "common/link/LinkTimers.h"

#include <chrono>

#include "platform/WindowTimers.h"

namespace common::link {

long long LinkTimers::NowMs() const {
  using namespace std::chrono;
  // The clock's starting point is arbitrary, so only differences between readings mean anything.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void WindowLinkTimers::SetTimer(int id, int milliseconds) { timers_.SetTimer(id, milliseconds); }
void WindowLinkTimers::KillTimer(int id) { timers_.KillTimer(id); }

}  // namespace common::link
