#pragma once
// The 64-byte frames of the page transfers: building, checking and
// assembling them from received bytes, and the PC's page-transfer messages.
#include <array>
#include <cstdint>
#include <optional>

#include "v9/core/LinkFrame.h"
#include "v9/core/PageImage.h"

namespace v9 {

// The link frame (checksum, build and assembly in LinkFrame.h).
constexpr int kFrameSize = wire::kFrameSize;
using Frame = FrameBytes;

// Sets byte 63 to `trailer` and byte 62 to the checksum (after the payload
// has been filled).
void SealFrame(Frame& frame, std::uint8_t trailer);

// Byte 62 holds the checksum and byte 63 is `trailer`.
bool FrameIsSealed(const Frame& frame, std::uint8_t trailer);

// Collects frames from a byte stream: bytes are skipped until `startByte`,
// which begins a frame; the 64th byte completes it, and the hunt for the
// next start byte begins.
class FrameAssembler {
 public:
  explicit FrameAssembler(std::uint8_t startByte) : startByte_(startByte) {}
  // The completed frame when `b` is its 64th byte.
  std::optional<Frame> Feed(std::uint8_t b);
  void Reset() {
    collecting_ = false;
    length_ = 0;
  }

 private:
  std::uint8_t startByte_;
  bool collecting_ = false;
  int length_ = 0;
  Frame frame_{};
};

// The page-transfer messages.
namespace pageframe {

constexpr std::uint8_t kFromPc = wire::kFromPc;
constexpr std::uint8_t kFromEcu = wire::kFromEcu;

// Trailers.
constexpr std::uint8_t kPcWrite = wire::kPageWriteTrailer;
constexpr std::uint8_t kEcuWrite = wire::kPageWriteReplyTrailer;
constexpr std::uint8_t kPcRead = wire::kPageReadTrailer;
constexpr std::uint8_t kEcuRead = wire::kPageReadBlockTrailer;

// Commands of the PC.
constexpr std::uint8_t kWriteStart = 0x01;
constexpr std::uint8_t kWriteBlock = 0x02;
constexpr std::uint8_t kCommit = 0x04;
constexpr std::uint8_t kReadStart = 0x05;
constexpr std::uint8_t kReadAck = 0x06;
// Commands of the ECU's replies.
constexpr std::uint8_t kWriteReady = 0x01;
constexpr std::uint8_t kBlockEcho = 0x03;
constexpr std::uint8_t kWriteError = 0x04;
constexpr std::uint8_t kWritten = 0x05;
constexpr std::uint8_t kReadBlock = 0x07;

// A page moves in 28 blocks of 29 words (bytes 4..61, low byte first);
// a write ends with block 28 of zero words, a read with a block numbered
// 28 or more.
constexpr int kBlockWords = 29;
constexpr int kDataBlocks = 28;
constexpr int kEndBlock = 28;

// The guard value of the commit frame (bytes 2..5): the ECU writes a page
// to its flash memory only after a commit that carries it. It must match
// the ECU firmware.
constexpr std::array<std::uint8_t, 4> kCommitGuard = {0x5A, 0xA5, 0xC3, 0x3C};

// Words 29 x block .. 29 x block + 28 of `words` into bytes 4..61 (words
// beyond the page are 0).
void PutBlockWords(Frame& frame, int block, const PageWords& words);
// Bytes 4..61 as block words into `words` at 29 x block (block 0..27).
void TakeBlockWords(const Frame& frame, int block, PageWords& words);

// The PC's frames.
Frame WriteStart(int pageId);
Frame WriteBlock(int pageId, int block, const PageWords& words);
Frame Commit();
Frame ReadStart(int pageId);
Frame ReadAck(const Frame& readBlock);

}  // namespace pageframe
}  // namespace v9
