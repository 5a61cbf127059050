#pragma once
// Files that are no regular files, picked in a program's file dialogs: a
// named pipe in a folder of the test's own (its reader waits until a
// writer comes, whoever runs the test) and the system's devices. The
// program must refuse such a pick in a box that names it, reading and
// writing nothing; a watchdog ends the test program when a pick blocks the
// program, so that the test fails instead of hanging the suite.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "RealFileDialogs.h"
#include "TestSupport.h"
#include "common/files/RegularFile.h"

namespace testsupport {

// A named pipe `name` in a temporary folder, and the system's null device.
class NonRegularFiles {
 public:
  explicit NonRegularFiles(const QString& name) : pipe_(dir_.filePath(name)) {
    made_ = ::mkfifo(QFile::encodeName(pipe_).constData(), 0600) == 0;
  }
  bool Ok() const { return made_; }
  const QString& Pipe() const { return pipe_; }
  static QString Device() { return QStringLiteral("/dev/null"); }
  // Whether `path` still is what it was: a pipe, or a character device.
  static bool StillAPipe(const QString& path) { return Mode(path) == S_IFIFO; }
  static bool StillADevice(const QString& path) { return Mode(path) == S_IFCHR; }

 private:
  static mode_t Mode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
  }
  QTemporaryDir dir_;
  QString pipe_;
  bool made_ = false;
};

// While it lives, a regular file that is opened for reading turns into a
// named pipe without a writer between the look at its name and its open:
// the file is taken away and a pipe is made at its name.
class PipeAfterTheLook {
 public:
  PipeAfterTheLook() {
    common::files::SetBetweenLookAndOpenForTest([this](const QString& path) {
      made_ = QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    });
  }
  ~PipeAfterTheLook() { common::files::SetBetweenLookAndOpenForTest(nullptr); }
  PipeAfterTheLook(const PipeAfterTheLook&) = delete;
  PipeAfterTheLook& operator=(const PipeAfterTheLook&) = delete;
  // A pipe took a file's place.
  bool Made() const { return made_; }

 private:
  bool made_ = false;
};

// The boxes `command` shows with every file dialog answering `path`. The
// program must stay answering: a command that blocks ends the test
// program through the watchdog.
inline std::vector<platform::BoxRequest> BoxesOfAPick(const QString& path, const std::function<void()>& command) {
  const StallWatchdog watchdog("a file dialog picked " + path.toStdString(), 10000);
  FileDialogRecorder dialogs(path);
  BoxRecorder boxes;
  command();
  EXPECT_EQ(dialogs.asked.size(), 1u);
  QTest::qWait(20);  // the event loop turns on
  return boxes.boxes;
}

// The open and save boxes of a pick of `path`, a file that is `kind`
// ("a named pipe"), in a program's documents (`document`: "parameter
// file"), its datalogs and its firmware files.
inline QString DocumentOpenRefusal(const QString& path, const QString& document, const QString& kind) {
  return "The file\n" + path + "\nis not a " + document + ": it is " + kind +
         ", not a regular file.\nNo value has been changed. Open a " + document + " saved with Save As.";
}
inline QString DatalogOpenRefusal(const QString& path, const QString& kind) {
  return "The file\n" + path + "\nis not a datalog file of this program: it is " + kind +
         ", not a regular file.\nThe recorded datalog was left as it was.";
}
inline QString SaveRefusal(const QString& path, const QString& document, const QString& kind) {
  return "The " + document + " could not be saved:\n" + path + "\nIt is " + kind +
         ", not a regular file\nAn existing file of that name was left unchanged.";
}
inline QString FirmwareOpenRefusal(const QString& path, const QString& kind) {
  return "Can not open firmware file!..., " + path + " is " + kind + ", not a regular file...";
}

// The picks of a program's file commands, each refused in a box: Open of
// a pipe and of a device, and Save As over a pipe, of the parameter file
// and of the datalog; Open of a pipe and of a device for the firmware. A
// save over a device is not tried: a program that wrote there would put a
// file of its own in the system's place.
template <class Frame>
struct PickCase {
  std::string name;
  bool device;  // the null device, else the named pipe
  std::function<void(Frame&)> command;
  QString title;
  std::function<QString(const QString& path, const QString& kind)> text;
};
template <class Frame>
void PrintTo(const PickCase<Frame>& c, std::ostream* os) {
  *os << c.name;
}

// A program's file commands and the titles of their boxes.
template <class Frame>
struct FileCommands {
  std::function<void(Frame&)> open, saveAs, openDatalog, saveDatalogAs, openFirmware;
  QString openTitle, saveTitle, openDatalogTitle, saveDatalogTitle, firmwareTitle;
};

template <class Frame>
std::vector<PickCase<Frame>> PickCases(const FileCommands<Frame>& c) {
  const auto parameterOpen = [](const QString& path, const QString& kind) {
    return DocumentOpenRefusal(path, "parameter file", kind);
  };
  const auto parameterSave = [](const QString& path, const QString& kind) {
    return SaveRefusal(path, "parameter file", kind);
  };
  const auto datalogSave = [](const QString& path, const QString& kind) { return SaveRefusal(path, "datalog", kind); };
  return {
      {"OpenOfAPipe", false, c.open, c.openTitle, parameterOpen},
      {"OpenOfADevice", true, c.open, c.openTitle, parameterOpen},
      {"SaveAsOverAPipe", false, c.saveAs, c.saveTitle, parameterSave},
      {"DatalogOpenOfAPipe", false, c.openDatalog, c.openDatalogTitle, DatalogOpenRefusal},
      {"DatalogOpenOfADevice", true, c.openDatalog, c.openDatalogTitle, DatalogOpenRefusal},
      {"DatalogSaveAsOverAPipe", false, c.saveDatalogAs, c.saveDatalogTitle, datalogSave},
      {"FirmwareOpenOfAPipe", false, c.openFirmware, c.firmwareTitle, FirmwareOpenRefusal},
      {"FirmwareOpenOfADevice", true, c.openFirmware, c.firmwareTitle, FirmwareOpenRefusal},
  };
}

// The pick of `c` in `frame` refused at once in its box; `unchanged()`
// then says whether what the program holds is as it was.
template <class Frame>
void ExpectPickRefused(const PickCase<Frame>& c, Frame& frame, const std::function<bool()>& unchanged) {
  NonRegularFiles files("tune");
  ASSERT_TRUE(files.Ok());
  const QString path = c.device ? NonRegularFiles::Device() : files.Pipe();
  const auto boxes = BoxesOfAPick(path, [&] { c.command(frame); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, c.title);
  EXPECT_EQ(boxes[0].text, c.text(path, c.device ? "a character device" : "a named pipe"));
  EXPECT_TRUE(unchanged());
  EXPECT_TRUE(c.device ? NonRegularFiles::StillADevice(path) : NonRegularFiles::StillAPipe(path));
}

}  // namespace testsupport
