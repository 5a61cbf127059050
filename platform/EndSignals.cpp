#include "platform/EndSignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace platform {

const int EndSignals::kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

namespace {

// The write end the handler writes to (-1: none).
std::atomic<int> writeFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnEndSignal(int signal) {
  // Only async-signal-safe calls: write, and errno kept as it was.
  const int savedErrno = errno;
  const int fd = writeFd.load(std::memory_order_relaxed);
  if (fd >= 0) {
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
  }
  errno = savedErrno;
}

}  // namespace

struct EndSignals::Before {
  struct sigaction actions[3];
};

EndSignals::EndSignals(Handler onSignal, QObject* parent) : QObject(parent), onSignal_(std::move(onSignal)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0) return;
  // A burst of signals never blocks the handler: what does not fit is
  // dropped, one byte waiting is enough to end the program.
  ::fcntl(fds_[0], F_SETFL, ::fcntl(fds_[0], F_GETFL) | O_NONBLOCK);
  ::fcntl(fds_[1], F_SETFL, ::fcntl(fds_[1], F_GETFL) | O_NONBLOCK);
  notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Read);
  writeFdBefore_ = writeFd.exchange(fds_[1]);
  before_ = std::make_unique<Before>();
  struct sigaction action = {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  // Slow system calls of the program go on after the handler.
  action.sa_flags = SA_RESTART;
  ok_ = true;
  for (int i = 0; i < 3; ++i) {
    // The action before is read first: a signal the program was started to
    // ignore (SIGHUP under nohup) stays ignored and is never caught.
    struct sigaction& before = before_->actions[i];
    if (::sigaction(kSignals[i], nullptr, &before) != 0) ok_ = false;
    else if (before.sa_handler != SIG_IGN && ::sigaction(kSignals[i], &action, nullptr) != 0) ok_ = false;
  }
}

EndSignals::~EndSignals() {
  if (before_) {
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &before_->actions[i], nullptr);
    writeFd.store(writeFdBefore_);
  }
  delete notifier_;
  for (int fd : fds_)
    if (fd >= 0) ::close(fd);
}

void EndSignals::Read() {
  unsigned char numbers[16];
  const ssize_t n = ::read(fds_[0], numbers, sizeof numbers);
  for (ssize_t i = 0; i < n; ++i)
    if (onSignal_) onSignal_(numbers[i]);
}

}  // namespace platform
