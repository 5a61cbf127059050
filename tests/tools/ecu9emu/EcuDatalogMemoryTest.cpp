/*
 * Feeds raw four-byte requests to an emulated datalog memory and checks the bytes that come back.
 * An erase request empties the memory and brings new settings, a header request announces the
 * records and rewinds to the first, and next-record requests then fetch them in order. Faults set
 * on the memory distort that exchange. The last test sends such requests through a peer that also
 * takes 64-byte page frames.
 */
#include "tools/ecu9emu/EcuDatalogMemory.h"

#include <gtest/gtest.h>

#include "tools/ecu9emu/Ecu9Peer.h"

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
const QByteArray kHeaderRequest = Hex("0155ccdd");
const QByteArray kNextRecord = Hex("0188eeff");

// Word k of an answer (low byte first), from byte `offset` on.
int Word(const QByteArray& a, int k, int offset = 0) {
  // The casts keep a byte such as 0xBB from turning negative where char is signed, which would set
  // the upper bits of the result. Bytes 98 51 give 0x5198.
  return static_cast<unsigned char>(a[offset + 2 * k]) |
         static_cast<unsigned char>(a[offset + 2 * k + 1]) << 8;
}

TEST(EcuDatalogMemory, AnEraseEmptiesTheMemoryAndTakesTheSettingsItBrings) {
  ecu9emu::EcuDatalogMemory memory;
  memory.Fill(500);
  int erased = 0;
  memory.onErase = [&] { ++erased; };
  const QByteArray a = memory.Answer(Hex("0134aabb"));
  ASSERT_EQ(a.size(), 72);
  EXPECT_EQ(a.left(8).toHex(), "01020000" "0000aabb");  // erase started
  EXPECT_EQ(a.mid(36, 8).toHex(), "01030000" "0000aabb");  // erase done
  EXPECT_EQ(memory.RecordCount(), 0);
  // The settings byte 0x34 holds two values: its high digit 3 is the max index, its low digit 4
  // the sample time index. The header below returns them as 03 04.
  EXPECT_EQ(memory.RecordMaxIndex(), 3);
  EXPECT_EQ(memory.SampleTimeIndex(), 4);
  EXPECT_EQ(erased, 1);
  const QByteArray h = memory.Answer(kHeaderRequest);
  ASSERT_EQ(h.size(), 36);
  EXPECT_EQ(h.left(8).toHex(), "0104" "0100" "0304" "aabb");
  EXPECT_TRUE(memory.Answer(kNextRecord).isEmpty());
}

TEST(EcuDatalogMemory, TheHeaderAnnouncesTheRecordsThatThenComeOneByOne) {
  ecu9emu::EcuDatalogMemory memory;
  memory.Fill(3);
  memory.SetSettings(2, 5);
  // Word 1 of the header is one more than the record count: 3 records give 04 00 here, the emptied
  // memory above gave 01 00.
  EXPECT_EQ(memory.Answer(kHeaderRequest).left(8).toHex(), "0104" "0400" "0205" "aabb");
  for (int k = 0; k < 3; ++k) {
    const QByteArray r = memory.Answer(kNextRecord);
    ASSERT_EQ(r.size(), 36);
    EXPECT_EQ(Word(r, 0), 0x5198);
    EXPECT_EQ(Word(r, 1), k);
    EXPECT_EQ(Word(r, 17), 0xAABB);
  }
  EXPECT_TRUE(memory.Answer(kNextRecord).isEmpty());
  // A new header starts the records again.
  memory.Answer(kHeaderRequest);
  EXPECT_EQ(Word(memory.Answer(kNextRecord), 1), 0);
  // Two records are still left here, so the silence comes from the changed last byte and not from
  // the end of the records.
  EXPECT_TRUE(memory.Answer(Hex("0188eefe")).isEmpty());
}

TEST(EcuDatalogMemory, FailureModesSilenceMisnumberAndPadTheAnswers) {
  using F = ecu9emu::DatalogFault;
  struct Case {
    F fault;
    int headerBytes;
    int recordsAnswered;  // of 8 requested
    int indexOfRecord3;
    int recordBytes;
  };
  const Case cases[] = {
      {F::None, 36, 8, 3, 36},
      {F::SilentAfterHeader, 36, 0, -1, 0},
      {F::SilentMidRecords, 36, 3, -1, 36},
      {F::WrongRecordIndex, 36, 8, 4, 36},
      {F::GarbageBeforeReply, 39, 8, 3, 39},
      {F::NoHeader, 0, 8, 3, 36},
      // Stuck at record 3, which carries index 4, for every request.
      {F::RepeatRecord, 36, 8, 4, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    ecu9emu::EcuDatalogMemory memory;
    memory.Fill(8);
    // The 3 is the record at which a mid-transfer fault sets in: SilentMidRecords answers records
    // 0 to 2 and then stops.
    memory.SetFault(c.fault, 3);
    EXPECT_EQ(memory.Answer(kHeaderRequest).size(), c.headerBytes);
    int answered = 0;
    for (int k = 0; k < 8; ++k) {
      const QByteArray r = memory.Answer(kNextRecord);
      if (r.isEmpty()) continue;
      ++answered;
      EXPECT_EQ(r.size(), c.recordBytes);
      if (k == 3) {
        // The offset skips what precedes the record: 39 - 36 = 3 with garbage in front, otherwise
        // 0. A silenced record 3 does not get here, so its -1 is not compared.
        EXPECT_EQ(Word(r, 1, static_cast<int>(r.size()) - 36), c.indexOfRecord3);
      }
    }
    EXPECT_EQ(answered, c.recordsAnswered);
  }
}

TEST(EcuDatalogMemory, TheRepeatedRecordComesUnaskedUntilThePcSendsAgain) {
  ecu9emu::EcuDatalogMemory memory;
  memory.Fill(8);
  memory.SetFault(ecu9emu::DatalogFault::RepeatRecord, 2);
  memory.Answer(kHeaderRequest);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(Word(memory.Answer(kNextRecord), 1), k);
    EXPECT_TRUE(memory.Unasked().isEmpty()) << k;
  }
  const QByteArray stuck = memory.Answer(kNextRecord);
  ASSERT_EQ(stuck.size(), 36);
  EXPECT_EQ(stuck.left(4).toHex(), "98510300");  // a record with index 3
  EXPECT_EQ(stuck.right(2).toHex(), "bbaa");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(memory.Unasked(), stuck) << i;
  memory.StopRepeat();
  EXPECT_TRUE(memory.Unasked().isEmpty());
  // Asked again it sticks again; a header request ends that.
  EXPECT_EQ(memory.Answer(kNextRecord), stuck);
  EXPECT_EQ(memory.Unasked(), stuck);
  memory.Answer(kHeaderRequest);
  EXPECT_TRUE(memory.Unasked().isEmpty());
}

TEST(EcuDatalogMemory, ThePeerTellsMemoryRequestsFromPageFrames) {
  ecu9emu::Ecu9Peer peer;
  ecu9emu::EcuDatalogMemory memory;
  memory.Fill(12);
  ecu9emu::AttachDatalogMemory(peer, memory);
  // An erase with settings byte 0x01 begins like a page write start frame.
  QByteArray answer;
  // The first two bytes, 01 01, fit both kinds of request, so feeding single bytes makes the peer
  // wait for more before it decides.
  for (char b : Hex("0101aabb")) answer += peer.Feed(QByteArray(1, b));
  ASSERT_EQ(answer.size(), 72);
  EXPECT_EQ(Word(answer, 0), 0x0201);
  EXPECT_EQ(Word(answer, 0, 36), 0x0301);
  EXPECT_EQ(memory.SampleTimeIndex(), 1);
  EXPECT_EQ(memory.RecordCount(), 0);
  // The link request still finds its answer, right after a header request.
  QByteArray link(64, '\0');
  // Byte 62 is the sum of the bytes before it: 0x01 + 0x0A = 0x0B.
  link[0] = 0x01, link[1] = 0x0A, link[62] = 0x0B, link[63] = static_cast<char>(0xF8);
  const QByteArray both = peer.Feed(kHeaderRequest + link);
  ASSERT_EQ(both.size(), 36 + 64);
  EXPECT_EQ(Word(both, 0), 0x0401);
  EXPECT_EQ(both.mid(36, 2).toHex(), "020a");
}

}  // namespace
