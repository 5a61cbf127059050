// The bootloader's requests and replies and the .bin file of the
// single-cylinder ECU.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "mini/core/BootloaderProtocol.h"
#include "mini/core/FirmwareFile.h"

namespace mini {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The expected request is 28 bytes: 0x01, the command, 24 zeros, then 0x55 0xAA. The whole frame
// is compared, so a stray byte in the zero stretch fails the test too.
Bytes Request(std::uint8_t command) {
  Bytes r(28, 0);
  r[0] = 0x01;
  r[1] = command;
  r[26] = 0x55;
  r[27] = 0xAA;
  return r;
}

// The default arguments make a valid reply from a code alone; a case that must be refused changes
// just one of the others. The 0x33 filler keeps the untouched bytes different from zero and from
// both markers.
Bytes Reply(std::uint8_t b1, std::uint8_t b14 = 0x55, std::uint8_t b15 = 0xAA, std::uint8_t b0 = 7) {
  Bytes r(64, 0x33);
  r[0] = b0;
  r[1] = b1;
  r[14] = b14;
  r[15] = b15;
  return r;
}

TEST(MiniBootloaderFrames, RequestsAreTwentyEightBytesWithTheirCommand) {
  BootloaderProtocol p;
  EXPECT_EQ(p.IdentifyRequest(), Request(7));
  EXPECT_EQ(p.PrepareRequest(), Request(8));
  EXPECT_EQ(p.EraseRequest(), Request(2));
}

// The three checks after IsReply are not exclusive: an erase started (12) and an acknowledgement
// (10) count as an identity as well, so code that waits for one of those must not take IsIdentity
// to rule them out.
TEST(MiniBootloaderFrames, RepliesAreKnownByTheirFirstByteMarkersAndCode) {
  BootloaderProtocol p;
  const struct {
    const char* name;
    Bytes reply;
    bool reply_, identity, started, ack;
  } cases[] = {
      {"identity of model 3", Reply(3), true, true, false, false},
      {"erase started", Reply(12), true, true, true, false},
      {"erase done or acknowledgement", Reply(10), true, true, false, true},
      {"a wrong first byte", Reply(10, 0x55, 0xAA, 8), false, false, false, false},
      {"a wrong marker", Reply(10, 0x55, 0xAB), false, false, false, false},
  };
  for (const auto& c : cases) {
    // The code checks are only asked once IsReply has accepted the frame, so nothing is fixed here
    // about what they return for a frame with a wrong start or marker.
    const bool reply = p.IsReply(c.reply.data());
    EXPECT_EQ(reply, c.reply_) << c.name;
    EXPECT_EQ(reply && p.IsIdentity(c.reply.data()), c.identity) << c.name;
    EXPECT_EQ(reply && p.IsEraseStarted(c.reply.data()), c.started) << c.name;
    EXPECT_EQ(reply && p.IsRecordAck(c.reply.data()), c.ack) << c.name;
  }
  EXPECT_EQ(p.ReplyStart(), 7);
}

// Record n holds 64 bytes counting up from n * 13, modulo 256, written as 128 hex digits: record 1
// starts with 0d 0e 0f. Neighbouring records differ, so a record stored one row off is noticed;
// the pattern repeats after 256 records.
QByteArray RecordText(int n) {
  QByteArray r;
  for (int i = 0; i < 64; ++i) r += static_cast<char>((n * 13 + i) & 0xFF);
  return r.toHex();
}

QList<QByteArray> Lines(int n) {
  QList<QByteArray> lines;
  for (int i = 0; i < n; ++i) lines << RecordText(i);
  return lines;
}

TEST(MiniFirmwareFile, LineNHoldsRecordNAndTheFileMustSupplyAllFiveThousand) {
  using common::firmware::FileProblem;
  // The line is emptied, not removed, so the lines after it keep their record numbers and 2500 is
  // the one reported missing.
  QList<QByteArray> gap = Lines(5000);
  gap[2500] = "";
  // Index 5000 is the first line beyond the 5000 needed, so a bad line there must still refuse the
  // file.
  QList<QByteArray> broken = Lines(5001);
  broken[5000] = "0x12";
  const struct {
    const char* name;
    QList<QByteArray> lines;
    FileProblem problem;
    int missing;
  } cases[] = {
      {"a whole image", Lines(5000), FileProblem::None, -1},
      {"up to 6000 lines", Lines(6000), FileProblem::None, -1},
      {"one line short", Lines(4999), FileProblem::MissingRecords, 4999},
      {"an empty line", gap, FileProblem::MissingRecords, 2500},
      {"over 6000 lines", Lines(6001), FileProblem::TooManyRecords, -1},
      {"no line at all", {}, FileProblem::MissingRecords, 0},
      {"a broken record after all 5000", broken, FileProblem::BrokenRecord, -1},
  };
  for (const auto& c : cases) {
    common::firmware::FirmwareRecords records;
    const FirmwareFileResult r = ReadFirmwareLines(c.lines, records);
    EXPECT_EQ(r.problem, c.problem) << c.name;
    EXPECT_EQ(r.missingRecord, c.missing) << c.name;
    // A short file is read (the update then names the missing record); a
    // refused one leaves nothing an update could send.
    const bool refused = c.problem != FileProblem::None && c.problem != FileProblem::MissingRecords;
    if (refused)
      for (int row = 0; row < common::firmware::FirmwareRecords::kRows; ++row)
        ASSERT_FALSE(records.Supplied(row)) << c.name << ", row " << row;
  }
  // The same records object takes both reads below, as the second must clear what the first left.
  common::firmware::FirmwareRecords records;
  ASSERT_EQ(ReadFirmwareLines(Lines(5000), records).problem, FileProblem::None);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(records.At(4999).data()), 64).toHex(), RecordText(4999));
  // A shorter second file leaves nothing of the first behind.
  EXPECT_EQ(ReadFirmwareLines(Lines(3000), records).missingRecord, 3000);
  EXPECT_FALSE(records.Supplied(4000));
  // Record 4000 of the first file began with 0x20 (52000 modulo 256), so a zero here shows the
  // bytes were wiped and not just marked as not supplied.
  EXPECT_EQ(records.At(4000)[0], 0);
}

}  // namespace
}  // namespace mini
