#pragma once
// The PC's side of the exchange with the ECU's own datalog memory. It uses
// no link frames: the PC sends four single bytes, the ECU answers with 18
// 16-bit words, each sent low byte first.
//
//   erase and configure  01 (recordMax * 16 + sampleTime) AA BB
//       -> erase started (word 0 0x0201), later erase done (0x0301)
//   read header          01 55 CC DD
//       -> header (0x0401): records + 1, record max | sample time << 8
//   next record          01 88 EE FF
//       -> record (0x5198): its index, 15 data words, end mark 0xAABB
//
// Status replies carry 0xBBAA in word 3.
#include <array>
#include <cstdint>

namespace v9 {
namespace datalogmemory {

constexpr int kReplyWords = 18;
constexpr int kReplyBytes = 2 * kReplyWords;
constexpr int kRequestBytes = 4;
// The lists the two settings pick from: 5 record maxima, 6 sample times.
constexpr int kRecordMaxCount = 5;
constexpr int kSampleTimeCount = 6;
constexpr int kRecordChannels = 19;

using Request = std::array<std::uint8_t, kRequestBytes>;
using ReplyWords = std::array<std::uint16_t, kReplyWords>;
using RecordChannels = std::array<std::int32_t, kRecordChannels>;

constexpr std::uint16_t kEraseStarted = 0x0201;
constexpr std::uint16_t kEraseDone = 0x0301;
constexpr std::uint16_t kHeader = 0x0401;
constexpr std::uint16_t kStatusMark = 0xBBAA;  // word 3 of the status replies
constexpr std::uint16_t kRecord = 0x5198;
constexpr std::uint16_t kRecordEnd = 0xAABB;  // word 17 of a record

// The settings byte of the erase request; indexes outside their lists are
// brought to the nearest entry.
std::uint8_t ConfigByte(int recordMaxIndex, int sampleTimeIndex);
Request EraseRequest(int recordMaxIndex, int sampleTimeIndex);
Request HeaderRequest();
Request NextRecordRequest();

enum class ReplyKind { EraseStarted, EraseDone, Header, Record, Other };
ReplyKind KindOf(const ReplyWords& words);

struct Header {
  int recordTotal = 0;      // records the ECU holds (word 1 - 1)
  int recordMaxIndex = 0;   // low byte of word 2, as sent
  int sampleTimeIndex = 0;  // high byte of word 2, as sent
  bool IndexesValid() const;
};
Header DecodeHeader(const ReplyWords& words);

// The 19 datalog channel samples of a record reply (the datalogger's
// channel table; word 11 is kept in hundredths, word 13 gives its low
// byte only).
RecordChannels RecordToChannels(const ReplyWords& words);

// The latest 36 bytes received, read as the words of a reply (low byte
// first). The receiver asks after every byte whether they form the reply
// it waits for, so stray bytes before a reply (the answer to a live request
// still under way when the port changed hands, noise on the line) are
// passed over.
class ReplyWindow {
 public:
  // Takes `b`; true once 36 bytes are in.
  bool Feed(std::uint8_t b);
  void Clear() { size_ = 0; }
  bool Full() const { return size_ == kReplyBytes; }
  // The reply the window holds (when full).
  ReplyWords Words() const;
  // The first word only (when full).
  std::uint16_t FirstWord() const;

 private:
  std::array<std::uint8_t, kReplyBytes> bytes_{};
  int size_ = 0;
};

}  // namespace datalogmemory
}  // namespace v9
