#include "common/shell/SignalledExit.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace common::shell {

namespace {
// A modal dialog's close takes effect once its own event loop has ended:
// the next step comes that much later.
constexpr int kStepMs = 20;
constexpr int kSteps = 50;
}  // namespace

SignalledExit::SignalledExit(std::function<void()> closeUnasked)
    : closeUnasked_(std::move(closeUnasked)), signals_([this](int) {
        if (std::exchange(ending_, true)) return;
        stepsLeft_ = kSteps;
        Step();
      }) {}

void SignalledExit::Step() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && stepsLeft_-- > 0) {
    modal->close();
    QTimer::singleShot(kStepMs, &signals_, [this] { Step(); });
    return;
  }
  if (closeUnasked_) closeUnasked_();
  QCoreApplication::quit();
}

}  // namespace common::shell
