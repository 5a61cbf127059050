#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include "ParamFileFixtures.h"
#include "TestSupport.h"
#include "v9/paramfile/ParameterFile.h"
#include "v9/paramfile/ParameterFileCommands.h"

namespace v9 {
namespace {

using paramfiletest::CountingFrame;
using paramfiletest::FillRandom;

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Answers the file dialogs with `path` and records what was asked.
struct FileDialogAnswer {
  explicit FileDialogAnswer(QString path) : path(std::move(path)) {
    platform::SetFileHandlerForTest([this](bool save, const QString&) {
      asked.push_back(save);
      return this->path;
    });
  }
  ~FileDialogAnswer() { platform::SetFileHandlerForTest(nullptr); }
  QString path;
  std::vector<bool> asked;  // true: a save dialog
};

struct ParameterFileCommands : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ResetAllDefaults(frame);
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
  }

  QTemporaryDir dir;
  CountingFrame frame;
};

TEST_F(ParameterFileCommands, SaveAsWritesTheWholeImageToANewFileWithoutAsking) {
  FillRandom(frame, 3);
  const ParameterImage before = frame.Image();
  FileDialogAnswer answer(Path("tune.cfg"));
  testsupport::BoxRecorder boxes;
  OnFileSaveAs(nullptr, frame);
  EXPECT_EQ(answer.asked, std::vector<bool>{true});
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(ReadAll(Path("tune.cfg")).toStdString(), FormatParameterFile(frame));
  EXPECT_EQ(Entries(), QStringList{"tune.cfg"});  // no temporary file left
  EXPECT_TRUE(frame.Image() == before);
  EXPECT_EQ(frame.shows, 0);
}

TEST_F(ParameterFileCommands, SaveAsCancelledDoesNothing) {
  FileDialogAnswer answer(QString{});
  testsupport::BoxRecorder boxes;
  OnFileSaveAs(nullptr, frame);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(ParameterFileCommands, SaveAsOverAnExistingFileAsksAndNoLeavesItByteForByte) {
  const QByteArray old("old\r\ncontents\t\r\n");
  WriteAll(Path("tune.cfg"), old);
  FileDialogAnswer answer(Path("tune.cfg"));
  testsupport::BoxRecorder boxes(platform::IDNO);
  OnFileSaveAs(nullptr, frame);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "File is already exists, Do you want replace it?");
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM9");
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Question);
  EXPECT_EQ(ReadAll(Path("tune.cfg")), old);
  EXPECT_EQ(Entries(), QStringList{"tune.cfg"});
}

TEST_F(ParameterFileCommands, SaveAsOverAnExistingFileAnsweredYesReplacesIt) {
  WriteAll(Path("tune.cfg"), QByteArray(200000, 'x'));
  FileDialogAnswer answer(Path("tune.cfg"));
  testsupport::BoxRecorder boxes(platform::IDYES);
  OnFileSaveAs(nullptr, frame);
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(ReadAll(Path("tune.cfg")).toStdString(), FormatParameterFile(frame));
  EXPECT_EQ(Entries(), QStringList{"tune.cfg"});
}

TEST_F(ParameterFileCommands, SaveAsIntoAMissingFolderSaysSoAndCreatesNothing) {
  FileDialogAnswer answer(Path("missing/tune.cfg"));
  testsupport::BoxRecorder boxes;
  OnFileSaveAs(nullptr, frame);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM9");
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::Ok);
  EXPECT_TRUE(boxes.boxes[0].text.contains(Path("missing/tune.cfg")));
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(ParameterFileCommands, SaveAsThatCannotPutTheFileInPlaceLeavesWhatWasThere) {
  // A folder of the chosen name cannot be replaced by the finished file.
  ASSERT_TRUE(QDir(dir.path()).mkdir("tune.cfg"));
  WriteAll(Path("tune.cfg/inside"), "kept");
  FileDialogAnswer answer(Path("tune.cfg"));
  testsupport::BoxRecorder boxes(platform::IDYES);
  OnFileSaveAs(nullptr, frame);
  ASSERT_EQ(boxes.boxes.size(), 2u);  // the replace question, then the failure
  EXPECT_EQ(boxes.boxes[1].title, "QueltECM9");
  EXPECT_EQ(ReadAll(Path("tune.cfg/inside")), "kept");
  EXPECT_EQ(Entries(), QStringList{"tune.cfg"});  // no temporary file left
}

TEST_F(ParameterFileCommands, SaveOpenSaveGivesTheSameBytesAndReloadsThePageOnce) {
  FillRandom(frame, 5);
  {
    FileDialogAnswer answer(Path("a.cfg"));
    OnFileSaveAs(nullptr, frame);
  }
  CountingFrame other;
  FillRandom(other, 6);
  other.MapSet = 1;
  {
    FileDialogAnswer answer(Path("a.cfg"));
    testsupport::BoxRecorder boxes;
    OnFileOpen(nullptr, other);
    EXPECT_EQ(answer.asked, std::vector<bool>{false});
    EXPECT_TRUE(boxes.boxes.empty());
  }
  EXPECT_EQ(other.shows, 1);
  EXPECT_EQ(other.MapSet, 1);
  {
    FileDialogAnswer answer(Path("b.cfg"));
    OnFileSaveAs(nullptr, other);
  }
  EXPECT_EQ(ReadAll(Path("a.cfg")), ReadAll(Path("b.cfg")));
  EXPECT_EQ(ReadAll(Path("b.cfg")).count('\n'), 801);
}

TEST_F(ParameterFileCommands, OpenCancelledOrOfAMissingFileChangesNothingAndSaysNothing) {
  FillRandom(frame, 8);
  const ParameterImage before = frame.Image();
  testsupport::BoxRecorder boxes;
  for (const QString& path : {QString{}, Path("nothing-here.cfg")}) {
    FileDialogAnswer answer(path);
    OnFileOpen(nullptr, frame);
  }
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(frame.Image() == before);
  EXPECT_EQ(frame.shows, 0);
}

// A device that delivers `data` up to `failAt` bytes and then fails.
class FailingDevice : public QIODevice {
 public:
  FailingDevice(QByteArray data, qint64 failAt) : data_(std::move(data)), failAt_(failAt) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }

 protected:
  qint64 readData(char* out, qint64 max) override {
    if (pos_ >= failAt_) return -1;
    const qint64 n = std::min(max, failAt_ - pos_);
    memcpy(out, data_.constData() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }
  bool isSequential() const override { return true; }

 private:
  QByteArray data_;
  qint64 failAt_;
  qint64 pos_ = 0;
};

TEST_F(ParameterFileCommands, AReadErrorPartWayKeepsTheLinesReadBefore) {
  FrameModel source;
  FillRandom(source, 9);
  const QByteArray text = QByteArray::fromStdString(FormatParameterFile(source));
  // Fail in the middle of line 34, the first line of the second table.
  qint64 failAt = 0;
  for (int line = 0; line < 33; ++line) failAt = text.indexOf('\n', failAt) + 1;
  FailingDevice device(text, failAt + 5);
  FillRandom(frame, 10);
  const ParameterImage before = frame.Image();
  EXPECT_FALSE(ReadParameterFile(device, frame));
  EXPECT_EQ(frame.IgnitionTpsMapA.Cells[29][24], source.IgnitionTpsMapA.Cells[29][24]);
  EXPECT_EQ(frame.IgnitionTpsMapA.RowCount, source.IgnitionTpsMapA.RowCount);
  EXPECT_EQ(frame.IgnitionTpsMapB, before.IgnitionTpsMapB);
}

TEST_F(ParameterFileCommands, OpenThatMeetsAReadErrorTellsTheUser) {
  // Opening succeeds, but reading the start of this process's memory fails.
  {
    QFile probe(QStringLiteral("/proc/self/mem"));
    char byte;
    if (!probe.open(QIODevice::ReadOnly) || probe.read(&byte, 1) != -1)
      GTEST_SKIP() << "no file here that fails to read after opening";
  }
  FileDialogAnswer answer(QStringLiteral("/proc/self/mem"));
  testsupport::BoxRecorder boxes;
  OnFileOpen(nullptr, frame);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM9");
  EXPECT_TRUE(boxes.boxes[0].text.contains("/proc/self/mem"));
  EXPECT_EQ(frame.shows, 1);
}

}  // namespace
}  // namespace v9
