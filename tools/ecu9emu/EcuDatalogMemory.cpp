/*
 * Plays a datalogger memory that is erased, asked for its header and then read one record per
 * request. AttachDatalogMemory routes the raw requests of a peer to Answer, which sorts them by
 * their fixed bytes. cursor_ links the steps: Fill, an erase and an answered header request set it
 * to the first record, and NextRecord moves it on. Records are computed from their index, so only
 * their count is stored.
 */
#include "tools/ecu9emu/EcuDatalogMemory.h"

#include <algorithm>

#include "tools/ecu9emu/Ecu9Peer.h"

namespace ecu9emu {

namespace dm = v9::datalogmemory;

namespace {
// Packs two byte values into one word. DatalogReplyBytes sends the low byte first, so the first
// argument also leaves first: 30 and 75 give 0x4B1E, sent as 1E 4B.
std::uint16_t Bytes(unsigned low, unsigned high) {
  return static_cast<std::uint16_t>((high & 0xFF) << 8 | (low & 0xFF));
}
bool Is(const QByteArray& r, std::uint8_t b2, std::uint8_t b3) {
  return r.size() == dm::kRequestBytes && static_cast<std::uint8_t>(r[2]) == b2 &&
         static_cast<std::uint8_t>(r[3]) == b3;
}
}  // namespace

QByteArray DatalogReplyBytes(const dm::ReplyWords& words) {
  QByteArray bytes(dm::kReplyBytes, '\0');
  for (int i = 0; i < dm::kReplyWords; ++i) {
    bytes[2 * i] = static_cast<char>(words[static_cast<size_t>(i)] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(words[static_cast<size_t>(i)] >> 8);
  }
  return bytes;
}

void EcuDatalogMemory::Fill(int count) {
  // The upper limit leaves room for the header, which sends the count plus one in 16 bits: 0xFFFE
  // becomes 0xFFFF, while one record more would wrap to 0.
  count_ = std::clamp(count, 0, 0xFFFE);
  cursor_ = 0;
}

void EcuDatalogMemory::SetSettings(int recordMaxIndex, int sampleTimeIndex) {
  recordMaxIndex_ = recordMaxIndex & 0xFF;
  sampleTimeIndex_ = sampleTimeIndex & 0xFF;
}

void EcuDatalogMemory::SetFault(DatalogFault fault, int record) {
  fault_ = fault;
  faultRecord_ = record;
}

// Depends on the index alone, so a record reads the same each time. Record 45 has phase 45 and x
// 15, which gives 6000 rpm; the peak at phase 30 is 10500. Word 13 keeps the low byte of the
// index, and word 14 wraps from record 21846 on, where 65538 becomes 2.
dm::ReplyWords EcuDatalogMemory::RecordWords(int index) {
  // Up and down the rev range every 60 records.
  const int phase = index % 60;
  const unsigned x = static_cast<unsigned>(phase < 30 ? phase : 60 - phase);  // 0..30..0
  dm::ReplyWords w{};
  w[0] = dm::kRecord;
  w[1] = static_cast<std::uint16_t>(index);
  w[2] = static_cast<std::uint16_t>(1500 + x * 300);                   // rpm
  w[3] = Bytes(x * 3, x * 3 + 1);                                      // TPS main, sub
  w[4] = static_cast<std::uint16_t>(8000 + index % 100);              // ECT x 100
  w[5] = Bytes(30 + x * 2, 75 + x % 3);                                // MAP, IAT x 3
  w[6] = Bytes(x * 6, 101);                                            // speed, barometer
  w[7] = Bytes(128 + index % 5, 15 + x % 4);                           // battery, ignition pw
  w[8] = Bytes(130 + x, 125 + x);                                      // AFR NB, WB x 10
  w[9] = static_cast<std::uint16_t>(1000 + x * 80);                    // ignition cy1 x 100
  w[10] = static_cast<std::uint16_t>(1100 + x * 80);                   // ignition cy2 x 100
  w[11] = static_cast<std::uint16_t>(360 + index % 7);                 // injection degree
  w[12] = Bytes(20 + x * 2, 21 + x * 2);                               // injection cy1, cy2 x 10
  w[13] = Bytes(index, 0xA5);
  w[14] = static_cast<std::uint16_t>(index * 3);
  w[15] = 0x1234;
  w[16] = 0x5678;
  w[17] = dm::kRecordEnd;
  return w;
}

QByteArray EcuDatalogMemory::Reply(const dm::ReplyWords& words) const {
  QByteArray out;
  // Erase builds its two replies separately, so with this fault the junk also stands between
  // started and done.
  if (fault_ == DatalogFault::GarbageBeforeReply) out.append("\x5A\xC3\x11", 3);
  return out + DatalogReplyBytes(words);
}

QByteArray EcuDatalogMemory::Answer(const QByteArray& request) {
  StopRepeat();
  if (request.size() != dm::kRequestBytes || static_cast<std::uint8_t>(request[0]) != 0x01) return {};
  const auto second = static_cast<std::uint8_t>(request[1]);
  // Tested first and for any second byte, because that byte holds settings: 01 55 AA BB is an
  // erase with settings 5 and 5, not a header request.
  if (Is(request, 0xAA, 0xBB)) return Erase(second);
  if (second == 0x55 && Is(request, 0xCC, 0xDD)) return Header();
  if (second == 0x88 && Is(request, 0xEE, 0xFF)) return NextRecord();
  return {};
}

QByteArray EcuDatalogMemory::Erase(std::uint8_t config) {
  count_ = 0;
  cursor_ = 0;
  recordMaxIndex_ = config >> 4;
  sampleTimeIndex_ = config & 0x0F;
  ++erases_;
  if (onErase) onErase();
  dm::ReplyWords started{}, done{};
  started[0] = dm::kEraseStarted;
  started[3] = dm::kStatusMark;
  done[0] = dm::kEraseDone;
  done[3] = dm::kStatusMark;
  return Reply(started) + Reply(done);
}

QByteArray EcuDatalogMemory::Header() {
  // Leaves before the cursor is reset, so a refused header does not restart the reading.
  if (fault_ == DatalogFault::NoHeader) return {};
  cursor_ = 0;
  dm::ReplyWords w{};
  w[0] = dm::kHeader;
  w[1] = static_cast<std::uint16_t>(count_ + 1);
  w[2] = Bytes(static_cast<unsigned>(recordMaxIndex_), static_cast<unsigned>(sampleTimeIndex_));
  w[3] = dm::kStatusMark;
  return Reply(w);
}

QByteArray EcuDatalogMemory::NextRecord() {
  if (cursor_ >= count_ || fault_ == DatalogFault::SilentAfterHeader) return {};
  // With faultRecord_ at 5, records 0 to 4 are still answered.
  if (fault_ == DatalogFault::SilentMidRecords && cursor_ >= faultRecord_) return {};
  dm::ReplyWords w = RecordWords(cursor_);
  // Only the index word is wrong, the data still belongs to cursor_. For fault record 5,
  // WrongRecordIndex yields the indexes 4, 6, 6, 7, while RepeatRecord yields 6 for every further
  // request.
  if ((fault_ == DatalogFault::WrongRecordIndex || fault_ == DatalogFault::RepeatRecord) &&
      cursor_ == faultRecord_)
    w[1] = static_cast<std::uint16_t>(cursor_ + 1);
  if (fault_ == DatalogFault::RepeatRecord && cursor_ == faultRecord_) {
    // The record the memory sticks at: it does not move on.
    repeat_ = Reply(w);
    return repeat_;
  }
  ++cursor_;
  return Reply(w);
}

// The handlers keep a reference to the memory, so it must outlive their use by the peer. An erase
// whose settings byte is 0x55 or 0x88 takes one of the exact routes, which works because all three
// share the same answer function.
void AttachDatalogMemory(Ecu9Peer& peer, EcuDatalogMemory& memory) {
  auto answer = [&memory](const QByteArray& request) { return memory.Answer(request); };
  peer.SetRawRequest(0x01, 0x55, dm::kRequestBytes, answer);
  peer.SetRawRequest(0x01, 0x88, dm::kRequestBytes, answer);
  // The erase request's second byte carries the settings.
  peer.SetRawRequestWhere(
      dm::kRequestBytes,
      [](const QByteArray& r) {
        return static_cast<std::uint8_t>(r[2]) == 0xAA && static_cast<std::uint8_t>(r[3]) == 0xBB;
      },
      answer);
}

}  // namespace ecu9emu
