/*
 * Checks how a device is read line by line and how a small document of numbers is saved and opened
 * through FrameDocument. The document's text goes out as one number per line, and NumbersReader
 * puts each line back by its position. AnsweredFiles supplies the path and BoxRecorder catches the
 * boxes and answers them, so both must exist before SaveAs or Open is called. The shown counter
 * tells whether an open went through, since a refused or declined file must leave both it and the
 * values alone.
 */
#include "common/files/widgets/DocumentCommands.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FileTexts.h"
#include "support/TestSupport.h"

namespace common::files {
namespace {

// Gathers the lines of a text and expects the read to succeed. The bytes are copied first because
// QBuffer works on a QByteArray it can modify.
std::vector<std::string> LinesOf(const QByteArray& bytes) {
  QByteArray copy = bytes;
  QBuffer device(&copy);
  device.open(QIODevice::ReadOnly);
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadDeviceLines(device, [&](std::string_view l) { lines.emplace_back(l); }));
  return lines;
}

TEST(ReadDeviceLines, EndsLinesAtLfOrCrLfAndKeepsALastLineWithoutItsEnd) {
  // An empty line in the middle counts as a line, but a line end at the very end of the text does
  // not start another one.
  EXPECT_EQ(LinesOf("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(LinesOf("x\r\n"), (std::vector<std::string>{"x"}));
  EXPECT_TRUE(LinesOf("").empty());
  // A line that runs across the reads of the device arrives whole.
  const QByteArray lng(200000, 'v');
  EXPECT_EQ(LinesOf("a\n" + lng + "\r\nb"), (std::vector<std::string>{"a", lng.toStdString(), "b"}));
}

// A device that hands out its text, then fails.
class FailingDevice : public QIODevice {
 public:
  QByteArray text;
 protected:
  // Hands out at most max bytes and drops them from the text, so the next call goes on from there.
  // Once the text is used up it returns -1, which QIODevice takes as an error.
  qint64 readData(char* data, qint64 max) override {
    if (text.isEmpty()) return -1;
    const qint64 n = std::min<qint64>(max, text.size());
    std::memcpy(data, text.constData(), static_cast<size_t>(n));
    text.remove(0, n);
    return n;
  }
  // QIODevice declares this pure virtual, so the class needs it although the test only reads.
  qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(ReadDeviceLines, AFailingDeviceIsReportedAfterTheLinesBeforeTheFailure) {
  FailingDevice device;
  device.text = "one\ntwo\nthr";
  device.open(QIODevice::ReadOnly);
  std::vector<std::string> lines;
  EXPECT_FALSE(ReadDeviceLines(device, [&](std::string_view l) { lines.emplace_back(l); }));
  // "thr" had no line end when the device failed, so it is not passed on; it may be only part of a
  // line. At a regular end of the text such a line is kept.
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
}

// A document of up to three numbers, one a line, and how often it was shown.
struct Numbers {
  std::vector<int> values;
  int shown = 0;
};

// Line i into value i.
struct NumbersReader {
  // Refers to the caller's vector, which must outlive the reader.
  std::vector<int>& values;
  size_t next = 0;
  void ReadLine(std::string_view line) {
    // Grows the vector only when a line lies past its end. Values beyond the last line read
    // therefore stay: two lines read into {1, 2, 3} replace the first two and keep the 3.
    if (values.size() <= next) values.resize(next + 1);
    // std::stoi stops at the first character that is not part of the number, so "4\t5" gives 4; a
    // line without a leading number makes it throw.
    values[next++] = std::stoi(std::string(line));
  }
};

// The three functions write the text, read it back and show the document. The read function names
// kNumbers itself, which works because it runs only on an open, after the constant has been built.
const FrameDocument<Numbers> kNumbers{
    {QStringLiteral("Numbers(*.num)"), QStringLiteral("num"), QStringLiteral("number file"),
     QStringLiteral("Numbers"), NumberFileFormat{3, nullptr}, QStringLiteral("Numbers < Open file >")},
    [](const Numbers& n) {
      std::string text;
      for (int v : n.values) text += std::to_string(v) + "\r\n";
      return text;
    },
    [](QIODevice& device, Numbers& n) {
      // The reader fills a copy of the values, so a file that turns out wrong halfway leaves the
      // document's own values as they were.
      return ReadIntoCopy(device, kNumbers.kind.format, n.values,
                          [](std::vector<int>& copy) { return NumbersReader{copy}; });
    },
    [](Numbers& n) { ++n.shown; }};

// Answers each request for a file with path while it lives. The handler holds this object's
// address and reads path when asked, so a test can set or change the path after construction.
struct AnsweredFiles {
  QString path;
  AnsweredFiles() {
    platform::SetFileHandlerForTest([this](bool, const QString&) { return path; });
  }
  // Takes the handler out again, as it would otherwise point to a destroyed object.
  ~AnsweredFiles() { platform::SetFileHandlerForTest(nullptr); }
};

TEST(FrameDocument, SaveAsWritesTheTextAndOpenReadsItBackAndShowsItOnce) {
  QTemporaryDir dir;
  AnsweredFiles files;
  files.path = dir.filePath("a.num");
  testsupport::BoxRecorder boxes;
  Numbers saved{{4, -7, 12}};
  kNumbers.SaveAs(nullptr, saved);
  QFile file(files.path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("4\r\n-7\r\n12\r\n"));
  EXPECT_EQ(saved.shown, 0);

  Numbers opened{{1}};
  kNumbers.Open(nullptr, opened);
  EXPECT_EQ(opened.values, saved.values);
  EXPECT_EQ(opened.shown, 1);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(FrameDocument, AFileOfAnotherKindIsRefusedInABoxAndChangesAndShowsNothing) {
  QTemporaryDir dir;
  AnsweredFiles files;
  files.path = dir.filePath("b.num");
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(files.path, "1\r\nabc\r\n"));
  testsupport::BoxRecorder boxes;
  Numbers opened{{5, 6}};
  kNumbers.Open(nullptr, opened);
  EXPECT_EQ(opened.values, (std::vector<int>{5, 6}));
  EXPECT_EQ(opened.shown, 0);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "Numbers < Open file >");
}

// The same document, its three lines of one value each; a file named .log
// is recognised as another file of the program.
LineShape OneValue(int) { return {1, false}; }
// Takes its text function from kNumbers, so it must stay below it: constants of one source file
// are built in the order they are defined. The read function uses this document's own format.
const FrameDocument<Numbers> kShapedNumbers{
    {QStringLiteral("Numbers(*.num)"), QStringLiteral("num"), QStringLiteral("number file"),
     QStringLiteral("Numbers"), ShapedLinesFormat<&OneValue>(3), QStringLiteral("Numbers < Open file >"),
     QStringLiteral("every number"),
     {{[](const QString& path) { return path.endsWith(".log"); },
       QStringLiteral("a datalog file; open it in the datalogger")}}},
    kNumbers.text,
    [](QIODevice& device, Numbers& n) {
      return ReadIntoCopy(device, kShapedNumbers.kind.format, n.values,
                          [](std::vector<int>& copy) { return NumbersReader{copy}; });
    },
    [](Numbers& n) { ++n.shown; }};

TEST(FrameDocument, AFileOfAnotherShapeIsTakenOnlyOnYesToAQuestionThatDefaultsToNo) {
  QTemporaryDir dir;
  AnsweredFiles files;
  struct Case {
    const char* name;
    const char* text;
    QString expected;  // the box's text after the file's path
    std::vector<int> taken;  // the values on Yes
  };
  const Case cases[] = {
      {"short.num", "4\r\n5\r\n",
       "does not have the shape of a number file: the file ends after line 2 where a number file has 3 lines.\n"
       "Opening it replaces every number with the numbers it holds. Open it anyway?",
       {4, 5, 3}},
      {"short.log", "4\t5\r\n",
       "is a datalog file; open it in the datalogger.\n"
       "It does not have the shape of a number file: line 1 holds 2 values where a number file has 1.\n"
       "Opening it replaces every number with the numbers it holds. Open it anyway?",
       {4, 2, 3}},
  };
  for (const Case& c : cases) {
    files.path = dir.filePath(c.name);
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(files.path, c.text));
    for (const int answer : {platform::IDNO, platform::IDYES}) {
      // A new recorder and a new document for each answer, so the single box and the shown count
      // belong to this open alone.
      testsupport::BoxRecorder boxes(answer);
      Numbers opened{{1, 2, 3}};
      kShapedNumbers.Open(nullptr, opened);
      ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
      EXPECT_EQ(boxes.boxes[0].text, "The file\n" + files.path + "\n" + c.expected);
      EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::YesNo);
      EXPECT_EQ(boxes.boxes[0].defaultAnswer, platform::IDNO);
      EXPECT_EQ(boxes.boxes[0].title, "Numbers < Open file >");
      EXPECT_EQ(opened.shown, answer == platform::IDYES ? 1 : 0) << c.name;
      const std::vector<int> expected = answer == platform::IDYES ? c.taken : std::vector<int>{1, 2, 3};
      EXPECT_EQ(opened.values, expected) << c.name;
    }
  }
}

// A line too many is refused outright, unlike a file that is too short: the recorder would answer
// Yes, yet the value 7 stays.
TEST(FrameDocument, ARefusedFileThatIsRecognisedIsNamedForWhatItIs) {
  QTemporaryDir dir;
  AnsweredFiles files;
  files.path = dir.filePath("long.log");
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(files.path, "1\r\n2\r\n3\r\n4\r\n"));
  testsupport::BoxRecorder boxes(platform::IDYES);
  Numbers opened{{7}};
  kShapedNumbers.Open(nullptr, opened);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The file\n" + files.path +
                                     "\nis a datalog file; open it in the datalogger.\n"
                                     "It is not a number file: line 4 comes after the last line of a number file "
                                     "(3 lines).\nNo value has been changed.");
  EXPECT_EQ(opened.values, std::vector<int>{7});
  EXPECT_EQ(opened.shown, 0);
}

}  // namespace
}  // namespace common::files
