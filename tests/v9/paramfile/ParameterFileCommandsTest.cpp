/*
 * Runs the Save As and Open commands on files in a temporary folder, with the dialogs and message
 * boxes answered by the test instead of a user. A frame is filled from a seed or with the
 * defaults, the command runs, and then the bytes on disk, the recorded boxes and the frame's
 * values are checked. The same seed gives the same values, so a second frame filled alike records
 * what was held before. The dialog handler is shared state: a FileDialogAnswer has to exist before
 * the command runs and takes the handler away when it ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <random>

#include "BoxTitles.h"
#include "FileSizeCap.h"
#include "ParamFileFixtures.h"
#include "FileTexts.h"
#include "TestSupport.h"
#include "v9/core/ParameterFile.h"
#include "v9/core/ValueRanges.h"
#include "v9/paramfile/ParameterFileCommands.h"

namespace v9 {
namespace {

using paramfiletest::CountingFrame;
// Every value the file keeps random, each inside what its editor keeps.
void FillInRange(FrameModel& f, unsigned seed) { paramfiletest::FillRandomInRange(f, seed); }
using paramfiletest::JoinLines;
using paramfiletest::SplitCrLf;

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Answers the file dialogs with `path` and records what was asked.
struct FileDialogAnswer {
  // The handler keeps a pointer to this object, so the object must stay in place until the command
  // has returned. An empty path plays the part of a cancelled dialog.
  explicit FileDialogAnswer(QString path) : path(std::move(path)) {
    platform::SetFileHandlerForTest([this](bool save, const QString&) {
      asked.push_back(save);
      // this-> is required: a plain path would name the constructor's parameter, which the lambda
      // does not capture and whose content has been moved away.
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
  FillInRange(frame, 3);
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

// Every box of the parameter file commands names the program and its
// topic: Open's refusal and question, Save As's question and failure.
TEST_F(ParameterFileCommands, EveryBoxTitleNamesTheProgramAndItsTopic) {
  testsupport::ExpectFileBoxTitles(
      dir.path(),
      testsupport::ParameterFileBoxCases("QueltECM v9 < Open file >", "QueltECM v9 < Save file >"),
      [&](bool saveAs) { saveAs ? OnFileSaveAs(nullptr, frame) : OnFileOpen(nullptr, frame); }, {"QueltECM v9"},
      QStringLiteral(".cfg"));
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
  testsupport::WriteText(Path("tune.cfg"), old);
  FileDialogAnswer answer(Path("tune.cfg"));
  testsupport::BoxRecorder boxes(platform::IDNO);
  OnFileSaveAs(nullptr, frame);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "File is already exists, Do you want replace it?");
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Save file >");
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Question);
  EXPECT_EQ(ReadAll(Path("tune.cfg")), old);
  EXPECT_EQ(Entries(), QStringList{"tune.cfg"});
}

TEST_F(ParameterFileCommands, SaveAsOverAnExistingFileAnsweredYesReplacesIt) {
  // The old content is 200000 times the letter x, which the new text does not contain, so any part
  // of it that survived before, inside or after that text would be found.
  testsupport::WriteText(Path("tune.cfg"), QByteArray(200000, 'x'));
  FileDialogAnswer answer(Path("tune.cfg"));
  testsupport::BoxRecorder boxes(platform::IDYES);
  OnFileSaveAs(nullptr, frame);
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(ReadAll(Path("tune.cfg")).toStdString(), FormatParameterFile(frame));
  EXPECT_EQ(Entries(), QStringList{"tune.cfg"});
}

TEST_F(ParameterFileCommands, SaveAsIntoAMissingFolderSaysSoAndCreatesNothing) {
  // Path() only builds the name and does not create the folder. Nothing exists at the target, so
  // no replace question comes and the one box is the failure.
  FileDialogAnswer answer(Path("missing/tune.cfg"));
  testsupport::BoxRecorder boxes;
  OnFileSaveAs(nullptr, frame);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Save file >");
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::Ok);
  EXPECT_TRUE(boxes.boxes[0].text.contains(Path("missing/tune.cfg")));
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(ParameterFileCommands, SaveAsThatCannotPutTheFileInPlaceLeavesWhatWasThere) {
  // A folder of the chosen name cannot be replaced by the finished file:
  // the failure says so at once, without the replace question.
  ASSERT_TRUE(QDir(dir.path()).mkdir("tune.cfg"));
  // The file inside shows that the folder was neither emptied nor swapped for a file. The recorder
  // below would answer Yes to a replace question, but such a question would count as a second box.
  testsupport::WriteText(Path("tune.cfg/inside"), "kept");
  FileDialogAnswer answer(Path("tune.cfg"));
  testsupport::BoxRecorder boxes(platform::IDYES);
  OnFileSaveAs(nullptr, frame);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Save file >");
  EXPECT_EQ(boxes.boxes[0].text, "The parameter file could not be saved:\n" + Path("tune.cfg") +
                                     "\nIt is a folder, not a regular file\n"
                                     "An existing file of that name was left unchanged.");
  EXPECT_EQ(ReadAll(Path("tune.cfg/inside")), "kept");
  EXPECT_EQ(Entries(), QStringList{"tune.cfg"});  // no temporary file left
}

TEST_F(ParameterFileCommands, SaveOpenSaveGivesTheSameBytesAndReloadsThePageOnce) {
  FillInRange(frame, 5);
  {
    FileDialogAnswer answer(Path("a.cfg"));
    OnFileSaveAs(nullptr, frame);
  }
  // The second frame starts from another seed, so a value that Open failed to take from a.cfg
  // would still hold the number from seed 6 and make b.cfg differ.
  CountingFrame other;
  FillInRange(other, 6);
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
  FillInRange(frame, 8);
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

// The flags belong to the frame and not to its ParameterImage, so comparing Image() does not see
// them. A test that must prove nothing changed compares this copy as well.
std::vector<std::int32_t> Flags(const FrameModel& f) {
  return {std::begin(f.ProcessEnableFlags), std::end(f.ProcessEnableFlags)};
}

TEST_F(ParameterFileCommands, OpenRefusesAFileThatIsNotAParameterFileAndChangesNothing) {
  FrameModel source;
  FillInRange(source, 21);
  const std::vector<std::string> lines = SplitCrLf(FormatParameterFile(source));
  ASSERT_EQ(lines.size(), 801u);
  // The written file with line `number` (from 1) replaced.
  auto with = [&lines](size_t number, std::string line) {
    // Works on a copy of the lines, so the cases do not build on one another, and the new line
    // gets its CR LF from JoinLines. The number must lie between 1 and 801.
    std::vector<std::string> l = lines;
    l[number - 1] = std::move(line);
    return JoinLines(l, 0, l.size());
  };
  std::mt19937 rng(4);
  std::string noise(50 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(rng());
  noise[0] = '7';
  noise[1] = '\x02';

  struct Case {
    const char* what;
    std::string text;
    const char* why;  // what the box says of the line
  };
  const Case cases[] = {
      {"random bytes", noise, "line 1 holds the control byte 0x02, which a parameter file never holds"},
      {"a NUL in a cell row", with(40, "1\t2\t" + std::string(1, '\0') + "3\t"),
       "line 40 holds the control byte 0x00, which a parameter file never holds"},
      {"an escape in a curve line", with(331, "1.00\t\x1b" "2.00\t"),
       "line 331 holds the control byte 0x1b, which a parameter file never holds"},
      {"one line too many", JoinLines(lines, 0, lines.size()) + "1\t2\t\r\n",
       "line 802 comes after the last line of a parameter file (801 lines)"},
      {"a word in the scalar line", with(431, "1\t2\tthree\t4"), "line 431 holds \"three\" where a number belongs"},
      {"an empty value in a count line", with(33, "\t11"), "line 33 holds \"\" where a number belongs"},
      {"no number in a curve line", with(801, "0.00\tinf\t"), "line 801 holds \"inf\" where a number belongs"},
  };
  for (const Case& c : cases) {
    testsupport::WriteText(Path("tune.cfg"), QByteArray::fromStdString(c.text));
    CountingFrame target;
    FillInRange(target, 22);
    const ParameterImage before = target.Image();
    const std::vector<std::int32_t> flagsBefore = Flags(target);
    FileDialogAnswer answer(Path("tune.cfg"));
    testsupport::BoxRecorder boxes;
    OnFileOpen(nullptr, target);
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Open file >") << c.what;
    EXPECT_EQ(boxes.boxes[0].text, "The file\n" + Path("tune.cfg") + "\nis not a parameter file: " + c.why +
                                       ".\nNo value has been changed. Open a parameter file saved with Save As.")
        << c.what;
    EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::Ok) << c.what;
    EXPECT_TRUE(target.Image() == before) << c.what;
    EXPECT_EQ(Flags(target), flagsBefore) << c.what;
    EXPECT_EQ(target.shows, 0) << c.what;
  }
}

TEST_F(ParameterFileCommands, OpenTakesEveryWrittenFileAndAShorterOneKeepsTheMissingLinesValues) {
  FrameModel source, held, defaults;
  FillInRange(source, 31);
  // The targets below are filled from seed 32 too, so heldLines is the text each of them would
  // give before its Open.
  FillInRange(held, 32);  // what the program holds before each Open
  ResetAllDefaults(defaults);
  const std::string written = FormatParameterFile(source);
  const std::vector<std::string> lines = SplitCrLf(written);
  const std::vector<std::string> heldLines = SplitCrLf(FormatParameterFile(held));
  const std::string defaultsFile = FormatParameterFile(defaults);
  struct Case {
    const char* what;
    std::string text;
    std::string saved;  // what Save As writes afterwards
    bool asks;          // a shorter file is taken on Yes only
  };
  const Case cases[] = {
      {"the written file", written, written, false},
      {"with bare LF line ends", JoinLines(lines, 0, lines.size(), "\n"), written, false},
      {"with empty lines after the last", written + "\r\n\r\n", written, false},
      {"the defaults' file", defaultsFile, defaultsFile, false},
      {"only the first table", JoinLines(lines, 0, 33),
       JoinLines(lines, 0, 33) + JoinLines(heldLines, 33, heldLines.size() - 33), true},
  };
  for (const Case& c : cases) {
    testsupport::WriteText(Path("tune.cfg"), QByteArray::fromStdString(c.text));
    CountingFrame target;
    FillInRange(target, 32);
    FileDialogAnswer answer(Path("tune.cfg"));
    testsupport::BoxRecorder boxes(platform::IDYES);
    OnFileOpen(nullptr, target);
    EXPECT_EQ(boxes.boxes.size(), c.asks ? 1u : 0u) << c.what;
    // EXPECT_EQ does not stop the test, so the list is checked again before boxes[0] is read.
    if (c.asks && !boxes.boxes.empty())
      EXPECT_TRUE(boxes.boxes[0].text.contains("the file ends after line 33 where a parameter file has 801 lines"))
          << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(target.shows, 1) << c.what;
    EXPECT_EQ(FormatParameterFile(target), c.saved) << c.what;
  }
}

// A v9 .log of `records` records: its header and TAB-separated samples.
std::string V9Log(int records) {
  return (QByteArray::number(records) + "\t3\r\n" + testsupport::CountingRecords(records, 19)).toStdString();
}

TEST_F(ParameterFileCommands, AFileOfAnotherShapeIsAskedAboutAndTakenOnlyOnYes) {
  FrameModel held;
  FillInRange(held, 41);
  const std::string heldFile = FormatParameterFile(held);
  std::string row;  // a whole row line of a table
  // Gives the values 0 to 24, each with its TAB. The substr() below drops just the last TAB, so
  // the count of 25 is right and only the ending of the line is wrong.
  for (int k = 0; k < 25; ++k) row += std::to_string(k) + "\t";
  struct Case {
    const char* what;
    std::string text;
    const char* why;
    const char* note;  // what the box says the file is
  };
  // The last case keeps the first 30 lines, the cell rows of the first table, and puts two values
  // where its 25 column axis values belong. The text also stops there, but the box names the line
  // that departs first.
  const Case cases[] = {
      {"a short datalog", V9Log(200), "line 1 holds 2 values where a parameter file has 25",
       "is a datalog file; open it in the datalogger."},
      {"a datalog without records", V9Log(0), "line 1 holds 2 values where a parameter file has 25",
       "is a datalog file; open it in the datalogger."},
      {"a row without its last TAB", row.substr(0, row.size() - 1) + "\r\n",
       "line 1 ends without the TAB a parameter file ends it with", "does not have the shape"},
      {"one value", "7\r\n", "line 1 holds 1 value where a parameter file has 25", "does not have the shape"},
      {"an empty file", "", "the file is empty where a parameter file has 801 lines", "does not have the shape"},
      {"a whole file with an axis line cut short", JoinLines(SplitCrLf(heldFile), 0, 30) + "1\t2\r\n",
       "line 31 holds 2 values where a parameter file has 25", "does not have the shape"},
  };
  for (const Case& c : cases) {
    testsupport::WriteText(Path("other.cfg"), QByteArray::fromStdString(c.text));
    for (const int answerWith : {platform::IDNO, platform::IDYES}) {
      CountingFrame target;
      FillInRange(target, 41);
      FileDialogAnswer answer(Path("other.cfg"));
      testsupport::BoxRecorder boxes(answerWith);
      OnFileOpen(nullptr, target);
      ASSERT_GE(boxes.boxes.size(), 1u) << c.what;
      const platform::BoxRequest& box = boxes.boxes[0];
      EXPECT_EQ(box.buttons, platform::BoxButtons::YesNo) << c.what;
      EXPECT_EQ(box.defaultAnswer, platform::IDNO) << c.what;
      EXPECT_EQ(box.icon, platform::BoxIcon::Question) << c.what;
      EXPECT_TRUE(box.text.startsWith("The file\n" + Path("other.cfg") + "\n")) << c.what;
      EXPECT_TRUE(box.text.contains(QString::fromLatin1(c.why))) << box.text.toStdString();
      EXPECT_TRUE(box.text.contains(QString::fromLatin1(c.note))) << box.text.toStdString();
      EXPECT_TRUE(box.text.contains("replaces every table and setting")) << box.text.toStdString();
      if (answerWith == platform::IDNO) {
        EXPECT_EQ(boxes.boxes.size(), 1u) << c.what;
        EXPECT_EQ(FormatParameterFile(target), heldFile) << c.what;
        EXPECT_EQ(target.shows, 0) << c.what;
        continue;
      }
      // Yes: read as the format says, into what was held, then every value
      // held to its range, which a second box tells.
      FrameModel expected;
      FillInRange(expected, 41);
      ParameterFileReader reader(expected);
      reader.ReadText(c.text);
      common::files::HeldValues held;
      HoldParameterRanges(expected, expected.ProcessEnableFlags, held);
      // The question is one box. A second comes only if at least one value had to be moved into
      // its range, which the same steps on the expected frame tell.
      EXPECT_EQ(boxes.boxes.size(), held.Count() > 0 ? 2u : 1u) << c.what;
      EXPECT_EQ(FormatParameterFile(target), FormatParameterFile(expected)) << c.what;
      EXPECT_EQ(target.shows, 1) << c.what;
    }
  }
}

TEST_F(ParameterFileCommands, ARefusedDatalogOrFirmwareFileIsNamedForWhatItIs) {
  FillInRange(frame, 42);
  const std::string before = FormatParameterFile(frame);
  // The header (the start field, four passed over, the three erase
  // parameters, the end field), record 0 after it, then records 1..4777.
  std::string firmware = "3000" "0000" "0000" "0000" "0000" "0001" "0002" "0003" "3FFF";
  // Each turn adds 128 characters and CR LF. The header is nine fields of four digits, 36
  // characters without a line end, so record 0 shares the first line with it. The text has 36 +
  // 4778 x 130 = 621176 bytes, below the format's limit of 1048576, so its size alone does not
  // rule it out.
  for (int k = 0; k < 4778; ++k) firmware += std::string(128, k % 2 ? 'A' : '1') + "\r\n";
  struct Case {
    const char* what;
    std::string text;
    const char* note;
  };
  const Case cases[] = {
      {"a long datalog", V9Log(900), "is a datalog file; open it in the datalogger."},
      {"a firmware file", firmware, "is a firmware file; open it in Upgrade Firmware...."},
  };
  for (const Case& c : cases) {
    testsupport::WriteText(Path("other.bin"), QByteArray::fromStdString(c.text));
    FileDialogAnswer answer(Path("other.bin"));
    // A Yes stands ready, yet just one Ok box appears: these files are refused outright, where the
    // short datalog in the test above can still be taken.
    testsupport::BoxRecorder boxes(platform::IDYES);
    OnFileOpen(nullptr, frame);
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::Ok) << c.what;
    EXPECT_TRUE(boxes.boxes[0].text.contains(QString::fromLatin1(c.note))) << boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.contains("It is not a parameter file: ")) << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(FormatParameterFile(frame), before) << c.what;
    EXPECT_EQ(frame.shows, 0) << c.what;
  }
}

// A device that delivers `data` up to `failAt` bytes and then fails.
class FailingDevice : public QIODevice {
 public:
  // Unbuffered makes reads go to readData() without QIODevice reading ahead into a buffer of its
  // own, so the failure falls at the chosen byte.
  FailingDevice(QByteArray data, qint64 failAt) : data_(std::move(data)), failAt_(failAt) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }

 protected:
  // Hands out at most the bytes left before failAt_, then -1, which QIODevice takes as an error.
  // With failAt_ 100 and requests of 64 the results are 64, 36 and -1. failAt_ must not exceed the
  // size of the data, since the copy is bounded by failAt_ and not by that size.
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
  FillInRange(source, 9);
  const QByteArray text = QByteArray::fromStdString(FormatParameterFile(source));
  // Fail in the middle of line 34, the first line of the second table.
  qint64 failAt = 0;
  for (int line = 0; line < 33; ++line) failAt = text.indexOf('\n', failAt) + 1;
  FailingDevice device(text, failAt + 5);
  FillInRange(frame, 10);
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
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Open file >");
  EXPECT_TRUE(boxes.boxes[0].text.contains("/proc/self/mem"));
  // Unlike a refused or missing file, a read error still reloads the page, because the lines read
  // before it stay in the frame.
  EXPECT_EQ(frame.shows, 1);
}

// A save cut short (a full disk) names the system's reason, not the file's
// generic "Unknown error", and leaves the file that was there as it was.
TEST_F(ParameterFileCommands, ASaveCutShortNamesTheSystemsReasonAndKeepsTheOldFile) {
  testsupport::WriteText(Path("tune.cfg"), "kept");
  FileDialogAnswer answer(Path("tune.cfg"));
  testsupport::BoxRecorder boxes(platform::IDYES);
  {
    // The cap holds for this block only, so it is gone before the checks look at the folder. The
    // 801 lines take 1602 bytes for their CR LF alone, so the save cannot fit into 1024.
    testsupport::FileSizeCap cap(1024);
    OnFileSaveAs(nullptr, frame);
  }
  ASSERT_EQ(boxes.boxes.size(), 2u);  // the replace question, then the failure
  EXPECT_TRUE(boxes.boxes[1].text.contains(Path("tune.cfg"))) << boxes.boxes[1].text.toStdString();
  // This is the system's text for EFBIG, the error of a write beyond the file size limit.
  EXPECT_TRUE(boxes.boxes[1].text.contains("File too large")) << boxes.boxes[1].text.toStdString();
  EXPECT_EQ(ReadAll(Path("tune.cfg")), "kept");
  EXPECT_EQ(Entries(), QStringList{"tune.cfg"});  // no temporary file left
}

}  // namespace
}  // namespace v9
