#pragma once
// The ECU's side of the page transfers, for the ECU stand-in: 18 stored
// pages that answer page write and page read frames, bytes in and bytes
// out, with no I/O of its own. Failure modes make it misbehave on purpose.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/ecu9emu/EcuFrame.h"

namespace ecu9emu {

constexpr int kPageCount = 18;
constexpr int kPageWords = 812;
using PageWords = std::array<std::uint16_t, kPageWords>;

// The page-transfer frames as the ECU reads and writes them.
namespace pageframe {
// Trailers: the PC's write frames and the ECU's replies, the PC's read
// frames and the ECU's blocks.
constexpr std::uint8_t kPcWrite = 0xA8;
constexpr std::uint8_t kEcuWrite = 0xA9;
constexpr std::uint8_t kPcRead = 0xB8;
constexpr std::uint8_t kEcuRead = 0xB9;

// Commands of the PC.
constexpr std::uint8_t kWriteStart = 0x01;
constexpr std::uint8_t kWriteBlock = 0x02;
constexpr std::uint8_t kCommit = 0x04;
constexpr std::uint8_t kReadStart = 0x05;
constexpr std::uint8_t kReadAck = 0x06;
// Commands of the ECU.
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

// The ECU stores a written page only after a commit frame that carries
// these bytes in bytes 2..5.
constexpr std::array<std::uint8_t, 4> kCommitGuard = {0x5A, 0xA5, 0xC3, 0x3C};

// The ECU's frames.
FrameBytes WriteReady(int pageId);
FrameBytes BlockEcho(const FrameBytes& writeBlock);
FrameBytes WriteError(int pageId);
FrameBytes Written(int pageId);
FrameBytes ReadBlock(int pageId, int block, const PageWords& words);
}  // namespace pageframe

enum class EcuPageFault {
  None,
  NoAnswerToStart,    // write start and read start go unanswered
  WrongEcho,          // the echo of the fault block carries a changed word
  DropBlock,          // write: the fault block is not echoed; read: it is skipped
  SilentMidTransfer,  // nothing more is sent from the fault block on (29: the commit)
  WriteError,         // the commit is answered with write error
  EndlessMidTransfer, // as SilentMidTransfer, and the ECU gets stuck sending (StuckSending)
  EndlessAfterPage,   // once the fault page is read or written whole, the ECU gets stuck sending
};

class EcuPageStore {
 public:
  static constexpr int kAnyPage = -1;

  // The fault applies to every page (kAnyPage) or to one page id, at block
  // `block` (0..28; 29 stands for the commit).
  void SetFault(EcuPageFault fault, int pageId = kAnyPage, int block = 5);

  // Feeds bytes from the PC; returns the bytes the ECU answers with.
  std::vector<std::uint8_t> OnBytes(const std::uint8_t* data, std::size_t count);

  const PageWords& Page(int pageId) const { return pages_[pageId]; }
  void SetPage(int pageId, const PageWords& words) { pages_[pageId] = words; }
  // Pages written to flash so far (by commit).
  int CommitCount() const { return commits_; }
  // 0 once after an Endless fault struck (else -1): behind the answer just
  // given the ECU sends stray bytes without end
  // (tools/emulink/EmulatorLink.h).
  int TakeStuckSending() { return std::exchange(stuck_, false) ? 0 : -1; }

 private:
  enum class Session { None, Write, Read };

  bool FaultHere(EcuPageFault fault, int block) const;
  // The page falls silent at `block` (SilentMidTransfer, EndlessMidTransfer).
  bool SilentFrom(int block);
  // The page has gone whole (read or written).
  void PageWhole();
  void HandleFrame(const FrameBytes& f, std::vector<std::uint8_t>& out);
  void StartWrite(int pageId, std::vector<std::uint8_t>& out);
  void StartRead(int pageId, std::vector<std::uint8_t>& out);
  void SendReadBlock(int block, std::vector<std::uint8_t>& out);
  static void Append(const FrameBytes& f, std::vector<std::uint8_t>& out);

  std::array<PageWords, kPageCount> pages_{};
  EcuPageFault fault_ = EcuPageFault::None;
  int faultPage_ = kAnyPage;
  int faultBlock_ = 5;

  // The PC's frame being collected: bytes are skipped until its start
  // byte 01; the 64th byte completes it.
  FrameBytes incoming_{};
  int incomingLength_ = 0;
  Session session_ = Session::None;
  int page_ = 0;
  bool silent_ = false;
  PageWords staging_{};
  std::bitset<pageframe::kDataBlocks> blocksSeen_;
  int readBlock_ = 0;
  int commits_ = 0;
  bool stuck_ = false;
};

}  // namespace ecu9emu
