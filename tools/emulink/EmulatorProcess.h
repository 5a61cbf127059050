#pragma once
// An ECU emulator program as a child process, for the end-to-end tests
// and the benchmarks: started with a symbolic link in a temporary folder
// as its device, controlled through its stdin, its stdout lines kept. Its
// parameter pages live in a text file in the same folder (--pages). Waits
// run the Qt event loop until a condition holds or a deadline passes.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace emulink {

class EmulatorProcess {
 public:
  explicit EmulatorProcess(QString program) : program_(std::move(program)) {}
  // A process that did not stop is killed by the QProcess destructor,
  // which may still read its output: nothing reaches the lines then.
  ~EmulatorProcess() {
    Stop();
    QObject::disconnect(&proc_, nullptr, nullptr, nullptr);
  }
  EmulatorProcess(const EmulatorProcess&) = delete;
  EmulatorProcess& operator=(const EmulatorProcess&) = delete;

  // Runs the event loop until `condition` holds (true) or `ms` passed.
  // The loop sleeps until an event comes; a tick every millisecond wakes
  // it for what no event tells of (the time, a file), so that a wait
  // takes no core from the programs that run beside it.
  static bool WaitFor(const std::function<bool()>& condition, int ms) {
    QDeadlineTimer deadline(ms);
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1);
    while (!condition()) {
      if (deadline.hasExpired()) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
  }

  // Starts the emulator with `args` and its pages in PagesFile(); true
  // once its device exists.
  bool Start(QStringList args, int waitMs = 15000) {
    if (!dir_.isValid()) return false;
    link_ = dir_.path() + "/ecu";
    QObject::connect(&proc_, &QProcess::readyReadStandardOutput, [this] {
      while (proc_.canReadLine()) lines_ << QString::fromLocal8Bit(proc_.readLine()).trimmed();
    });
    proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc_.start(program_, args << "--link=" + link_ << "--pages=" + PagesFile() << "--stdin"
                                << "--log");
    return proc_.waitForStarted(waitMs) && WaitFor([this] { return lines_.contains(link_); }, waitMs);
  }
  void Stop() {
    if (proc_.state() == QProcess::NotRunning) return;
    proc_.closeWriteChannel();  // the end of stdin ends it
    if (!proc_.waitForFinished(5000)) {
      proc_.kill();
      proc_.waitForFinished(5000);
    }
  }

  QString Link() const { return link_; }
  QString PagesFile() const { return dir_.path() + "/pages.txt"; }
  QString Dir() const { return dir_.path(); }
  int Count(const QString& line) const { return static_cast<int>(lines_.count(line)); }
  const QStringList& Lines() const { return lines_; }
  // A stdin line for the emulator, written before this returns.
  void Send(const char* command) {
    proc_.write(QByteArray(command) + "\n");
    proc_.waitForBytesWritten(1000);
  }

 private:
  QString program_;
  QTemporaryDir dir_;
  QString link_;
  // Before the process, so that they outlive it.
  QStringList lines_;
  QProcess proc_;
};

}  // namespace emulink
