/*
 * Plays the PC against the bootloader emulator attached to a peer: hand-built bytes go into
 * `Feed`, and what it returns is compared byte for byte. Command 2 brings code 12, then code 10;
 * from then on the peer takes raw 64-byte records and answers each with one reply. Once the last
 * record is in, requests are answered again.
 */
#include "tools/ecu8emu/Ecu8Bootloader.h"

#include <QByteArrayList>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "tools/ecu8emu/Ecu8Peer.h"

namespace {

// 28 bytes in all: the command at 1, zeros from 2 to 25 and the end mark 55 AA at 26 and 27.
QByteArray Request(unsigned char command) {
  QByteArray r(28, '\0');
  r[0] = 0x01;
  r[1] = static_cast<char>(command);
  r[26] = 0x55;
  r[27] = static_cast<char>(0xAA);
  return r;
}
// Only the first 16 of the 64 bytes carry anything. The tests compare whole replies, so the
// emulator's zeros after them count too.
QByteArray Reply(unsigned char code) {
  QByteArray r(64, '\0');
  r[0] = 7;
  r[1] = static_cast<char>(code);
  r[14] = 0x55;
  r[15] = static_cast<char>(0xAA);
  return r;
}
// A record that looks like the live poll, to show records are not hunted.
QByteArray Record(int n) {
  // The fill is the low byte of `n`, so it repeats every 256 records: record 4999 is filled with
  // 0x87.
  QByteArray r(64, static_cast<char>(n & 0xFF));
  r[0] = static_cast<char>(0x82);
  return r;
}

TEST(Ecu8Bootloader, ErasesAndStoresEveryRecordItAcknowledges) {
  ecu8emu::Ecu8Peer peer;
  ecu8emu::Ecu8Bootloader boot;
  boot.Attach(peer);
  EXPECT_EQ(peer.Feed(Request(7)).size(), 64);  // the identity as before
  EXPECT_TRUE(peer.Feed(Request(8)).isEmpty());
  EXPECT_EQ(peer.Feed(Request(2)), Reply(12) + Reply(10));
  QByteArray stream;
  for (int n = 0; n < ecu8emu::Ecu8Bootloader::kRecords; ++n) stream += Record(n);
  QByteArray out;
  // Pieces of 100 bytes cut across the records: the first holds record 0 and 36 bytes of record 1.
  for (qsizetype at = 0; at < stream.size(); at += 100) out += peer.Feed(stream.mid(at, 100));
  EXPECT_EQ(out, Reply(10).repeated(ecu8emu::Ecu8Bootloader::kRecords));
  EXPECT_EQ(boot.Stored(), 5000);
  EXPECT_FALSE(boot.Receiving());
  EXPECT_EQ(boot.FlashText().split('\n')[4999], Record(4999).toHex().toUpper());
  EXPECT_EQ(peer.Feed(Request(7)).size(), 64);
}

TEST(Ecu8Bootloader, FailureModesFallSilentOrRefuseOnPurpose) {
  ecu8emu::BootFailures silent, refuse, mid;
  ASSERT_TRUE(ecu8emu::ParseBootFailure("boot-silent-after-erase", silent));
  ASSERT_TRUE(ecu8emu::ParseBootFailure("boot-refuse-record:1", refuse));
  ASSERT_TRUE(ecu8emu::ParseBootFailure("boot-silent-mid-records:2", mid));
  // `mid` is used again below, so a refused name must leave the mode set before it as it was.
  EXPECT_FALSE(ecu8emu::ParseBootFailure("garbage", mid));
  struct Case {
    const char* name;
    ecu8emu::BootFailures f;
    QByteArray eraseAnswer;
    QByteArray recordAnswers;
  } cases[] = {
      {"silent after the erase", silent, Reply(12), QByteArray()},
      {"record 1 refused", refuse, Reply(12) + Reply(10), Reply(10) + Reply(13) + Reply(13)},
      {"silent from record 2", mid, Reply(12) + Reply(10), Reply(10) + Reply(10)},
  };
  // Records count from 0. With record 1 refused, record 0 gets code 10 and both it and the record
  // after it get code 13.
  for (const Case& c : cases) {
    ecu8emu::Ecu8Peer peer;
    ecu8emu::Ecu8Bootloader boot(c.f);
    boot.Attach(peer);
    peer.Feed(Request(8));
    EXPECT_EQ(peer.Feed(Request(2)), c.eraseAnswer) << c.name;
    EXPECT_EQ(peer.Feed(Record(0) + Record(1) + Record(2)), c.recordAnswers) << c.name;
  }
}

}  // namespace
