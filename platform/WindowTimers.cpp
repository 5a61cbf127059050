/*
 * Keeps one QTimer per id, made at the first SetTimer and reused after that, and passes each
 * timeout's id to one shared handler. A killed timer stays in the map, stopped, until the object
 * goes.
 */
#include "platform/WindowTimers.h"

namespace platform {

WindowTimers::WindowTimers(Handler onTimer, QObject* parent)
    : QObject(parent), onTimer_(std::move(onTimer)) {}

WindowTimers::~WindowTimers() = default;

void WindowTimers::SetTimer(int id, int milliseconds) {
  auto& slot = timers_[id];
  if (!slot) {
    slot = std::make_unique<QTimer>();
    slot->setTimerType(Qt::PreciseTimer);
    QObject::connect(slot.get(), &QTimer::timeout, this, [this, id] {
      if (onTimer_) onTimer_(id);
    });
  }
  // A negative period counts as 0, which fires as often as the event loop gets round to it.
  slot->start(std::max(0, milliseconds));
}

void WindowTimers::KillTimer(int id) {
  auto it = timers_.find(id);
  if (it != timers_.end() && it->second) it->second->stop();
}

bool WindowTimers::IsRunning(int id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second && it->second->isActive();
}

int WindowTimers::Interval(int id) const {
  return IsRunning(id) ? timers_.at(id)->interval() : -1;
}

}  // namespace platform
