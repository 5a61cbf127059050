// The bootloader's frames and the .bin firmware file of the v9 ECU.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "v9/core/BootloaderProtocol.h"
#include "v9/core/FirmwareFile.h"

namespace v9 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds the expected frame independently of the protocol class. The payload maps byte positions
// to values and has to be in place before the sum is taken. Byte 62 is the low byte of the sum of
// bytes 0 to 61, so the end byte in 63 is not covered by it: 0x01 + 0x0A gives 0x0B whatever the
// end byte is.
Bytes Frame(std::uint8_t kind, std::uint8_t command, std::uint8_t end, std::map<int, std::uint8_t> payload = {}) {
  Bytes f(64, 0);
  f[0] = kind;
  f[1] = command;
  for (auto [i, b] : payload) f[static_cast<size_t>(i)] = b;
  unsigned sum = 0;
  for (int i = 0; i < 62; ++i) sum += f[static_cast<size_t>(i)];
  f[62] = static_cast<std::uint8_t>(sum);
  f[63] = end;
  return f;
}

TEST(BootloaderFrames, RequestsAreSixtyFourBytesWithTheirSumAndEndByte) {
  BootloaderProtocol p;
  EXPECT_EQ(p.IdentifyRequest(), Frame(0x01, 0x0A, 0xF8));
  EXPECT_EQ(p.IdentifyRequest()[62], 0x0B);
  EXPECT_EQ(p.PrepareRequest(), Frame(0x01, 0x0B, 0xF9));
  EXPECT_EQ(p.PrepareRequest()[62], 0x0C);
  const struct {
    EraseParameters erase;
    std::uint8_t b2, b3, b4;
  } cases[] = {{{0x0012, 0x0034, 0x0056}, 0x12, 0x34, 0x56}, {{0x1234, 0, 0xFFFF}, 0x34, 0x00, 0xFF}};
  // Only the low byte of each parameter travels: 0x1234 goes out as 0x34 and 0xFFFF as 0xFF. The
  // erase request shares its command and end byte with the prepare request and differs in bytes 2
  // to 4 and the sum.
  for (const auto& c : cases) {
    p.SetEraseParameters(c.erase);
    EXPECT_EQ(p.EraseRequest(), Frame(0x01, 0x0B, 0xF9, {{2, c.b2}, {3, c.b3}, {4, c.b4}}));
  }
}

TEST(BootloaderFrames, RepliesAreTakenByKindCommandEndByteAndSum) {
  BootloaderProtocol p;
  Bytes badSum = Frame(0x02, 0x0A, 0xF5);
  // Flipping the lowest bit turns the right sum 0x0C into 0x0D; the rest of the frame is still a
  // valid acknowledgement, so the sum alone must refuse it.
  badSum[62] ^= 1;
  // The sum and end byte are right here, which leaves the kind 0x01 as the reason for refusal.
  Bytes fromPc = Frame(0x01, 0x0A, 0xF9);
  const struct {
    const char* name;
    Bytes reply;
    bool reply_, identity, started, ack;
  } cases[] = {
      {"identity", Frame(0x02, 0x0A, 0xF9, {{2, 7}, {3, 1}}), true, true, false, false},
      {"erase started", Frame(0x02, 0x0C, 0xF5), true, false, true, false},
      {"erase done or acknowledgement", Frame(0x02, 0x0A, 0xF5), true, false, false, true},
      {"a wrong sum", badSum, false, false, false, false},
      {"the PC's kind", fromPc, false, false, false, false},
      {"an unknown end byte", Frame(0x02, 0x0A, 0xC9), false, false, false, false},
      {"an unknown command", Frame(0x02, 0x0B, 0xF5), true, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(p.IsReply(c.reply.data()), c.reply_) << c.name;
    // The kind of reply is asked only once IsReply has accepted the frame, the order in which
    // these checks are meant to be combined here. A frame can pass IsReply and still be none of
    // the three, as the unknown command 0x0B shows.
    EXPECT_EQ(p.IsReply(c.reply.data()) && p.IsIdentity(c.reply.data()), c.identity) << c.name;
    EXPECT_EQ(p.IsReply(c.reply.data()) && p.IsEraseStarted(c.reply.data()), c.started) << c.name;
    EXPECT_EQ(p.IsReply(c.reply.data()) && p.IsRecordAck(c.reply.data()), c.ack) << c.name;
  }
  EXPECT_EQ(p.ReplyStart(), 0x02);
}

// One record as 128 upper-case hex digits for 64 bytes. The start value moves by 7 per record, so
// neighbours differ and a record stored in the wrong row shows up: record 1 starts with 07, record
// 2 with 0E.
QByteArray Record(int n) {
  QByteArray r;
  for (int i = 0; i < 64; ++i) r += static_cast<char>((n * 7 + i) & 0xFF);
  return r.toHex().toUpper();
}

// Nine fields of four hex digits, 36 characters in all. The sixth to eighth are the erase
// parameters 0x12, 0x34 and 0x56, and 3FFF closes the header.
const QByteArray kHeader = "3000AAAABBBBCCCCDDDD001200340056" "3FFF";

// Record 0 shares the first line with the header; each later record has a line of its own, so n
// records make n lines.
QList<QByteArray> Lines(int records) {
  QList<QByteArray> lines;
  for (int n = 0; n < records; ++n) lines << (n == 0 ? kHeader + Record(0) : Record(n));
  return lines;
}

using common::firmware::FileProblem;

TEST(FirmwareFile, AFileWithItsHeaderAndEveryRecordIsTaken) {
  common::firmware::FirmwareRecords records;
  const FirmwareFileResult r = ReadFirmwareLines(Lines(4778), records);
  EXPECT_EQ(r.problem, FileProblem::None);
  EXPECT_EQ(r.erase.first, 0x12);
  EXPECT_EQ(r.erase.second, 0x34);
  EXPECT_EQ(r.erase.third, 0x56);
  // Row 0 comes from behind the header, row 1 from the first plain line, and 4777 is the last row
  // a complete file must supply.
  for (int n : {0, 1, 4777})
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(records.At(n).data()), 64).toHex().toUpper(), Record(n));
}

TEST(FirmwareFile, RefusesFilesThatAreShortLongBrokenOrWithoutHeader) {
  struct Case {
    const char* name;
    QList<QByteArray> lines;
    FileProblem problem;
    int missing;
  };
  QList<QByteArray> emptyLine = Lines(4778);
  emptyLine[100] = "";
  QList<QByteArray> broken = Lines(4778);
  broken[7][20] = 'G';
  // One line more than needed, so that the file is not short: only record 0 is missing once the
  // header stands alone.
  QList<QByteArray> ownLine = Lines(4779);
  ownLine[0] = kHeader;  // the header line of 36 characters brings no record 0
  QList<QByteArray> noEnd = Lines(4778);
  // Characters 32 to 35 are the ninth field, the one that must read 3FFF.
  noEnd[0].replace(32, 4, "3FFE");
  QList<QByteArray> withTrailer = Lines(4778);
  withTrailer << "" << "";
  const std::vector<Case> cases = {
      {"one record short", Lines(4777), FileProblem::MissingRecords, 4777},
      {"more records than the store holds", Lines(6001), FileProblem::TooManyRecords, -1},
      {"an empty line among the records", emptyLine, FileProblem::MissingRecords, 100},
      {"a character that is no digit", broken, FileProblem::BrokenRecord, -1},
      {"the header alone on its line", ownLine, FileProblem::MissingRecords, 0},
      {"a header without its end", noEnd, FileProblem::NoHeader, -1},
      {"no file at all", {}, FileProblem::NoHeader, -1},
      {"only short lines", {"3000", "0102"}, FileProblem::NoHeader, -1},
      {"empty lines at the end are fine", withTrailer, FileProblem::None, -1},
      {"6000 records are fine", Lines(6000), FileProblem::None, -1},
  };
  for (const Case& c : cases) {
    common::firmware::FirmwareRecords records;
    const FirmwareFileResult r = ReadFirmwareLines(c.lines, records);
    EXPECT_EQ(r.problem, c.problem) << c.name;
    // A missing value of -1 in the table means the record number is not checked for that case.
    if (c.missing >= 0) EXPECT_EQ(r.missingRecord, c.missing) << c.name;
    // Every refusal must come with a text to show the user.
    EXPECT_FALSE(FirmwareFileProblemText(r).isEmpty() && c.problem != FileProblem::None) << c.name;
    // A refused file leaves nothing an update could send.
    if (c.problem != FileProblem::None)
      for (int row = 0; row < common::firmware::FirmwareRecords::kRows; ++row)
        ASSERT_FALSE(records.Supplied(row)) << c.name << ", row " << row;
  }
}

TEST(FirmwareFile, TheHeaderStepsCarryOverFromOneLineToTheNext) {
  common::firmware::FirmwareRecords records;
  // The parameters end one line; the next line's first field is "3FFF"
  // and the characters after its 36th are record 0.
  QList<QByteArray> split = {"3000AAAABBBBCCCCDDDD" "00120034" "0056" "1234",
                             "3FFF" + QByteArray(32, '0') + Record(0)};
  // Record 0 already sits on the second line, so the plain lines start with record 1.
  for (int n = 1; n < 4778; ++n) split << Record(n);
  FirmwareFileResult r = ReadFirmwareLines(split, records);
  EXPECT_EQ(r.problem, FileProblem::None);
  EXPECT_EQ(r.erase.first, 0x12);
  EXPECT_EQ(r.erase.second, 0x34);
  EXPECT_EQ(r.erase.third, 0x56);
  // Byte 1 of record 0 is 0 * 7 + 1 = 1, which shows that the data was taken from right behind the
  // 36th character.
  EXPECT_EQ(records.At(0)[1], 1);

  // A line whose first field is not "3000" is dropped, lines shorter than
  // 36 characters are passed over, and a field that is not hexadecimal
  // reads as 0; a first field other than "3FFF" where it is expected
  // leaves the header open.
  const QList<QByteArray> open = {"XXXX" + QByteArray(32, '0'), "short",
                                  "3000AAAABBBBCCCC" "DDDD0012" "zz3400560000",
                                  "0056" "3FFF" + QByteArray(28, '0') + Record(0)};
  r = ReadFirmwareLines(open, records);
  EXPECT_EQ(r.problem, FileProblem::NoHeader);
  EXPECT_EQ(r.erase.first, 0x12);
  // The second parameter was written "zz34", so the whole field counts as 0 and not as 0x34.
  EXPECT_EQ(r.erase.second, 0);
}

// Row 4500 held 0x0C in its first byte after the first file (4500 * 7 = 31500, low byte 12).
// Reading 0 there afterwards shows that the bytes were cleared too, not just the supplied mark.
TEST(FirmwareFile, RecordsOfAnEarlierFileAreGoneBeforeANewOneIsRead) {
  common::firmware::FirmwareRecords records;
  ASSERT_EQ(ReadFirmwareLines(Lines(4778), records).problem, FileProblem::None);
  QList<QByteArray> shorter = Lines(4000);
  EXPECT_EQ(ReadFirmwareLines(shorter, records).problem, FileProblem::MissingRecords);
  EXPECT_FALSE(records.Supplied(4500));
  EXPECT_EQ(records.At(4500)[0], 0);
}

TEST(FirmwareFile, AFileOnDiskWithWindowsLineEndsIsRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath("fw.bin");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file is open without text translation, so exactly these two line-end bytes reach the disk
  // on every platform.
  for (const QByteArray& line : Lines(4778)) f.write(line + "\r\n");
  f.close();
  common::firmware::FirmwareRecords records;
  EXPECT_EQ(ReadFirmwareFile(path, records).problem, FileProblem::None);
  EXPECT_EQ(ReadFirmwareFile(dir.filePath("missing.bin"), records).problem, FileProblem::CannotOpen);
  EXPECT_TRUE(records.Supplied(4777));  // a file that does not open changes nothing
}

}  // namespace
}  // namespace v9
