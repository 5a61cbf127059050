#include "common/files/NumberFileCheck.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CountedFile.h"
#include "common/files/widgets/DocumentCommands.h"

namespace common::files {
namespace {

// Three lines; the second holds decimals.
LineNumbers SecondLineDecimals(int index) { return index == 1 ? LineNumbers::Decimals : LineNumbers::Integers; }
const NumberFileFormat kThreeLines{3, &SecondLineDecimals};
// The same, refused when larger than 64 KiB.
const NumberFileFormat kThreeSmallLines{3, &SecondLineDecimals, nullptr, 0, 64 * 1024};

TEST(NumberFileCheck, TakesTheTextsOfTheFormatAndRefusesTheFirstLineThatDoesNotFit) {
  using std::string_literals::operator""s;
  struct Case {
    std::string text;
    int line;  // 0: every line fits
    LineFault fault;
    std::string quoted;
  };
  const Case cases[] = {
      // What a writer produces: row lines with a TAB after each value, axis
      // lines without, negative values and cut decimals.
      {"1\t-2\t3\t\r\n0.50\t-0.00\t\r\n7\t8", 0, {}, ""},
      // A shorter file, empty lines, a short line, bare LF ends.
      {"", 0, {}, ""},
      {"\n\n", 0, {}, ""},
      {"5\n", 0, {}, ""},
      // Text after a number does not matter; blanks before it do not either.
      {"12abc\t 7\t+3\r\n", 0, {}, ""},
      // Empty lines after the last line carry nothing.
      {"1\r\n2\r\n3\r\n\r\n\r\n", 0, {}, ""},
      // A decimal without digits before its point, on a decimal line only.
      {"1\r\n.5\t-.25\t\r\n", 0, {}, ""},
      {".5\r\n", 1, LineFault::NotANumber, ".5"},
      // Bytes no file of numbers holds.
      {"1\t2\r\n3\0\t4\r\n"s, 2, LineFault::ForeignByte, "\0"s},
      {"1\x1b\r\n", 1, LineFault::ForeignByte, "\x1b"},
      {"1\x7f\r\n", 1, LineFault::ForeignByte, "\x7f"},
      {"1\t\f2\r\n", 1, LineFault::ForeignByte, "\f"},
      // A line after the last that holds anything.
      {"1\r\n2\r\n3\r\n\r\n4\t\r\n", 5, LineFault::LineTooMany, ""},
      {"1\r\n2\r\n3\r\n \r\n", 4, LineFault::LineTooMany, ""},
      // Values that are no number at all.
      {"1\r\n2\r\nabc\t\r\n", 3, LineFault::NotANumber, "abc"},
      {"1\t\t2\t\r\n", 1, LineFault::NotANumber, ""},
      {"-\t\r\n", 1, LineFault::NotANumber, "-"},
      {"1\r\nnan\t\r\n", 2, LineFault::NotANumber, "nan"},
      {"1\r\n-x1\t\r\n", 2, LineFault::NotANumber, "-x1"},
      {"1\t2\t \r\n", 1, LineFault::NotANumber, " "},
      // The first fault in the order of the line's bytes.
      {"1\r\nabc\t\x01\t\r\n", 2, LineFault::NotANumber, "abc"},
      {"1\r\n\x01" "bc\tabc\t\r\n", 2, LineFault::ForeignByte, "\x01"},
  };
  for (const Case& c : cases) {
    const std::optional<LineRefusal> refusal = CheckNumberText(c.text, kThreeLines);
    if (c.line == 0) {
      EXPECT_FALSE(refusal) << c.text;
      continue;
    }
    ASSERT_TRUE(refusal) << c.text;
    EXPECT_EQ(refusal->line, c.line) << c.text;
    EXPECT_EQ(refusal->fault, c.fault) << c.text;
    EXPECT_EQ(refusal->text, c.quoted) << c.text;
  }
}

TEST(NumberFileCheck, KeepsTheFirstRefusalAndRefusesEveryLineAfterIt) {
  NumberFileCheck check(kThreeLines);
  EXPECT_TRUE(check.Fits("1\t2"));
  EXPECT_FALSE(check.Fits("x"));
  EXPECT_FALSE(check.Fits("3"));
  ASSERT_TRUE(check.Refusal());
  EXPECT_EQ(check.Refusal()->line, 2);
}

TEST(NumberFileCheck, TheBoxNamesTheFileTheLineAndWhatToDo) {
  struct Case {
    LineRefusal refusal;
    const char* why;
  };
  const Case cases[] = {
      {{2, LineFault::ForeignByte, std::string(1, '\0')},
       "line 2 holds the control byte 0x00, which a parameter file never holds"},
      {{9, LineFault::ForeignByte, "\x1b"}, "line 9 holds the control byte 0x1b, which a parameter file never holds"},
      {{4, LineFault::LineTooMany, ""}, "line 4 comes after the last line of a parameter file (3 lines)"},
      {{3, LineFault::NotANumber, "abc"}, "line 3 holds \"abc\" where a number belongs"},
      {{3, LineFault::NotANumber, std::string(40, 'z')},
       "line 3 holds \"zzzzzzzzzzzzzzzzzzzzzzzz...\" where a number belongs"},
      {TooLargeRefusal(314572800), "it holds 314572800 bytes where a parameter file holds at most 65536"},
      {TooLargeRefusal(-1), "it holds more than the 65536 bytes a parameter file holds at most"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RefusalText(c.refusal, "/home/rider/%1 tune.cfg", "parameter file", kThreeSmallLines),
              "The file\n/home/rider/%1 tune.cfg\nis not a parameter file: " + QString::fromLatin1(c.why) +
                  ".\nNo value has been changed. Open a parameter file saved with Save As.");
}

// A reader that appends every line it is given to a list of lines.
struct Collector {
  std::vector<std::string>& lines;
  void ReadLine(std::string_view line) { lines.emplace_back(line); }
};

ReadOutcome ReadText(QByteArray text, std::vector<std::string>& data) {
  QBuffer device(&text);
  device.open(QIODevice::ReadOnly);
  return ReadIntoCopy(device, kThreeLines, data, [](std::vector<std::string>& copy) { return Collector{copy}; });
}

TEST(ReadIntoCopy, ACopyThatFitsTakesThePlaceOfTheDataAndOneThatDoesNotChangesNothing) {
  std::vector<std::string> data{"kept"};
  ReadOutcome outcome = ReadText("1\r\n2.5\r\n3\r\n4\r\n", data);
  EXPECT_FALSE(outcome);
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(outcome.refusal->line, 4);
  EXPECT_EQ(data, std::vector<std::string>{"kept"});

  outcome = ReadText("1\r\n2.5", data);
  EXPECT_TRUE(outcome);
  EXPECT_EQ(data, (std::vector<std::string>{"kept", "1", "2.5"}));
}

using testsupport::CountedFile;

TEST(ReadIntoCopy, StopsReadingAtTheFirstLineThatDecidesAndRefusesALargeFileUnread) {
  constexpr qint64 kBig = 64 * 1024 * 1024;
  struct Case {
    const char* name;
    QByteArray head;
    char fill;
    qint64 size;
    bool sequential;
    const NumberFileFormat& format;
    LineRefusal refusal;
    qint64 mostRead;  // at most this much has been read
  };
  const Case cases[] = {
      // One line of zero bytes: refused at its first byte, not at its end.
      {"zeros", {}, '\0', kBig, true, kThreeLines, {1, LineFault::ForeignByte, std::string(1, '\0')}, 64 * 1024},
      {"zeros after numbers", "1\t2\r\n3", '\0', kBig, false, kThreeLines,
       {2, LineFault::ForeignByte, std::string(1, '\0')}, 64 * 1024},
      // A value ended by a TAB that holds no number decides its line.
      {"no number", "1\r\n2\r\n3\tx\t", '7', kBig, true, kThreeLines, {3, LineFault::NotANumber, "x"}, 64 * 1024},
      // A line after the last, long before its end.
      {"line too many", "1\r\n2\r\n3\r\n", '5', kBig, true, kThreeLines, {4, LineFault::LineTooMany, ""}, 64 * 1024},
      // Larger than the format's files: refused before a byte is read, or,
      // when its size is not known, once more than that has come.
      {"large file", "1\r\n", '5', 64 * 1024 + 1, false, kThreeSmallLines, TooLargeRefusal(64 * 1024 + 1), 0},
      {"large stream", "1\r\n", '5', kBig, true, kThreeSmallLines, TooLargeRefusal(-1), 2 * 64 * 1024},
  };
  for (const Case& c : cases) {
    CountedFile file(c.head, c.fill, c.size, c.sequential);
    std::vector<std::string> data{"kept"};
    const ReadOutcome outcome =
        ReadIntoCopy(file, c.format, data, [](std::vector<std::string>& copy) { return Collector{copy}; });
    ASSERT_TRUE(outcome.refusal) << c.name;
    EXPECT_EQ(outcome.refusal->line, c.refusal.line) << c.name;
    EXPECT_EQ(outcome.refusal->fault, c.refusal.fault) << c.name;
    EXPECT_EQ(outcome.refusal->text, c.refusal.text) << c.name;
    EXPECT_EQ(outcome.refusal->bytes, c.refusal.bytes) << c.name;
    EXPECT_LE(file.bytesRead, c.mostRead) << c.name;
    EXPECT_EQ(data, std::vector<std::string>{"kept"}) << c.name;
  }
  // A file of the largest size is read.
  CountedFile file("1\r\n2\r\n3", '0', 64 * 1024, false);
  std::vector<std::string> data;
  EXPECT_TRUE(ReadIntoCopy(file, kThreeSmallLines, data, [](std::vector<std::string>& copy) { return Collector{copy}; }));
  ASSERT_EQ(data.size(), 3u);
  EXPECT_EQ(data[2].size(), 64u * 1024 - 6);
}

TEST(ReadDeviceLines, ALineHandlerThatAnswersFalseEndsTheReading) {
  QByteArray text("a\nb\nc\n");
  QBuffer device(&text);
  device.open(QIODevice::ReadOnly);
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadDeviceLines(device, [&](std::string_view l) {
    lines.emplace_back(l);
    return l != "b";
  }));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
}

// A file of a row line (three values, each ended by a TAB), an axis line
// (two values between TABs) and a decimal line (two values, each ended by
// a TAB).
LineShape ThreeShapes(int index) {
  static const LineShape shapes[] = {{3, true}, {2, false}, {2, true, LineNumbers::Decimals}};
  return shapes[index];
}

TEST(NumberFileCheck, TellsTheFirstLineWhoseShapeDiffersAndKeepsRefusingWhatNoFileHolds) {
  const NumberFileFormat format = ShapedLinesFormat<&ThreeShapes>(3);
  struct Case {
    std::string text;
    int line;  // 0: of the shape
    ShapeFault fault;
    int values;
    bool refused;  // refused outright
  };
  const Case cases[] = {
      {"1\t2\t3\t\r\n4\t5\r\n0.50\t-1.25\t\r\n", 0, {}, 0, false},
      {"1\t2\t3\t\n4\t5\n0.50\t-1.25\t", 0, {}, 0, false},
      // Empty lines after the last carry nothing.
      {"1\t2\t3\t\r\n4\t5\r\n.5\t1\t\r\n\r\n\r\n", 0, {}, 0, false},
      {"1\t2\r\n4\t5\r\n0.50\t1\t\r\n", 1, ShapeFault::Values, 2, false},
      {"1\t2\t3\r\n4\t5\r\n0.50\t1\t\r\n", 1, ShapeFault::NoTabAtEnd, 3, false},
      {"1\t2\t3\t\r\n4\t5\t\r\n0.50\t1\t\r\n", 2, ShapeFault::TabAtEnd, 2, false},
      {"1\t2\t3\t\r\n\r\n0.50\t1\t\r\n", 2, ShapeFault::Values, 0, false},
      {"1\t2\t3\t\r\n4\t5\r\n", 3, ShapeFault::TooShort, 0, false},
      {"1\t2\t3\t\r\n4\t5\r\n\r\n", 3, ShapeFault::Values, 0, false},
      {"", 1, ShapeFault::TooShort, 0, false},
      // A line of another shape does not hide a later one that no file holds.
      {"1\r\n4\t5\r\nabc\t\r\n", 3, {}, 0, true},
      {"1\t2\t3\t\r\n4\t5\r\n6\t7\t\r\n8\r\n", 4, {}, 0, true},
  };
  for (const Case& c : cases) {
    const NumberTextCheck check = CheckNumberTextShape(c.text, format);
    if (c.refused) {
      ASSERT_TRUE(check.refusal) << c.text;
      EXPECT_EQ(check.refusal->line, c.line) << c.text;
      EXPECT_FALSE(check.difference) << c.text;
      continue;
    }
    EXPECT_FALSE(check.refusal) << c.text;
    if (c.line == 0) {
      EXPECT_TRUE(check.Exact()) << c.text;
      continue;
    }
    ASSERT_TRUE(check.difference) << c.text;
    EXPECT_EQ(check.difference->line, c.line) << c.text;
    EXPECT_EQ(check.difference->fault, c.fault) << c.text;
    if (c.fault == ShapeFault::Values) EXPECT_EQ(check.difference->values, c.values) << c.text;
  }
}

TEST(NumberFileCheck, SaysHowAFileDiffersInItsShape) {
  struct Case {
    ShapeDifference difference;
    const char* why;
  };
  const Case cases[] = {
      {{1, ShapeFault::Values, 2, 25}, "line 1 holds 2 values where a parameter file has 25"},
      {{7, ShapeFault::Values, 1, 19}, "line 7 holds 1 value where a parameter file has 19"},
      {{3, ShapeFault::TabAtEnd, 68, 68}, "line 3 ends with a TAB where a parameter file has none"},
      {{4, ShapeFault::NoTabAtEnd, 25, 25}, "line 4 ends without the TAB a parameter file ends it with"},
      {{34, ShapeFault::TooShort, 0, 801}, "the file ends after line 33 where a parameter file has 801 lines"},
      {{1, ShapeFault::TooShort, 0, 801}, "the file is empty where a parameter file has 801 lines"},
  };
  for (const Case& c : cases) EXPECT_EQ(DifferenceReason(c.difference, "parameter file"), QString::fromLatin1(c.why));
}

TEST(ReadIntoCopy, ACopyOfAnotherShapeWaitsUntilItIsTaken) {
  std::vector<std::string> data{"kept"};
  QByteArray text("1\t2\r\n");
  QBuffer device(&text);
  device.open(QIODevice::ReadOnly);
  ReadOutcome outcome = ReadIntoCopy(device, ShapedLinesFormat<&ThreeShapes>(3), data,
                                     [](std::vector<std::string>& copy) { return Collector{copy}; });
  EXPECT_FALSE(outcome);
  EXPECT_FALSE(outcome.refusal);
  ASSERT_TRUE(outcome.difference);
  EXPECT_EQ(data, std::vector<std::string>{"kept"});
  outcome.take();
  EXPECT_EQ(data, (std::vector<std::string>{"kept", "1\t2"}));
}

bool OddLine(int index) { return index % 2 == 1; }

TEST(NumberFileCheck, AFormatOfDecimalLinesTakesDecimalsOnlyOnTheLinesItNames) {
  const NumberFileFormat format = DecimalLinesFormat<&OddLine>(4);
  EXPECT_EQ(format.lines, 4);
  EXPECT_FALSE(CheckNumberText("1\r\n.5\r\n2\r\n.25\r\n", format));
  const std::optional<LineRefusal> refusal = CheckNumberText("1\r\n.5\r\n.5\r\n", format);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->line, 3);
  EXPECT_EQ(refusal->fault, LineFault::NotANumber);
  EXPECT_EQ(CheckNumberText("1\r\n2\r\n3\r\n4\r\n5\r\n", format)->fault, LineFault::LineTooMany);
}

}  // namespace
}  // namespace common::files
