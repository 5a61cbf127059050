// The Open and Save As commands: dialogs, the replace question, failures
// and the reload of the page on show.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "mini/core/FrameModel.h"
#include "mini/app/PageInterface.h"
#include "mini/core/ParameterFile.h"
#include "mini/core/ValueRanges.h"
#include "mini/paramfile/ParameterFileCommands.h"
#include "mini/paramfile/ParamFileFixtures.h"
#include "platform/widgets/Dialogs.h"
#include "support/BoxTitles.h"
#include "support/FileTexts.h"
#include "support/TestSupport.h"

namespace mini {
namespace {

// Counts the calls an Open makes on the page on show. A count that stays 0 proves that a cancelled
// or refused command never reached the page, and a 1 proves that it was reloaded just once.
struct CountingView : PageView {
  int loads = 0, calibrations = 0;
  void LoadTables() override { ++loads; }
  void ShowTpsCalibration() override { ++calibrations; }
  void Repaint() override {}
};

// Serves its one view for whichever tab is current and null for the others, so a reload meant for
// a page not on show is not counted. The view is mutable because PageViewOf is const but hands out
// a pointer through which the counters change.
struct Model : FrameModel {
  int tab = 0;
  mutable CountingView view;
  int CurrentTab() const override { return tab; }
  PageView* PageViewOf(int t) const override { return t == tab ? &view : nullptr; }
};

struct ParameterFileCommandsTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath("engine.cfg");
    // Stands in for the file dialog of both commands, since it ignores its arguments. It reads
    // answerPath when the command runs, so a test sets that first; an empty path is a cancelled
    // dialog.
    platform::SetFileHandlerForTest([this](bool, const QString&) { return answerPath; });
    model.DefaultAll();
  }
  // The handler holds a pointer to this fixture, so it must be gone before the fixture is
  // destroyed, or a later dialog would call into a dead object.
  void TearDown() override { platform::SetFileHandlerForTest(nullptr); }
  QByteArray Contents() {
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  }
  QTemporaryDir dir;
  QString path, answerPath;
  Model model;
  // Answers No to every question until a test calls SetAnswer, so a test that expects a file or
  // value to be taken has to set Yes itself.
  testsupport::BoxRecorder boxes{platform::IDNO};
};

TEST_F(ParameterFileCommandsTest, SaveAsOntoAnExistingFileAnsweredNoLeavesItAsItWas) {
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, "old\r\n"));
  answerPath = path;
  OnFileSaveAs(nullptr, model);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "File is already exists, Do you want replace it?");
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Question);
  EXPECT_EQ(Contents(), "old\r\n");

  // The file still exists after the No, so the same command asks again, and this time the whole
  // old text must give way to the model's.
  boxes.SetAnswer(platform::IDYES);
  OnFileSaveAs(nullptr, model);
  EXPECT_EQ(Contents().toStdString(), FormatParameterFile(model));
}

TEST_F(ParameterFileCommandsTest, SaveAsOfANewFileAsksNothing) {
  answerPath = path;
  OnFileSaveAs(nullptr, model);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(Contents().toStdString(), FormatParameterFile(model));
}

TEST_F(ParameterFileCommandsTest, ASaveThatCannotBeWrittenIsToldInABox) {
  // The folder is missing, so the write must fail. As no file is there to replace, no question
  // comes first and the failure is the only box.
  answerPath = dir.filePath("no-such-folder/engine.cfg");
  OnFileSaveAs(nullptr, model);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Error);
  EXPECT_FALSE(QFile::exists(answerPath));
}

// Every box of the parameter file commands names the program and its
// topic: Open's refusal and question, Save As's question and failure.
TEST_F(ParameterFileCommandsTest, EveryBoxTitleNamesTheProgramAndItsTopic) {
  testsupport::ExpectFileBoxTitles(
      dir.path(),
      testsupport::ParameterFileBoxCases("TORQUILL v2015 < Open file >", "TORQUILL v2015 < Save file >"),
      [&](bool saveAs) { saveAs ? OnFileSaveAs(nullptr, model) : OnFileOpen(nullptr, model); }, {"TORQUILL v2015"},
      QStringLiteral(".cfg"));
}

TEST_F(ParameterFileCommandsTest, CancelledDialogsAndAMissingFileDoNothing) {
  // The model is compared through its file text, which covers what a parameter file keeps and
  // nothing beyond it.
  const std::string before = FormatParameterFile(model);
  answerPath.clear();
  OnFileSaveAs(nullptr, model);
  OnFileOpen(nullptr, model);
  answerPath = dir.filePath("missing.cfg");
  OnFileOpen(nullptr, model);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(model.view.loads, 0);
  EXPECT_EQ(FormatParameterFile(model), before);
}

TEST_F(ParameterFileCommandsTest, OpenLoadsTheFileAndReloadsTheTrimSetupPageWithItsCalibration) {
  ParameterImage saved;
  paramfiletest::FillRandomInRange(saved, 11);
  // Set after the random fill, which would overwrite them. They have to lie within their ranges,
  // or the Open would hold them to other numbers and show a box, and the checks below would fail.
  saved.TpsVoltMin = 37;
  saved.TpsVoltMax = 463;
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, QByteArray::fromStdString(FormatParameterFile(saved))));
  answerPath = path;
  // The model's view now stands for tab 5, where the calibration has to be shown in addition to
  // the table load.
  model.tab = 5;
  OnFileOpen(nullptr, model);
  EXPECT_EQ(model.TpsVoltMin, 37);
  EXPECT_EQ(model.TpsVoltMax, 463);
  EXPECT_EQ(FormatParameterFile(model), FormatParameterFile(saved));
  EXPECT_EQ(model.view.loads, 1);
  EXPECT_EQ(model.view.calibrations, 1);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ParameterFileCommandsTest, OpenRefusesAFileThatIsNotAParameterFileAndChangesNothing) {
  ParameterImage source;
  paramfiletest::FillRandomInRange(source, 41);
  const std::vector<std::string> lines = paramfiletest::Lines(FormatParameterFile(source));
  // The cases below count on this length: 724 is the last line that can be damaged and 725 the
  // first that is one too many.
  ASSERT_EQ(lines.size(), 724u);
  // The written file with line `number` (from 1) replaced.
  auto with = [&lines](size_t number, std::string line) {
    std::vector<std::string> l = lines;
    l[number - 1] = std::move(line);
    return paramfiletest::Join(l);
  };
  std::mt19937 rng(5);
  std::string noise(50 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(rng());
  noise[0] = '\0';

  struct Case {
    const char* what;
    std::string text;
    const char* why;  // what the box says of the line
  };
  // The NUL is added as a one-character std::string because a literal holding it would be cut off
  // there when turned into a string.
  const Case cases[] = {
      {"random bytes", noise, "line 1 holds the control byte 0x00, which a parameter file never holds"},
      {"a NUL in an axis line", with(31, "1\t2" + std::string(1, '\0') + "\t3"),
       "line 31 holds the control byte 0x00, which a parameter file never holds"},
      {"a bell in a curve line", with(332, "600.00\t\a\t"),
       "line 332 holds the control byte 0x07, which a parameter file never holds"},
      {"one line too many", paramfiletest::Join(lines) + "5\r\n",
       "line 725 comes after the last line of a parameter file (724 lines)"},
      {"a word in the scalar line", with(431, "37\tfour"), "line 431 holds \"four\" where a number belongs"},
      {"a sign alone in a cell row", with(724, "1\t-\t"), "line 724 holds \"-\" where a number belongs"},
      {"no number in a curve line", with(331, "1.50\tx.25\t"), "line 331 holds \"x.25\" where a number belongs"},
  };
  answerPath = path;
  for (const Case& c : cases) {
    testsupport::WriteText(path, QByteArray::fromStdString(c.text));
    model.DefaultAll();
    // Seed 42 differs from the source's 41, so values of the refused file that slipped into the
    // model would show in the comparison with the image taken here.
    paramfiletest::FillRandomInRange(model, 42);
    const ParameterImage before = model;
    boxes.boxes.clear();
    model.view.loads = 0;
    OnFileOpen(nullptr, model);
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes.boxes[0].title, "TORQUILL v2015 < Open file >") << c.what;
    EXPECT_EQ(boxes.boxes[0].text, "The file\n" + path + "\nis not a parameter file: " + c.why +
                                       ".\nNo value has been changed. Open a parameter file saved with Save As.")
        << c.what;
    EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::Ok) << c.what;
    EXPECT_TRUE(model.Image() == before) << c.what;
    EXPECT_EQ(model.view.loads, 0) << c.what;
  }
}

TEST_F(ParameterFileCommandsTest, OpenTakesEveryWrittenFileAndAShorterOneKeepsTheMissingLinesValues) {
  ParameterImage source, held, defaults;
  paramfiletest::FillRandomInRange(source, 51);
  held.DefaultAll();
  // The loop below fills the model with the same seed, 52, so these lines are what it holds before
  // each Open and what lines absent from a file must still read afterwards.
  paramfiletest::FillRandomInRange(held, 52);  // what the program holds before each Open
  defaults.DefaultAll();
  const std::string written = FormatParameterFile(source);
  const std::vector<std::string> lines = paramfiletest::Lines(written);
  const std::vector<std::string> heldLines = paramfiletest::Lines(FormatParameterFile(held));
  const std::string defaultsFile = FormatParameterFile(defaults);
  std::string lf;
  for (const std::string& l : lines) lf += l + "\n";
  std::vector<std::string> firstTable(lines.begin(), lines.begin() + 33);
  std::vector<std::string> firstTableThenHeld = firstTable;
  firstTableThenHeld.insert(firstTableThenHeld.end(), heldLines.begin() + 33, heldLines.end());
  struct Case {
    const char* what;
    std::string text;
    std::string saved;  // what Save As writes afterwards
    bool asks;          // a shorter file is taken on Yes only
  };
  const Case cases[] = {
      {"the written file", written, written, false},
      {"with bare LF line ends", lf, written, false},
      {"with empty lines after the last", written + "\r\n\r\n", written, false},
      {"the defaults' file", defaultsFile, defaultsFile, false},
      {"only the first table", paramfiletest::Join(firstTable), paramfiletest::Join(firstTableThenHeld), true},
  };
  answerPath = path;
  boxes.SetAnswer(platform::IDYES);
  for (const Case& c : cases) {
    testsupport::WriteText(path, QByteArray::fromStdString(c.text));
    model.DefaultAll();
    paramfiletest::FillRandomInRange(model, 52);
    boxes.boxes.clear();
    model.view.loads = 0;
    OnFileOpen(nullptr, model);
    EXPECT_EQ(boxes.boxes.size(), c.asks ? 1u : 0u) << c.what;
    // EXPECT_EQ does not stop the test, so the empty check keeps a missing box from being indexed.
    if (c.asks && !boxes.boxes.empty())
      EXPECT_TRUE(boxes.boxes[0].text.contains("the file ends after line 33 where a parameter file has 724 lines"))
          << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(model.view.loads, 1) << c.what;
    EXPECT_EQ(FormatParameterFile(model), c.saved) << c.what;
  }
}

// A device that hands out its first bytes and then fails.
class FailingDevice : public QIODevice {
 public:
  explicit FailingDevice(QByteArray data) : data_(std::move(data)) {}
 protected:
  // Hands out at most max bytes and drops them from the front. The two rows of the test below are
  // 52 bytes each, so reads of up to 100 would give 100, then 4, then -1. The -1 is what makes it
  // an error; a plain end of data would let the file pass as merely short.
  qint64 readData(char* out, qint64 max) override {
    if (data_.isEmpty()) {
      setErrorString("device lost");
      return -1;
    }
    const qint64 n = std::min<qint64>(max, data_.size());
    memcpy(out, data_.constData(), n);
    data_.remove(0, n);
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }
 private:
  QByteArray data_;
};

// A row line of a 25-column table starting with `a`, `b`.
QByteArray Row(int a, int b) {
  // Each of the 25 values is followed by a TAB, the last one too, which is the form of a cell row
  // in the file.
  QByteArray row = QByteArray::number(a) + "\t" + QByteArray::number(b) + "\t";
  for (int k = 2; k < 25; ++k) row += "0\t";
  return row + "\r\n";
}

TEST_F(ParameterFileCommandsTest, AReadErrorPartWayIsReportedAndKeepsTheLinesRead) {
  FailingDevice device(Row(1, 2) + Row(3, 4));
  // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so the bytes and the
  // failure come straight from readData.
  ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
  EXPECT_FALSE(ReadParameterFile(device, model));
  EXPECT_EQ(model.IgnitionTpsMapA.Cells[1][1], 4);

  // Read to its end, the one line is a file too short: it waits to be taken.
  QBuffer whole;
  whole.setData(Row(5, 6));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  common::files::ReadOutcome outcome = ReadParameterFile(whole, model);
  EXPECT_FALSE(outcome);
  ASSERT_TRUE(outcome.difference);
  EXPECT_EQ(outcome.difference->fault, common::files::ShapeFault::TooShort);
  // The 2 is left from the failed read above, which shows that the second read has changed nothing
  // yet. Only take() writes the waiting values, and then the cell becomes 6.
  EXPECT_EQ(model.IgnitionTpsMapA.Cells[0][1], 2);
  outcome.take();
  EXPECT_EQ(model.IgnitionTpsMapA.Cells[0][1], 6);
}

// A mini .log of `records` records: its header and TAB-separated samples.
std::string MiniLog(int records) {
  return (QByteArray::number(records) + ".00\t0.05\r\n" + testsupport::CountingRecords(records, 15, -7)).toStdString();
}

TEST_F(ParameterFileCommandsTest, AFileOfAnotherShapeIsAskedAboutAndTakenOnlyOnYes) {
  ParameterImage held;
  held.DefaultAll();
  // Seed 61 is used again before each Open below, so heldFile is exactly what a No has to leave
  // behind.
  paramfiletest::FillRandomInRange(held, 61);
  const std::string heldFile = FormatParameterFile(held);
  struct Case {
    const char* what;
    std::string text;
    const char* why;
    const char* note;  // what the box says the file is
  };
  const Case cases[] = {
      {"a short datalog", MiniLog(200), "line 1 holds 2 values where a parameter file has 25",
       "is a datalog file; open it in the datalogger."},
      {"a scalar line with a TAB at its end",
       [&] {
         std::vector<std::string> l = paramfiletest::Lines(heldFile);
         l[430] += "\t";
         return paramfiletest::Join(l);
       }(),
       "line 431 ends with a TAB where a parameter file has none", "does not have the shape"},
      {"an empty line among the tables",
       [&] {
         std::vector<std::string> l = paramfiletest::Lines(heldFile);
         l[40] = "";
         return paramfiletest::Join(l);
       }(),
       "line 41 holds 0 values where a parameter file has 25", "does not have the shape"},
  };
  answerPath = path;
  for (const Case& c : cases) {
    testsupport::WriteText(path, QByteArray::fromStdString(c.text));
    for (const int answerWith : {platform::IDNO, platform::IDYES}) {
      // Both answers start from the same image, so what a Yes took in cannot reach the next case.
      model.DefaultAll();
      paramfiletest::FillRandomInRange(model, 61);
      model.view.loads = 0;
      boxes.boxes.clear();
      boxes.SetAnswer(answerWith);
      OnFileOpen(nullptr, model);
      // At least one and not exactly one, because a Yes may bring a second box; the exact count is
      // checked for each answer further down.
      ASSERT_GE(boxes.boxes.size(), 1u) << c.what;
      const platform::BoxRequest& box = boxes.boxes[0];
      EXPECT_EQ(box.buttons, platform::BoxButtons::YesNo) << c.what;
      EXPECT_EQ(box.defaultAnswer, platform::IDNO) << c.what;
      EXPECT_TRUE(box.text.startsWith("The file\n" + path + "\n")) << c.what;
      EXPECT_TRUE(box.text.contains(QString::fromLatin1(c.why))) << box.text.toStdString();
      EXPECT_TRUE(box.text.contains(QString::fromLatin1(c.note))) << box.text.toStdString();
      if (answerWith == platform::IDNO) {
        EXPECT_EQ(boxes.boxes.size(), 1u) << c.what;
        EXPECT_EQ(FormatParameterFile(model), heldFile) << c.what;
        EXPECT_EQ(model.view.loads, 0) << c.what;
        continue;
      }
      // Yes: read as the format says, then every value held to its range,
      // which a second box tells.
      ParameterImage expected = held;
      // The expectation starts from the held image because values the text does not supply keep
      // what they had. Reading comes before holding, since the ranges have to be applied to the
      // values just read.
      ParameterFileReader reader(expected);
      reader.ReadText(c.text);
      common::files::HeldValues heldValues;
      HoldParameterRanges(expected, heldValues);
      // The question is always the first box. The second is due only if at least one value was
      // held, so a text with its values in range gives 1.
      EXPECT_EQ(boxes.boxes.size(), heldValues.Count() > 0 ? 2u : 1u) << c.what;
      EXPECT_EQ(FormatParameterFile(model), FormatParameterFile(expected)) << c.what;
      EXPECT_EQ(model.view.loads, 1) << c.what;
    }
  }
}

}  // namespace
}  // namespace mini
