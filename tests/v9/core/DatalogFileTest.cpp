/*
 * Checks the datalog text format and its files: a header line with the record count and sample
 * time index, then one line of 19 TAB-separated channel values per record. WriteDatalogText and
 * ReadDatalogText are tried on texts in memory, kDatalogFile on real files. The text reader is
 * lenient and skips or repairs odd lines, while opening a file is strict and leaves the store
 * untouched when it refuses. Reading replaces the whole log, so the tests plant old samples first
 * and look for leftovers.
 */
#include "v9/core/DatalogFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>

#include "FileTexts.h"
#include "v9/core/Defaults.h"
#include "v9/core/ParameterFile.h"

namespace {

// A new store reads 0 in its samples; the test of negative samples relies on this for the 17
// channels it does not set.
std::unique_ptr<v9::DatalogStore> Store() { return std::make_unique<v9::DatalogStore>(); }

// Opened without text translation, so the comparison of saved files includes their line ends.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

TEST(DatalogFileWriter, WritesHeaderAndRecordLinesInChannelOrder) {
  struct Case {
    const char* name;
    int count;
    int sampleTime;
    QByteArray expected;
  };
  // The sample time index is brought into 0 to 5 on writing: the smallest int becomes 0 and the
  // largest 5. The smallest is spelled as a subtraction because 2147483648 does not fit an int
  // before the minus is applied.
  const Case cases[] = {
      {"empty store", 0, 2, "0\t2\r\n"},
      {"one record 1..19", 1, 0,
       "1\t0\r\n1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18\t19\r\n"},
      {"a sample time below the list", 0, -2147483647 - 1, "0\t0\r\n"},
      {"a sample time above the list", 0, 2147483647, "0\t5\r\n"},
  };
  for (const Case& c : cases) {
    auto s = Store();
    // Record 0 is filled even where the count is 0, so the empty cases also show that the count,
    // not the content, decides how many lines are written.
    for (int ch = 0; ch < 19; ++ch) s->Sample(ch, 0) = ch + 1;
    s->DatalogRecordCount = c.count;
    s->DatalogSampleTimeIndex = c.sampleTime;
    EXPECT_EQ(v9::WriteDatalogText(*s), c.expected) << c.name;
  }
}

TEST(DatalogFileWriter, WritesNegativeSamplesWithAMinusSign) {
  auto s = Store();
  s->DatalogRecordCount = 1;
  s->Sample(0, 0) = -1500;
  s->Sample(18, 0) = -2147483647 - 1;
  EXPECT_EQ(v9::WriteDatalogText(*s),
            QByteArray("1\t0\r\n-1500\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t-2147483648\r\n"));
}

TEST(DatalogFileReader, ReadsHeaderAndRecordsIntoTheirIndexes) {
  QByteArray text = "250\t3\n";
  for (int k = 0; k < 250; ++k) {
    // Each value names its place, record * 100 + channel: 24905 is channel 5 of record 249.
    for (int ch = 0; ch < 19; ++ch) text += QByteArray::number(k * 100 + ch) + (ch < 18 ? "\t" : "\n");
  }
  auto s = Store();
  // Planted at the index just behind the last record read, where only clearing can remove it.
  s->Sample(0, 250) = 77;
  const auto r = v9::ReadDatalogText(text, *s);
  EXPECT_EQ(r.recordsStored, 250);
  EXPECT_FALSE(r.cutAtCapacity);
  EXPECT_EQ(s->DatalogRecordCount, 250);
  EXPECT_EQ(s->DatalogSampleTimeIndex, 3);
  EXPECT_EQ(s->DatalogWriteIndex, 250);
  EXPECT_EQ(s->Sample(0, 0), 0);
  EXPECT_EQ(s->Sample(18, 0), 18);
  EXPECT_EQ(s->Sample(5, 249), 24905);
  EXPECT_EQ(s->Sample(0, 250), 0) << "nothing of an earlier log stays behind the records";
}

TEST(DatalogFileReader, HandlesOddLinesAsTheFormatDefines) {
  struct Case {
    const char* name;
    QByteArray text;
    int count;
    int ch0Index0, ch1Index0, ch18Index0, ch0Index1;
  };
  // The header is the first line holding a TAB, and the stored lines set the count: the first case
  // announces 2 records, brings 1 and ends with 1. Digits before other characters still count, so
  // "12abc" is 12 and "-4z" is -4, while "x" is 0. In the last case the full line overwrites the
  // short "7, 8" at index 0.
  const Case cases[] = {
      {"lines without a TAB are passed over", "junk\n2\t1\r\nnothing here\r\n"
       "5\t6\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t9\r\n", 1, 5, 6, 9, 0},
      {"fields that are not numbers read as 0", "1\t0\nx\t12abc\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t-4z\n",
       1, 0, 12, -4, 0},
      {"a short line stays at the same index", "2\t0\n7\t8\n"
       "1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t3\n"
       "4\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t5\n", 2, 1, 2, 3, 4},
  };
  for (const Case& c : cases) {
    auto s = Store();
    // A mark at index 1, so that the cases with one record also prove that the row behind it is
    // cleared.
    s->Sample(0, 1) = -1;
    v9::ReadDatalogText(c.text, *s);
    EXPECT_EQ(s->DatalogRecordCount, c.count) << c.name;
    EXPECT_EQ(s->Sample(0, 0), c.ch0Index0) << c.name;
    EXPECT_EQ(s->Sample(1, 0), c.ch1Index0) << c.name;
    EXPECT_EQ(s->Sample(18, 0), c.ch18Index0) << c.name;
    EXPECT_EQ(s->Sample(0, 1), c.ch0Index1) << c.name;
  }
}

TEST(DatalogFileReader, KeepsTheSampleTimeIndexInsideTheList) {
  struct Case {
    QByteArray header;
    int index;
  };
  // Out-of-range indexes go to the nearer end, 6 to 5 and -1 to 0, and so does a number too large
  // for 32 bits. Writing the store again must give the index that was kept.
  for (const Case& c : {Case{"0\t3\n", 3}, Case{"0\t-2147483648\n", 0}, Case{"0\t-1\n", 0},
                        Case{"0\t6\n", 5}, Case{"0\t99999999999\n", 5}}) {
    auto s = Store();
    v9::ReadDatalogText(c.header, *s);
    EXPECT_EQ(s->DatalogSampleTimeIndex, c.index) << c.header.constData();
    EXPECT_TRUE(v9::WriteDatalogText(*s).endsWith("\t" + QByteArray::number(c.index) + "\r\n"));
  }
}

TEST(DatalogFileReader, AShortFileKeepsNothingOfThePreviousLog) {
  auto s = Store();
  for (int k = 0; k < 500; ++k)
    for (int ch = 0; ch < 19; ++ch) s->Sample(ch, k) = 7000 + ch;
  s->DatalogRecordCount = 500;
  const auto r = v9::ReadDatalogText(
      "300\t1\n1500\t20\t0\t0\t0\t0\t0\t0\t0\t0\t131\t0\t0\t0\t0\t0\t0\t0\t0\n", *s);
  EXPECT_TRUE(r.Short());
  EXPECT_EQ(r.headerCount, 300);
  EXPECT_EQ(r.recordsStored, 1);
  EXPECT_EQ(s->DatalogRecordCount, 1) << "the missing records are not made up";
  EXPECT_EQ(s->DatalogWriteIndex, 1);
  EXPECT_EQ(s->Sample(0, 0), 1500);
  // Index 1 is the first row the new log does not reach and 499 the last row of the old one.
  for (int ch = 0; ch < 19; ++ch) {
    EXPECT_EQ(s->Sample(ch, 1), 0) << ch;
    EXPECT_EQ(s->Sample(ch, 499), 0) << ch;
  }
}

TEST(DatalogFileReader, NeverStoresBeyondTheCapacity) {
  QByteArray text = "999999\t0\n";
  const QByteArray line = "1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\n";
  // One line more than the 80005 records the store holds, so the last line must be cut and index
  // 80004 is the last one filled.
  for (int k = 0; k < 80006; ++k) text += line;
  auto s = Store();
  const auto r = v9::ReadDatalogText(text, *s);
  EXPECT_TRUE(r.cutAtCapacity);
  EXPECT_EQ(r.recordsStored, 80005);
  EXPECT_EQ(s->DatalogRecordCount, 80005);
  EXPECT_EQ(s->Sample(18, 80004), 2);

  auto t = Store();
  v9::ReadDatalogText("-5\t1\n", *t);
  EXPECT_EQ(t->DatalogRecordCount, 0) << "a negative count is no count";
}

TEST(DatalogFileOnDisk, SaveOpenSaveGivesTheSameBytes) {
  QTemporaryDir dir;
  auto s = Store();
  s->DatalogRecordCount = 300;
  s->DatalogSampleTimeIndex = 4;
  // The values run from -1000 to 1000, so both signs pass through the file; record 0 of channel 0
  // is -1000.
  for (int k = 0; k < 300; ++k)
    for (int ch = 0; ch < 19; ++ch) s->Sample(ch, k) = (k * 37 + ch * 11) % 2001 - 1000;
  const QString a = dir.filePath("a.log"), b = dir.filePath("b.log");
  QString error;
  ASSERT_TRUE(v9::kDatalogFile.Save(a, *s, &error)) << error.toStdString();
  auto t = Store();
  ASSERT_TRUE(v9::kDatalogFile.Open(a, *t, &error));
  EXPECT_EQ(t->DatalogRecordCount, 300);
  EXPECT_EQ(t->DatalogSampleTimeIndex, 4);
  EXPECT_EQ(t->DatalogWriteIndex, 300);
  // Compares all sample storage, including the rows behind the 300 records.
  EXPECT_EQ(t->DatalogChannels, s->DatalogChannels);
  ASSERT_TRUE(v9::kDatalogFile.Save(b, *t, &error));
  EXPECT_EQ(ReadAll(a), ReadAll(b));
}

TEST(DatalogFileOnDisk, AFailedSaveKeepsTheOldFileAndAFailedOpenIsReported) {
  QTemporaryDir dir;
  const QString path = dir.filePath("keep.log");
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, "old"));
  auto s = Store();
  QString error;
  // A directory in place of the file cannot be written.
  EXPECT_FALSE(v9::kDatalogFile.Save(dir.filePath("sub/none.log"), *s, &error));
  EXPECT_FALSE(error.isEmpty());
  if (geteuid() != 0) {  // a read-only folder stops every user but root
    // The folder loses its write right while keep.log keeps its own. A save that rewrote the old
    // file in place could still succeed, so the expected failure also pins down that it does not
    // work that way.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(v9::kDatalogFile.Save(path, *s, &error));
    // The right has to come back before the test ends, or QTemporaryDir could not remove the
    // folder's content.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  EXPECT_EQ(ReadAll(path), QByteArray("old"));

  s->DatalogRecordCount = 9;
  // The failed saves left a text in error; without clearing it the check after Open would prove
  // nothing.
  error.clear();
  EXPECT_FALSE(v9::kDatalogFile.Open(dir.filePath("missing.log"), *s, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(s->DatalogRecordCount, 9);
}

TEST(DatalogFileOnDisk, OpenTakesOnlyADatalogOfTheProgramAndOtherwiseKeepsTheStore) {
  QTemporaryDir dir;
  const QByteArray noise = testsupport::RandomBytes(20000, 7);
  auto defaults = std::make_unique<v9::FrameModel>();
  v9::ResetAllDefaults(*defaults);
  const QByteArray record = testsupport::CountingRecords(1, 19);
  const testsupport::MisfitFile cases[] = {
      {"random bytes", noise, "which a datalog file never holds"},
      {"a parameter file", QByteArray::fromStdString(v9::FormatParameterFile(*defaults)),
       "line 1 holds 25 values where a datalog file has 2"},
      {"a QueltEFI8 datalog", "1.00\t0.05\r\n1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\r\n",
       "line 2 holds 15 values where a datalog file has 19"},
      {"a record cut short", "2\t1\r\n" + record + "1\t2\r\n", "line 3 holds 2 values where a datalog file has 19"},
      {"a line after an empty one", "1\t1\r\n" + record + "\r\n" + record, "line 3 holds 0 values"},
      {"an empty file", "", "the file is empty"},
  };
  for (const testsupport::MisfitFile& c : cases) {
    const QString path = dir.filePath("other.log");
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, c.text));
    auto s = Store();
    s->DatalogRecordCount = 300;
    s->DatalogWriteIndex = 300;
    s->DatalogSampleTimeIndex = 2;
    // Spreads marks over all 19 channels and 300 rows; the copy taken next is compared whole, so a
    // refused file that touched even one sample would be noticed.
    for (int k = 0; k < 300; ++k) s->Sample(k % 19, k) = k + 1;
    const std::vector<std::int32_t> samples = s->DatalogChannels;
    QString error;
    v9::DatalogReadResult result;
    EXPECT_FALSE(v9::kDatalogFile.Open(path, *s, &error, &result)) << c.name;
    EXPECT_TRUE(result.misfit.contains(QString::fromLatin1(c.says))) << c.name << ": " << result.misfit.toStdString();
    EXPECT_FALSE(v9::kDatalogFile.IsFile(path)) << c.name;
    EXPECT_EQ(s->DatalogRecordCount, 300) << c.name;
    EXPECT_EQ(s->DatalogWriteIndex, 300) << c.name;
    EXPECT_EQ(s->DatalogSampleTimeIndex, 2) << c.name;
    EXPECT_TRUE(s->DatalogChannels == samples) << c.name;
  }

  // What the program writes, with an empty line after it, opens.
  const QString path = dir.filePath("written.log");
  auto s = Store();
  s->DatalogRecordCount = 2;
  // Empty lines are accepted only at the end: the same empty line followed by another record is
  // refused in the table above.
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, v9::WriteDatalogText(*s) + "\r\n"));
  EXPECT_TRUE(v9::kDatalogFile.IsFile(path));
  QString error;
  EXPECT_TRUE(v9::kDatalogFile.Open(path, *s, &error));
}

}  // namespace
