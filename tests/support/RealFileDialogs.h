#pragma once
// The programs' real file dialogs, shown and run by the test as the user
// meets them, and the check of a dialog walked into /proc as a user might:
// its files look like plain files, and reading some of them (the kernel's
// message log) waits for ever. A dialog there must list the folder while
// the event loop keeps turning. The log waits only for a reader with the
// rights to read it, so the dialog is also walked into a folder of the
// test's own whose files make any reader wait (WaitingFiles). A watchdog
// thread ends the test program with a message when the check stops, so
// that a dialog that blocks the thread fails the test instead of hanging
// the suite.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"

namespace testsupport {

// Ends the test program with `what` unless it is destroyed within `ms`.
class StallWatchdog {
 public:
  StallWatchdog(std::string what, int ms)
      : thread_([this, what = std::move(what), ms] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return done_; })) return;
          std::fprintf(stderr, "\nFAILED: the event loop stopped turning for %d s: %s\n", ms / 1000, what.c_str());
          std::fflush(stderr);
          std::_Exit(1);
        }) {}
  ~StallWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    cv_.notify_one();
    thread_.join();
  }
  StallWatchdog(const StallWatchdog&) = delete;
  StallWatchdog& operator=(const StallWatchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread thread_;
};

// A folder of the test's own holding a file that makes whoever opens it
// wait, whoever runs the test: "kmsg.cfg", a plain file of a few bytes
// with a lease on it that holds up every other open of it until the lease
// is given up (or the system breaks it after some 45 s). Its name passes
// the parameter file dialogs' filter and tells no kind, so a provider that
// tells kinds by contents would read it. A file dialog must list it by
// what its name and its directory entry say, never by opening it. (A
// named pipe would not do: the dialogs list no pipes.)
class WaitingFiles {
 public:
  WaitingFiles() {
    // The holder of a lease is told of each open by SIGIO, which would end
    // the test program.
    previous_ = std::signal(SIGIO, SIG_IGN);
    const QByteArray file = QFile::encodeName(dir_.filePath("kmsg.cfg"));
    const int made = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool written = made >= 0 && ::write(made, "<6>\n", 4) == 4;
    if (made >= 0) ::close(made);
    lease_ = written ? ::open(file.constData(), O_RDONLY) : -1;
    ok_ = lease_ >= 0 && ::fcntl(lease_, F_SETLEASE, F_WRLCK) == 0;
  }
  ~WaitingFiles() {
    if (lease_ >= 0) {
      ::fcntl(lease_, F_SETLEASE, F_UNLCK);
      ::close(lease_);
    }
    std::signal(SIGIO, previous_);
  }
  WaitingFiles(const WaitingFiles&) = delete;
  WaitingFiles& operator=(const WaitingFiles&) = delete;

  bool Ok() const { return ok_; }
  QString Folder() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  int lease_ = -1;
  bool ok_ = false;
  void (*previous_)(int) = SIG_DFL;
};

// Runs every file dialog shown while it lives in an event loop, as the user
// meets it, until the dialog ends or a deadline passes (the dialog is then
// rejected and `timedOut` set). `step` sees the dialog on every turn once
// it holds the keyboard focus, with the folders its model has listed
// whole. What Qt's dialog keeps of its own (its folder history) goes to a
// folder of the test's, never to the user's settings.
class RealFileDialogs {
 public:
  explicit RealFileDialogs(int deadlineMs = 30000) : deadlineMs_(deadlineMs) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    platform::SetFileDialogHandlerForTest([this](QFileDialog& d) { return Run(d); });
  }
  ~RealFileDialogs() {
    platform::SetFileDialogHandlerForTest(nullptr);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
  RealFileDialogs(const RealFileDialogs&) = delete;
  RealFileDialogs& operator=(const RealFileDialogs&) = delete;

  std::function<void(QFileDialog&, const QStringList& listed)> step;
  int runs = 0;
  bool timedOut = false;

 private:
  int Run(QFileDialog& d) {
    ++runs;
    QStringList listed;
    QMetaObject::Connection listing;
    if (auto* model = d.findChild<QFileSystemModel*>())
      listing = QObject::connect(model, &QFileSystemModel::directoryLoaded, &d,
                                 [&listed](const QString& folder) { listed << folder; });
    QEventLoop loop;
    QObject::connect(&d, &QDialog::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      d.reject();
    });
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, &loop, [&] {
      if (step && d.isVisible() && HoldsFocus(d)) step(d, listed);
    });
    deadline.start(deadlineMs_);
    turn.start(20);
    loop.exec();
    QObject::disconnect(listing);
    return d.result();
  }

  // True once the keys a user types reach `d`. The news that a shown
  // dialog is active comes in the same event loop turn as a timer that ran
  // out meanwhile, after the timer: on a busy machine a turn runs before
  // the dialog has the focus. Keys sent to its name box then are keys no
  // user can type: the dialog keeps every folder named on the way ("/",
  // "/tmp") selected, unselecting only while the box has the focus, and
  // Return opens the first of them instead of the folder typed.
  static bool HoldsFocus(const QFileDialog& d) {
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == &d || d.isAncestorOf(focused));
  }

  QTemporaryDir settings_;
  int deadlineMs_;
};

// True when `d` shows `folder` and lists its entry `entry` with a kind.
inline bool Lists(QFileDialog& d, const QString& folder, const QString& entry) {
  auto* model = d.findChild<QFileSystemModel*>();
  if (!model || d.directory().absolutePath() != folder) return false;
  const QModelIndex parent = model->index(folder);
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex at = model->index(row, 0, parent);
    if (model->fileName(at) == entry) return !model->data(at.siblingAtColumn(2)).toString().isEmpty();
  }
  return false;
}

// A program's Save As (`saveAs`) given /proc/a.cfg typed into its dialog's
// name box: the dialog lists /proc and takes the name (the program then
// cannot write there and may say so in a box). The program started again
// (`restart`) on its profile and File > Open (`open`) start in /proc, kept
// as the last folder, and list it too; typed into its name box, the
// folder of WaitingFiles is listed as well, its entries with their kinds.
inline void ExpectFileDialogsInProcKeepTurning(const std::function<void()>& saveAs,
                                              const std::function<void()>& restart,
                                              const std::function<void()>& open) {
  const WaitingFiles waiting;
  ASSERT_TRUE(waiting.Ok()) << "no lease on a file of the test's own";
  const QString folder = QDir(waiting.Folder()).canonicalPath();
  // A dialog lists /proc in a thread of its own model: on a machine busy
  // with other cases that takes seconds, a blocked event loop never ends.
  const StallWatchdog watchdog("a file dialog showed /proc or a folder whose file makes a reader wait", 90000);
  RealFileDialogs dialogs(40000);
  bool typed = false;
  dialogs.step = [&](QFileDialog& d, const QStringList& listed) {
    auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) return;
    if (!typed) {
      QTest::keyClicks(name, "/proc/a.cfg");
      typed = true;
    } else if (listed.contains("/proc")) {
      QTest::keyClick(name, Qt::Key_Return);
    }
  };
  {
    BoxRecorder boxes;
    saveAs();
  }
  ASSERT_EQ(dialogs.runs, 1);
  ASSERT_FALSE(dialogs.timedOut) << "the save dialog never listed /proc";
  ASSERT_NO_FATAL_FAILURE(restart());
  QString started;
  bool walked = false, listedWaiting = false;
  dialogs.step = [&](QFileDialog& d, const QStringList& listed) {
    if (started.isEmpty()) started = d.directory().absolutePath();
    auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!walked && name && listed.contains("/proc") && Lists(d, "/proc", "sys")) {
      name->clear();
      QTest::keyClicks(name, folder);
      QTest::keyClick(name, Qt::Key_Return);
      walked = true;
    } else if (walked && listed.contains(folder) && Lists(d, folder, "kmsg.cfg")) {
      listedWaiting = true;
      QTest::keyClick(&d, Qt::Key_Escape);
    }
  };
  open();
  EXPECT_EQ(dialogs.runs, 2);
  EXPECT_EQ(started, "/proc");
  EXPECT_TRUE(walked) << "the open dialog never listed /proc";
  EXPECT_TRUE(listedWaiting) << "the open dialog never listed the folder whose file makes a reader wait";
  EXPECT_FALSE(dialogs.timedOut);
}

}  // namespace testsupport
