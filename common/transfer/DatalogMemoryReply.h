#pragma once
// The replies of the ECUs' own datalog memory, the same in both ECUs: 18
// 16-bit words, each sent low byte first. Word 0 tells the reply:
//
//   0x0201  erase started        word 3 0xBBAA
//   0x0301  erase done           word 3 0xBBAA
//   0x0401  header               word 3 0xBBAA; records + 1, record max |
//                                sample time << 8
//   0x5198  record               its index, 15 data words, word 17 0xAABB
//
// The requests that ask for them differ between the ECUs and live with
// each program's exchange.
#include <array>
#include <cstdint>

namespace common::transfer::datalogmemory {

constexpr int kReplyWords = 18;
constexpr int kReplyBytes = 2 * kReplyWords;
// The lists the two settings pick from: 5 record maxima, 6 sample times.
constexpr int kRecordMaxCount = 5;
constexpr int kSampleTimeCount = 6;

using ReplyWords = std::array<std::uint16_t, kReplyWords>;

constexpr std::uint16_t kEraseStarted = 0x0201;
constexpr std::uint16_t kEraseDone = 0x0301;
constexpr std::uint16_t kHeader = 0x0401;
constexpr std::uint16_t kStatusMark = 0xBBAA;  // word 3 of the status replies
constexpr std::uint16_t kRecord = 0x5198;
constexpr std::uint16_t kRecordEnd = 0xAABB;  // word 17 of a record

enum class ReplyKind { EraseStarted, EraseDone, Header, Record, Other };
ReplyKind KindOf(const ReplyWords& words);

struct Header {
  int recordTotal = 0;      // records the ECU holds (word 1 - 1)
  int recordMaxIndex = 0;   // low byte of word 2, as sent
  int sampleTimeIndex = 0;  // high byte of word 2, as sent
};
Header DecodeHeader(const ReplyWords& words);

}  // namespace common::transfer::datalogmemory
