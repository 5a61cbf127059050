#pragma once
// A program ended by a signal from outside as it runs its link behind a
// USB serial adapter that took the low latency the program asked for:
// SIGTERM (a desktop logout, kill), SIGINT (Ctrl+C) and SIGHUP (its
// terminal gone), raised in the test's own process. The program ends as a
// close of its main window ends, without the exit question: the port's
// flags go back while the port is still open, the settings a close stores
// are stored, no other file is written (in the profile's folder, nor in
// the home and working folders the program runs in, fresh ones of the
// case's own), and the program's shutdown after the close gives the
// signal back to the handler it had before.
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "LowLatencyAdapter.h"
#include "PacedLine.h"
#include "platform/Profile.h"

namespace testsupport {

inline const int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
inline std::string EndSignalName(const ::testing::TestParamInfo<int>& info) {
  switch (info.param) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
  }
  return std::to_string(info.param);
}

template <class Program>
class EndedBySignalOf : public Program, public ::testing::WithParamInterface<int> {
 protected:
  // The signal's handler before the program starts; the program starts
  // with the home and working folders of the case's own.
  EndedBySignalOf() : homeBefore_(qgetenv("HOME")), workBefore_(QDir::currentPath()) {
    ::sigaction(GetParam(), nullptr, &before_);
    qputenv("HOME", home_.path().toLocal8Bit());
    QDir::setCurrent(work_.path());
  }
  ~EndedBySignalOf() override {
    QDir::setCurrent(workBefore_);
    qputenv("HOME", homeBefore_);
  }

  // The case's signal comes while the program's link is live on the port
  // behind `adapter` (low latency taken) and the main window's step of the
  // map keys is 0.07, which a close stores as 7 under "Map_IncDec" in the
  // program's profile, the file `profilePath`; no other file in its folder
  // (nor in the home or working folder) is written.
  template <class Boxes>
  void EndBySignal(const LowLatencyAdapter& adapter, const Boxes& boxes, const QString& profilePath) {
    ASSERT_NO_FATAL_FAILURE(ExpectReady(adapter, profilePath));
    if (::testing::Test::IsSkipped()) return;
    ::raise(GetParam());
    ASSERT_NO_FATAL_FAILURE(ExpectEnded(adapter, boxes, profilePath));
  }
  // The same with the signal coming while the dialog of the transfer `t`
  // runs in `modal` (the program's modal loop): the dialog ends first, as
  // its close ends it.
  template <class Boxes, class Modal>
  void EndBySignalInATransfer(Transfer t, Modal& modal, const LowLatencyAdapter& adapter, const Boxes& boxes,
                              const QString& profilePath) {
    ASSERT_NO_FATAL_FAILURE(ExpectReady(adapter, profilePath));
    if (::testing::Test::IsSkipped()) return;
    const int runsBefore = modal.runs;
    bool raised = false;
    modal.watch = [&](QDialog&) {
      if (!std::exchange(raised, true)) ::raise(GetParam());
    };
    ASSERT_TRUE(PressTransferKey(*this->frame, t));
    modal.watch = nullptr;
    EXPECT_TRUE(raised);
    EXPECT_EQ(modal.runs, runsBefore + 1);
    EXPECT_FALSE(modal.timedOut) << "the dialog stayed open";
    ASSERT_NO_FATAL_FAILURE(ExpectEnded(adapter, boxes, profilePath));
  }

 private:
  static platform::Profile Saved(const QString& profilePath) { return platform::Profile::AtFile(profilePath); }
  // Every file and folder under `dir`, hidden ones too, as `name`/path.
  static QStringList Entries(const QString& dir, const QString& name) {
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out << name + QLatin1Char('/') + QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
  }
  // The files in the profile's folder but the profile, and everything in
  // the home and working folders.
  std::string OtherFiles(const QString& profilePath) const {
    QStringList files = QFileInfo(profilePath).dir().entryList(QDir::Files);
    files.removeAll(QFileInfo(profilePath).fileName());
    files << Entries(home_.path(), QStringLiteral("~")) << Entries(work_.path(), QStringLiteral("."));
    return files.join(QStringLiteral(", ")).toStdString();
  }

  void ExpectReady(const LowLatencyAdapter& adapter, const QString& profilePath) {
    if (before_.sa_handler == SIG_IGN) GTEST_SKIP() << "the tests run with the signal ignored (nohup)";
    struct sigaction taken = {};
    ASSERT_EQ(::sigaction(GetParam(), nullptr, &taken), 0);
    ASSERT_NE(taken.sa_handler, before_.sa_handler) << "the program does not take the signal";
    ASSERT_TRUE(adapter.Low());
    this->frame->MapIncDecStep = 0.07f;
    ASSERT_NE(Saved(profilePath).GetProfileInt("General", "Map_IncDec"), 7);
    filesBefore_ = OtherFiles(profilePath);
  }

  template <class Boxes>
  void ExpectEnded(const LowLatencyAdapter& adapter, const Boxes& boxes, const QString& profilePath) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !this->frame->isVisible(); }, 10000)) << "the window stays open";
    EXPECT_TRUE(boxes.boxes.empty()) << BoxText(boxes);
    EXPECT_FALSE(adapter.Low());
    ASSERT_FALSE(adapter.sets.empty());
    EXPECT_EQ(adapter.sets.back().flags, LowLatencyAdapter::kFlags);
    EXPECT_TRUE(adapter.sets.back().portOpen) << "the flags went back only after the close";
    EXPECT_EQ(Saved(profilePath).GetProfileInt("General", "Map_IncDec"), 7);
    EXPECT_EQ(OtherFiles(profilePath), filesBefore_);

    // The shutdown after the close, as the event loop's end runs it.
    this->app.ExitInstance();
    this->frame = nullptr;
    struct sigaction taken = {};
    ASSERT_EQ(::sigaction(GetParam(), nullptr, &taken), 0);
    EXPECT_EQ(taken.sa_handler, before_.sa_handler);
  }

  std::string filesBefore_;
  struct sigaction before_ = {};
  QTemporaryDir home_, work_;
  QByteArray homeBefore_;
  QString workBefore_;
};

}  // namespace testsupport
