#include "common/link/LinkTimers.h"

#include "platform/WindowTimers.h"

namespace common::link {

void WindowLinkTimers::SetTimer(int id, int milliseconds) { timers_.SetTimer(id, milliseconds); }
void WindowLinkTimers::KillTimer(int id) { timers_.KillTimer(id); }

}  // namespace common::link
