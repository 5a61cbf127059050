#pragma once
// Window timers by id: setting a running id restarts it with the new
// period, killing a stopped id does nothing, and timers go on firing while a
// modal dialog runs its own loop.
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

namespace platform {

class WindowTimers : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(int id)>;
  explicit WindowTimers(Handler onTimer, QObject* parent = nullptr);
  ~WindowTimers() override;

  void SetTimer(int id, int milliseconds);
  void KillTimer(int id);
  bool IsRunning(int id) const;
  int Interval(int id) const;  // -1 when not running

 private:
  Handler onTimer_;
  std::map<int, std::unique_ptr<QTimer>> timers_;
};

}  // namespace platform
