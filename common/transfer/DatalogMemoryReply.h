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
#include <QString>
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

// The wait for the reply a request asked for. Each request begins it anew
// (Await); the bytes go in as they come, and only the reply awaited is
// taken: stray bytes around it and replies not awaited (a record with
// another index) are passed over and counted, so that a wait that runs out
// says how many bytes came instead of the reply.
class ReplyWait {
 public:
  // "erase started" or "erase done"; the header; the record `record`.
  enum class Awaited { Erase, Header, Record };

  // A request asked for `awaited`: what came before is forgotten.
  void Await(Awaited awaited, int record = 0);
  // One byte received: true when it completes the reply awaited (Reply()).
  // Nothing more is awaited then until the next Await.
  bool Feed(std::uint8_t b);
  const ReplyWords& Reply() const { return reply_; }
  // The text of a wait that ran out: nothing came, or bytes that were not
  // the reply.
  QString TimeoutText() const;

 private:
  bool IsAwaited() const;

  ReplyWindow window_;
  Awaited awaited_ = Awaited::Header;
  int record_ = 0;
  bool open_ = false;
  int otherBytes_ = 0;
  ReplyWords reply_{};
};

}  // namespace common::transfer::datalogmemory
