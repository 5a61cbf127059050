#pragma once
// A pseudo-terminal pair for tests of serial code: the slave path is the
// "device" the code under test opens, the test talks through the master.
// Waits run the Qt event loop until a deadline, so the code under test keeps
// working while the test waits.
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    const char* name = ::ptsname(master_);
    if (!name) return;
    slavePath_ = QString::fromLocal8Bit(name);
    // Keep one slave descriptor open, raw, so the master never sees a hang-up
    // while the code under test has the port closed.
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    termios tio{};
    if (slave_ >= 0 && ::tcgetattr(slave_, &tio) == 0) {
      ::cfmakeraw(&tio);
      ::tcsetattr(slave_, TCSANOW, &tio);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  }
  ~PseudoTerminal() { Close(); }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool Ok() const { return master_ >= 0 && slave_ >= 0; }
  QString SlavePath() const { return slavePath_; }

  // Closes both sides: the slave device goes away.
  void Close() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
    slave_ = master_ = -1;
  }

  bool Write(const QByteArray& bytes) {
    qsizetype done = 0;
    QDeadlineTimer deadline(5000);
    while (done < bytes.size() && !deadline.hasExpired()) {
      const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
      if (n > 0) done += n;
      else Pump(5);
    }
    return done == bytes.size();
  }

  // Reads from the master until `count` bytes came or the deadline passed.
  QByteArray Read(int count, int timeoutMs = 5000) {
    QByteArray out;
    QDeadlineTimer deadline(timeoutMs);
    while (out.size() < count && !deadline.hasExpired()) {
      char buf[4096];
      const ssize_t n = ::read(master_, buf, std::min<size_t>(sizeof buf, size_t(count - out.size())));
      if (n > 0) out.append(buf, n);
      else Pump(5);
    }
    return out;
  }

  // Whatever the master can read now, the event loop not run.
  QByteArray ReadWithoutEvents() {
    QByteArray out;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(master_, buf, sizeof buf)) > 0) out.append(buf, n);
    return out;
  }

  // Whatever the master can read now, after letting the event loop run.
  QByteArray ReadAvailable() {
    Pump(0);
    QByteArray out;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(master_, buf, sizeof buf)) > 0) out.append(buf, n);
    return out;
  }

 private:
  void Pump(int waitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, waitMs);
    pollfd p{master_, POLLIN, 0};
    ::poll(&p, 1, waitMs);
  }

  int master_ = -1;
  int slave_ = -1;
  QString slavePath_;
};

}  // namespace testsupport
