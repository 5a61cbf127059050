#include "common/datalog/LogFileCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace common::datalog {
namespace {

using common::files::LineNumbers;
using common::files::LineShape;

// A header of two decimals, records of three integers.
LineShape Header() { return {2, false, LineNumbers::Decimals}; }
LineShape Record() { return {3, false}; }

TEST(LogFileCheck, TakesTheHeaderAndRecordsOfTheShapeAndNothingElse) {
  const auto format = LogFileFormat<&Header, &Record>();
  struct Case {
    QByteArray text;
    const char* misfit;  // "" for a datalog of the format
  };
  const Case cases[] = {
      {"2.00\t0.05\r\n1\t2\t3\r\n-4\t5\t-6\r\n", ""},
      {"0.00\t0.05\r\n", ""},
      {"2.00\t0.05\n1\t2\t3\n4\t5\t6", ""},
      {"1.00\t0.05\r\n1\t2\t3\r\n\r\n\r\n", ""},
      {"", "the file is empty"},
      {"\r\n", "line 1 holds 0 values where a datalog file has 2"},
      {"2\t0.05\t\r\n", "line 1 ends with a TAB where a datalog file has none"},
      {"1.00\t0.05\r\n1\t2\r\n", "line 2 holds 2 values where a datalog file has 3"},
      {"1.00\t0.05\r\n1\t2\t3\t4\r\n", "line 2 holds 4 values where a datalog file has 3"},
      {"1.00\t0.05\r\n\r\n1\t2\t3\r\n", "line 2 holds 0 values where a datalog file has 3"},
      {"1.00\t0.05\r\n1\tx\t3\r\n", "line 2 holds \"x\" where a number belongs"},
      {"1.00\t0.05\r\n1\t2\t.5\r\n", "line 2 holds \".5\" where a number belongs"},
      {QByteArray("1.00\t0.05\r\n1\t2\0\t3\r\n", 19), "line 2 holds the control byte 0x00, which a datalog file never holds"},
      // A parameter-file row: a TAB after every value.
      {"1\t2\t3\t\r\n", "line 1 holds 3 values where a datalog file has 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogMisfit(c.text, format), QString::fromLatin1(c.misfit)) << c.text.toStdString();
}

// Open's walk reads what the check takes, and only that: the verdict of
// each text is the check's, and a text that fits reads as the lenient
// reader reads it.
TEST(LogFileCheck, OpensWalkTakesExactlyTheTextsTheCheckTakesAndReadsThemAsTheReader) {
  const auto format = LogFileFormat<&Header, &Record>();
  const QByteArray texts[] = {
      "2.00\t0.05\r\n1\t2\t3\r\n-4\t5\t-6\r\n",
      "0.00\t0.05",
      "2.00\t0.05\n1\t2\t3\n4\t5\t6",
      "1.00\t0.05\r\n1\t2\t3\r\n\r\n\n\r\n",
      // Blanks and CRs before a number, a sign, text after it, saturation.
      "2.00\t0.05\r\n \r+1x\t-0 y\t99999999999\r\n\r-99999999999\t7\r\t8\r\r\n",
      // A CR ends a line only before an LF.
      "1.00\t0.05\r\n1\t2\t3\r\n\r",
      "1.00\t0.05\r\n1\t2\t3\r\n\r\r\n",
      "1.00\t0.05\r\n1\t2\t3\r",
      "1.00\t0.05\r\n1\t2\t3\r\n\r\n1\t2\t3",
      "1.00\t0.05\r\n1\t2\t3\t\r\n",
      "1.00\t0.05\r\n1\t2\t3\t",
      "1.00\t0.05\r\n1\t\t3\r\n",
      "1.00\t0.05\r\n1\t2\r\n",
      "1.00\t0.05\r\n1\t2\t3\t4\r\n",
      "1.00\t0.05\r\n1\t2\t+-3\r\n",
      "1.00\t0.05\r\n1\t2\t3\x7f\r\n",
      "1.00\t0.05\r\n1\t2\t3 \x01\r\n",
      "1.00\t0.05\r\n1\t2\t \r\n",
      "1.00\t.05\r\n1\t2\t3\r\n",
      "1.00\tx\r\n",
      "\r\n1\t2\t3\r\n",
      "",
      "\n",
      "1\t2\t3\t\r\n",
  };
  for (const QByteArray& text : texts) {
    std::string header;
    std::map<std::pair<int, int>, std::int32_t> samples;
    const CheckedTabRead read = ReadCheckedTabRecords(
        text, format, 2, [&](const char* b, const char*, const char* e) { header.assign(b, e); },
        [&](int c, int i, std::int32_t v) { samples[{c, i}] = v; });
    EXPECT_EQ(read.fits, LogMisfit(text, format).isEmpty()) << text.toStdString();
    if (!read.fits) continue;
    std::string lenientHeader;
    std::map<std::pair<int, int>, std::int32_t> lenientSamples;
    const TabReadResult lenient = ReadTabRecords(
        text, 3, 2, [&](const char* b, const char*, const char* e) { lenientHeader.assign(b, e); },
        [&](int c, int i, std::int32_t v) { lenientSamples[{c, i}] = v; });
    EXPECT_EQ(read.records, lenient.records) << text.toStdString();
    EXPECT_EQ(read.cut, lenient.cut) << text.toStdString();
    EXPECT_EQ(samples, lenientSamples) << text.toStdString();
    // The header without the CR of its line end.
    if (!lenientHeader.empty() && lenientHeader.back() == '\r') lenientHeader.pop_back();
    EXPECT_EQ(header, lenientHeader) << text.toStdString();
  }
  // Past the capacity the records are checked and counted as cut.
  const QByteArray three = "1.00\t0.05\r\n1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n";
  const auto store = [](int, int, std::int32_t) {};
  const auto ignore = [](const char*, const char*, const char*) {};
  CheckedTabRead read = ReadCheckedTabRecords(three, format, 2, ignore, store);
  EXPECT_TRUE(read.fits && read.cut);
  EXPECT_EQ(read.records, 2);
  read = ReadCheckedTabRecords(three + "1\t2\r\n", format, 2, ignore, store);
  EXPECT_FALSE(read.fits);
}

TEST(LogFileCheck, ReadsTheFileWholeAndKeepsOnlyADatalog) {
  QTemporaryDir dir;
  const auto format = LogFileFormat<&Header, &Record>();
  const QString good = dir.filePath("good.log"), bad = dir.filePath("bad.log");
  for (const auto& [path, text] : {std::pair{good, QByteArray("1.00\t1.00\r\n7\t8\t9\r\n")},
                                   std::pair{bad, QByteArray("1\t2\t3\t\r\n")}}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  LogFileText file = ReadLogFile(good, format);
  EXPECT_EQ(file.problem, LogFileProblem::None);
  EXPECT_EQ(file.text, "1.00\t1.00\r\n7\t8\t9\r\n");
  EXPECT_TRUE(IsLogFile(good, format));

  file = ReadLogFile(bad, format);
  EXPECT_EQ(file.problem, LogFileProblem::NotADatalog);
  EXPECT_TRUE(file.text.isEmpty());
  EXPECT_FALSE(IsLogFile(bad, format));
  EXPECT_EQ(NotADatalogText(bad, file.reason),
            "The file\n" + bad +
                "\nis not a datalog file of this program: line 1 holds 3 values where a datalog file has 2.\n"
                "The recorded datalog was left as it was.");

  file = ReadLogFile(dir.filePath("missing.log"), format);
  EXPECT_EQ(file.problem, LogFileProblem::CannotRead);
  EXPECT_FALSE(file.reason.isEmpty());
}

}  // namespace
}  // namespace common::datalog
