#pragma once
// The signals that end a program from outside, taken while an EndSignals
// lives: SIGTERM (a desktop logout, kill), SIGINT (Ctrl+C in the terminal
// it runs from) and SIGHUP (that terminal gone). Left to the system they
// end the program at once, with no chance to put its serial port back as
// it found it or to store its settings.
//
// A signal handler may do next to nothing safely, so the handler only
// writes the signal's number to a socket pair; a notifier on the thread
// that made the object reads it there and hands it to `onSignal`, which may
// do anything the thread does. The handlers the signals had before come
// back when the object is destroyed. A signal the program was started to
// ignore (SIGHUP under nohup) stays ignored. One object takes the signals
// at a time: a later one takes them over until it is destroyed.
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

class EndSignals : public QObject {
 public:
  using Handler = std::function<void(int signal)>;

  // The signals a program ends on.
  static const int kSignals[3];

  explicit EndSignals(Handler onSignal, QObject* parent = nullptr);
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // False when the socket pair or a handler could not be set up: the
  // signals then end the program as before.
  bool Ok() const { return ok_; }

 private:
  void Read();

  Handler onSignal_;
  int fds_[2] = {-1, -1};
  int writeFdBefore_ = -1;
  // The signals' handlers before.
  struct Before;
  std::unique_ptr<Before> before_;
  QSocketNotifier* notifier_ = nullptr;
  bool ok_ = false;
};

}  // namespace platform
