#pragma once
// Runs every modal dialog in a real event loop, as the program does, until
// the dialog ends by itself, `closeWhen` holds (the dialog is then
// accepted) or a generous deadline passes (it is then rejected and
// `timedOut` set). `watch` sees the dialog on every turn.
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <functional>

#include "platform/widgets/Dialogs.h"

namespace testsupport {

class ModalLoop {
 public:
  explicit ModalLoop(int deadlineMs = 180000) : deadlineMs_(deadlineMs) {
    platform::SetModalHandlerForTest([this](QDialog& d) { return Run(d); });
  }
  ~ModalLoop() { platform::SetModalHandlerForTest(nullptr); }
  ModalLoop(const ModalLoop&) = delete;
  ModalLoop& operator=(const ModalLoop&) = delete;

  std::function<bool(QDialog&)> closeWhen;
  std::function<void(QDialog&)> watch;
  int runs = 0;
  bool timedOut = false;

 private:
  int Run(QDialog& d) {
    ++runs;
    QEventLoop loop;
    bool finished = false;
    const auto done = QObject::connect(&d, &QDialog::finished, &loop, [&] {
      finished = true;
      loop.quit();
    });
    QDeadlineTimer deadline(deadlineMs_);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (finished) return;
      if (watch) watch(d);
      if (closeWhen && closeWhen(d)) {
        d.accept();
      } else if (deadline.hasExpired()) {
        timedOut = true;
        d.reject();
      }
    });
    poll.start(10);
    if (!finished) loop.exec();
    QObject::disconnect(done);
    return d.result();
  }

  int deadlineMs_;
};

}  // namespace testsupport
