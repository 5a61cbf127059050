#include "common/datalog/LogFileCheck.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CountedFile.h"

namespace common::datalog {
namespace {

using common::files::LineNumbers;
using common::files::LineShape;

// A header of two decimals, records of three integers.
LineShape Header() { return {2, false, LineNumbers::Decimals}; }
LineShape Record() { return {3, false}; }

struct Case {
  QByteArray text;
  const char* misfit;  // "" for a datalog of the format
};

std::vector<Case> Cases() {
  return {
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
      // A line longer than any a program writes, though of numbers.
      {"1.00\t0.05\r\n1\t2\t" + QByteArray(70000, '3') + "\r\n", "line 2 is longer than any line of a datalog file"},
      {QByteArray(70000, '1') + "\t0.05", "line 1 is longer than any line of a datalog file"},
  };
}

TEST(LogFileCheck, TakesTheHeaderAndRecordsOfTheShapeAndNothingElse) {
  const auto format = LogFileFormat<&Header, &Record>();
  for (const Case& c : Cases()) EXPECT_EQ(LogMisfit(c.text, format), QString::fromLatin1(c.misfit)) << c.text.toStdString();
}

// Read from a device a piece at a time, a file is taken or refused as the
// check of its whole text takes or refuses it, for the same reason.
TEST(LogFileCheck, ReadingADeviceTellsWhatTheCheckOfTheWholeTextTells) {
  const auto format = LogFileFormat<&Header, &Record>();
  std::vector<Case> cases = Cases();
  // Lines that end after a piece of the device, and a control byte there.
  const QByteArray many = "9.00\t0.05\r\n" + QByteArray("1\t2\t3\r\n").repeated(20000);
  cases.push_back({many, ""});
  cases.push_back({many + "1\t2\r\n", "line 20002 holds 2 values where a datalog file has 3"});
  cases.push_back({many + "\r\n\r\n7\t8\t9", "line 20002 holds 0 values where a datalog file has 3"});
  cases.push_back({many + "1\t2\t3\x01", "line 20002 holds the control byte 0x01, which a datalog file never holds"});
  for (const Case& c : cases) {
    QByteArray text = c.text;
    QBuffer device(&text);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const LogDeviceRead read = ReadCheckedTabDevice(
        device, format, INT_MAX, [](const char*, const char*, const char*) {}, [](int, int, std::int32_t) {});
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.fits, *c.misfit == 0) << c.text.left(80).toStdString();
    EXPECT_EQ(read.misfit, QString::fromLatin1(c.misfit)) << c.text.left(80).toStdString();
  }
}

using testsupport::CountedFile;

// The walk Open reads a file with, over `text` held in a device.
template <typename Header, typename Store>
LogDeviceRead ReadText(QByteArray text, const common::files::NumberFileFormat& format, int capacity,
                       Header header, Store store) {
  QBuffer device(&text);
  device.open(QIODevice::ReadOnly);
  return ReadCheckedTabDevice(device, format, capacity, header, store);
}

// Reading stops at the line that decides: a file refused at line 1 is
// refused after its first piece whatever its size, a line that never ends
// is refused once it is longer than any datalog's, and a datalog is read
// no further than the records a store takes and the line after them.
TEST(LogFileCheck, ReadingStopsAtTheLineThatDecides) {
  const auto format = LogFileFormat<&Header, &Record>();
  const auto ignore = [](const char*, const char*, const char*) {};
  const auto drop = [](int, int, std::int32_t) {};
  constexpr qint64 kHuge = 300LL * 1024 * 1024;
  {
    CountedFile zeros({}, '\0', kHuge);
    const LogDeviceRead read = ReadCheckedTabDevice(zeros, format, 100, ignore, drop);
    EXPECT_FALSE(read.fits);
    EXPECT_EQ(read.misfit, "line 1 holds the control byte 0x00, which a datalog file never holds");
    EXPECT_LE(zeros.bytesRead, 64 * 1024);
  }
  {
    CountedFile digits("1.00\t0.05\r\n", '7', kHuge);
    const LogDeviceRead read = ReadCheckedTabDevice(digits, format, 100, ignore, drop);
    EXPECT_FALSE(read.fits);
    EXPECT_EQ(read.misfit, "line 2 is longer than any line of a datalog file");
    EXPECT_LE(digits.bytesRead, kLongestLogLine + 2 * 64 * 1024);
  }
  {
    QByteArray records = "9.00\t0.05\r\n" + QByteArray("1\t2\t3\r\n").repeated(3000);
    CountedFile endless(records + "4\t5\t6\r\n", '\n', kHuge);
    int stored = 0;
    const LogDeviceRead read =
        ReadCheckedTabDevice(endless, format, 3000, ignore, [&](int, int, std::int32_t) { ++stored; });
    EXPECT_TRUE(read.fits && read.cut);
    EXPECT_EQ(read.records, 3000);
    EXPECT_EQ(stored, 3 * 3000);
    EXPECT_LE(endless.bytesRead, records.size() + 64 * 1024);
  }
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
      "1.00\t0.05\r\n1\t2\t" + QByteArray(70000, '3') + "\r\n",
  };
  for (const QByteArray& text : texts) {
    std::string header;
    std::map<std::pair<int, int>, std::int32_t> samples;
    const LogDeviceRead read = ReadText(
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
  LogDeviceRead read = ReadText(three, format, 2, ignore, store);
  EXPECT_TRUE(read.fits && read.cut);
  EXPECT_EQ(read.records, 2);
  // The walk stops at the first record past the capacity: what follows
  // it is not looked at.
  read = ReadText(three + "1\t2\r\n", format, 2, ignore, store);
  EXPECT_TRUE(read.fits && read.cut);
  read = ReadText(three + "1\t2\r\n", format, 4, ignore, store);
  EXPECT_FALSE(read.fits);
}

TEST(LogFileCheck, TellsADatalogFileFromAnotherAndSaysWhyInTheBox) {
  QTemporaryDir dir;
  const auto format = LogFileFormat<&Header, &Record>();
  const QString good = dir.filePath("good.log"), bad = dir.filePath("bad.log");
  for (const auto& [path, text] : {std::pair{good, QByteArray("1.00\t1.00\r\n7\t8\t9\r\n")},
                                   std::pair{bad, QByteArray("1\t2\t3\t\r\n")}}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  EXPECT_TRUE(IsLogFile(good, format, 10));
  EXPECT_FALSE(IsLogFile(bad, format, 10));
  EXPECT_FALSE(IsLogFile(dir.filePath("missing.log"), format, 10));
  EXPECT_EQ(NotADatalogText(bad, LogMisfit("1\t2\t3\t\r\n", format)),
            "The file\n" + bad +
                "\nis not a datalog file of this program: line 1 holds 3 values where a datalog file has 2.\n"
                "The recorded datalog was left as it was.");
}

}  // namespace
}  // namespace common::datalog
