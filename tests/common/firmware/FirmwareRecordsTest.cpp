/*
 * Turns firmware text into numbered records at three levels and checks each level by itself:
 * characters into the bytes of one Record, lines into rows of a FirmwareRecords store, and a file
 * on disk into a list of lines. A RecordLineReader works on a store it is given, so the tests feed
 * the reader and then ask the store which rows were supplied. Being supplied is separate from the
 * bytes, because a row that was not supplied reads as zero too. Failures come back as false or as
 * a FileProblem value.
 */
#include "common/firmware/FirmwareRecords.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace common::firmware {
namespace {

// The count is in bytes, not characters: Digits(63) is 126 characters, leaving room for one more
// pair in a 128-character record.
QByteArray Digits(int bytes, const char* pair = "A5") { return QByteArray(pair).repeated(bytes); }

struct TextCase {
  const char* name;
  QByteArray text;
  bool ok;
  // Only the listed bytes are compared. The failing cases list none, so the content of a record
  // after a failed parse is left open.
  std::vector<std::pair<int, int>> bytes;  // index, value
};

TEST(RecordText, ReadsPairsOfHexadecimalDigits) {
  const std::vector<TextCase> cases = {
      {"a whole record", Digits(63) + "3c", true, {{0, 0xA5}, {62, 0xA5}, {63, 0x3C}}},
      {"lower-case digits", "ff0a" + Digits(62, "00"), true, {{0, 0xFF}, {1, 0x0A}}},
      {"a short text leaves the rest zero", "1234", true, {{0, 0x12}, {1, 0x34}, {2, 0}, {63, 0}}},
      {"a lone last digit is its own value", "123", true, {{0, 0x12}, {1, 0x03}}},
      {"characters after the 128th are not read", Digits(64) + "zz!", true, {{63, 0xA5}}},
      {"the empty text is all zero", "", true, {{0, 0}, {63, 0}}},
      {"a letter that is no digit", "12G4", false, {}},
      {"a blank inside the record", Digits(10) + " " + Digits(10), false, {}},
      {"a sign", "-1" + Digits(63), false, {}},
  };
  for (const TextCase& c : cases) {
    Record r;
    // The filler differs from every expected byte, so a zero expected after "1234" shows that the
    // parser wrote it and did not merely leave the byte alone.
    r.fill(0x77);
    EXPECT_EQ(ParseRecordText(c.text, r), c.ok) << c.name;
    for (auto [i, v] : c.bytes) EXPECT_EQ(r[static_cast<size_t>(i)], v) << c.name << " byte " << i;
  }
}

TEST(RecordLines, AnEmptyLineTakesItsRowWithoutSupplyingIt) {
  FirmwareRecords records;
  RecordLineReader reader(records);
  EXPECT_TRUE(reader.Add(Digits(64, "01")));
  EXPECT_TRUE(reader.Add(""));
  EXPECT_TRUE(reader.Add(Digits(64, "03")));
  EXPECT_EQ(reader.NextRow(), 3);
  EXPECT_EQ(records.At(2)[0], 0x03);
  // The argument is a number of rows: 3 looks at rows 0 to 2 and finds row 1, while 1 looks at row
  // 0 alone and finds nothing missing, which is -1.
  EXPECT_EQ(records.FirstMissing(3), 1);
  EXPECT_EQ(records.FirstMissing(1), -1);
  EXPECT_EQ(records.FirstMissing(4), 1);
}

TEST(RecordLines, ALineBeyondTheLastRowOrABrokenLineStopsTheReading) {
  FirmwareRecords records;
  RecordLineReader full(records);
  for (int i = 0; i < FirmwareRecords::kRows; ++i) ASSERT_TRUE(full.Add("00"));
  EXPECT_TRUE(full.Add(""));  // a trailing empty line is no record
  EXPECT_FALSE(full.Add("00"));
  EXPECT_EQ(full.Problem(), FileProblem::TooManyRecords);

  RecordLineReader broken(records);
  EXPECT_FALSE(broken.Add("0x12"));
  EXPECT_EQ(broken.Problem(), FileProblem::BrokenRecord);
  EXPECT_FALSE(broken.Add("00"));  // nothing more is taken
}

TEST(RecordStore, ClearForgetsTheRecordsOfTheLastFile) {
  FirmwareRecords records;
  Record r;
  r.fill(9);
  ASSERT_TRUE(records.Store(5, r));
  EXPECT_FALSE(records.Store(FirmwareRecords::kRows, r));
  EXPECT_FALSE(records.Store(-1, r));
  records.Clear();
  EXPECT_FALSE(records.Supplied(5));
  EXPECT_EQ(records.At(5)[0], 0);
  // No row is supplied after Clear, yet a count beyond the store is answered with kRows and not
  // with row 0.
  EXPECT_EQ(records.FirstMissing(FirmwareRecords::kRows + 1), FirmwareRecords::kRows);
}

TEST(TextLines, LineEndsAreRemovedTooLargeFilesRefusedAndRecordsClearedForANewFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("f.bin");
  QFile f(path);
  // Opened without text translation, so that the "\r\n" reaches the disk as written on every
  // platform.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("ab\r\ncd\n\nef");
  f.close();
  QList<QByteArray> lines;
  FirmwareRecords records;
  Record r{};
  records.Store(0, r);
  EXPECT_EQ(ReadFirmwareTextLines(dir.filePath("none.bin"), lines, records, 100), FileProblem::CannotOpen);
  EXPECT_TRUE(records.Supplied(0));  // a file that does not open changes nothing
  ASSERT_EQ(ReadFirmwareTextLines(path, lines, records, 100), FileProblem::None);
  EXPECT_EQ(lines, (QList<QByteArray>{"ab", "cd", "", "ef"}));
  EXPECT_FALSE(records.Supplied(0));  // cleared for the new file
  // The limit is on size, not lines: the file has four lines but ten bytes, which fits 100 and
  // exceeds 5.
  EXPECT_EQ(ReadFirmwareTextLines(path, lines, records, 5), FileProblem::TooManyRecords);
}

}  // namespace
}  // namespace common::firmware
