#include "common/datalog/LogFileCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
