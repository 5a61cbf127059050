/*
 * Plays the PC against the bootloader emulator attached to a peer, passing bytes to `Feed` and
 * checking the answers it returns. The erase takes two requests with the same command: the first
 * is met with silence, the second carries three bytes and brings the start frame and an
 * acknowledgement. Raw 64-byte records follow, without a checksum, each acknowledged in turn.
 * After the last one, or after `Abandon`, the peer reads requests again.
 */
#include "tools/ecu9emu/Ecu9Bootloader.h"

#include <QByteArrayList>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "tools/ecu9emu/Ecu9Peer.h"

namespace {

// Byte 62 is the low byte of the sum of bytes 0 to 61; the end byte at 63 is outside it. The
// payload has room for 60 bytes, from 2 to 61. For `kErase` the sum is 01 + 0B + 12 + 34 + 56 =
// A8.
QByteArray Frame(unsigned char kind, unsigned char command, unsigned char end, QByteArray payload = {}) {
  QByteArray f(64, '\0');
  f[0] = static_cast<char>(kind);
  f[1] = static_cast<char>(command);
  for (int i = 0; i < payload.size(); ++i) f[2 + i] = payload[i];
  unsigned sum = 0;
  for (int i = 0; i < 62; ++i) sum += static_cast<unsigned char>(f[i]);
  f[62] = static_cast<char>(sum & 0xFF);
  f[63] = static_cast<char>(end);
  return f;
}
const QByteArray kPrepare = Frame(0x01, 0x0B, 0xF9);
const QByteArray kErase = Frame(0x01, 0x0B, 0xF9, QByteArray::fromHex("123456"));
const QByteArray kEraseStarted = Frame(0x02, 0x0C, 0xF5);
const QByteArray kAck = Frame(0x02, 0x0A, 0xF5);

// A record that starts like a request, to show records are not hunted.
QByteArray Record(int n) {
  QByteArray r(64, static_cast<char>(n & 0xFF));
  r[0] = 0x01;
  r[1] = 0x0A;
  return r;
}

struct Rig {
  // Members are built in the order they are declared, so the peer and the bootloader both exist
  // when the body attaches one to the other.
  explicit Rig(ecu9emu::BootFailures f = {}) : boot(f) { boot.Attach(peer); }
  ecu9emu::Ecu9Peer peer;
  ecu9emu::Ecu9Bootloader boot;
};

TEST(Ecu9Bootloader, ErasesOnTheSecondRequestAndStoresEveryRecordItAcknowledges) {
  Rig r;
  EXPECT_TRUE(r.peer.Feed(kPrepare).isEmpty());
  EXPECT_EQ(r.peer.Feed(kErase), kEraseStarted + kAck);
  EXPECT_EQ(r.boot.EraseBytes(), (std::array<std::uint8_t, 3>{0x12, 0x34, 0x56}));
  // Records may arrive in any pieces.
  QByteArray stream;
  for (int n = 0; n < ecu9emu::Ecu9Bootloader::kRecords; ++n) stream += Record(n);
  QByteArray out;
  // Record 0 is complete only with the second piece, which also brings the first 36 bytes of
  // record 1.
  for (qsizetype at = 0; at < stream.size(); at += 50) out += r.peer.Feed(stream.mid(at, 50));
  EXPECT_EQ(out, kAck.repeated(ecu9emu::Ecu9Bootloader::kRecords));
  EXPECT_TRUE(r.boot.Complete());
  // Offset 5 lies behind the two fixed bytes, so it shows the record's own fill: 300 & 0xFF = 44.
  EXPECT_EQ(r.boot.Flash()[300][5], 300 & 0xFF);
  EXPECT_EQ(r.boot.FlashText().split('\n')[7], Record(7).toHex().toUpper());
  // Afterwards the ECU answers its link request again.
  EXPECT_EQ(r.peer.Feed(Frame(0x01, 0x0A, 0xF8)).left(2).toHex(), "020a");
}

TEST(Ecu9Bootloader, FailureModesFallSilentOrRefuseOnPurpose) {
  {
    ecu9emu::BootFailures f;
    f.silentAfterErase = true;
    Rig r(f);
    r.peer.Feed(kPrepare);
    EXPECT_EQ(r.peer.Feed(kErase), kEraseStarted);
    EXPECT_TRUE(r.peer.Feed(Record(0)).isEmpty());
  }
  {
    ecu9emu::BootFailures f;
    // Records count from 0, so record 0 is still acknowledged. The refusal is a whole frame other
    // than `kAck`, and the refused record does not count as stored.
    f.refuseRecord = 1;
    Rig r(f);
    r.peer.Feed(kPrepare);
    r.peer.Feed(kErase);
    EXPECT_EQ(r.peer.Feed(Record(0)), kAck);
    const QByteArray refused = r.peer.Feed(Record(1));
    EXPECT_EQ(refused.size(), 64);
    EXPECT_NE(refused, kAck);
    EXPECT_EQ(r.boot.Stored(), 1);
  }
  {
    ecu9emu::BootFailures f;
    f.silentFromRecord = 2;
    Rig r(f);
    r.peer.Feed(kPrepare);
    r.peer.Feed(kErase);
    EXPECT_EQ(r.peer.Feed(Record(0) + Record(1)), kAck + kAck);
    EXPECT_TRUE(r.peer.Feed(Record(2)).isEmpty());
    // The bootloader is still waiting for records here. `Abandon` ends that, so the next 64 bytes
    // are read as a link request and not as one more record.
    r.boot.Abandon();
    EXPECT_EQ(r.peer.Feed(Frame(0x01, 0x0A, 0xF8)).size(), 64);
  }
  {
    ecu9emu::BootFailures f;
    f.strayBeforeIdentity = true;
    Rig r(f);
    // One stray byte comes before the first identity only: 65 bytes, then 64.
    EXPECT_EQ(r.peer.Feed(Frame(0x01, 0x0A, 0xF8)).size(), 65);
    EXPECT_EQ(r.peer.Feed(Frame(0x01, 0x0A, 0xF8)).size(), 64);
  }
}

// The calls share one `f`, so each must leave alone what the earlier ones set. A name without a
// number takes a default, here record 100, and the mere beginning of a name is refused.
TEST(Ecu9Bootloader, TakesTheNamesOfItsFailureModes) {
  ecu9emu::BootFailures f;
  EXPECT_TRUE(ecu9emu::ParseBootFailure("boot-refuse-record:7", f));
  EXPECT_TRUE(ecu9emu::ParseBootFailure("boot-silent-mid-records", f));
  EXPECT_TRUE(ecu9emu::ParseBootFailure("garbage-before-identity", f));
  EXPECT_FALSE(ecu9emu::ParseBootFailure("boot-refuse", f));
  EXPECT_EQ(f.refuseRecord, 7);
  EXPECT_EQ(f.silentFromRecord, 100);
  EXPECT_TRUE(f.strayBeforeIdentity);
}

}  // namespace
