#pragma once
// A program ended by a signal from outside (a logout, kill, Ctrl+C, its
// terminal gone; platform/EndSignals.h) ends as a close of its main window
// ends, without the exit question: a modal dialog that runs is closed
// first, as its close button closes it (a transfer is cancelled), and once
// none runs the main window closes without asking, storing what a close
// stores and putting its port back as it found it; then the event loop
// ends and the program shuts down as after any close.
#include <QObject>
#include <functional>

#include "platform/EndSignals.h"

namespace common::shell {

class SignalledExit {
 public:
  // `closeUnasked` closes the main window without the exit question.
  explicit SignalledExit(std::function<void()> closeUnasked);

  bool Ok() const { return signals_.Ok(); }

 private:
  void Step();

  std::function<void()> closeUnasked_;
  platform::EndSignals signals_;
  bool ending_ = false;
  // Steps left for the modal dialogs to close; one that stays open holds
  // the exit up no longer than that.
  int stepsLeft_ = 0;
};

}  // namespace common::shell
