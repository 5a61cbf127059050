#pragma once
// The ECU's side of the page transfers, for the ECU stand-in: 18 stored
// pages that answer page write and page read frames, bytes in and bytes
// out, with no I/O of its own. Failure modes make it misbehave on purpose.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "v9/core/PageImage.h"
#include "v9/core/TransferFrames.h"

namespace v9 {

enum class EcuPageFault {
  None,
  NoAnswerToStart,    // write start and read start go unanswered
  WrongEcho,          // the echo of the fault block carries a changed word
  DropBlock,          // write: the fault block is not echoed; read: it is skipped
  SilentMidTransfer,  // nothing more is sent from the fault block on (29: the commit)
  WriteError,         // the commit is answered with write error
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

 private:
  enum class Session { None, Write, Read };

  bool FaultHere(EcuPageFault fault, int block) const;
  void HandleFrame(const Frame& f, std::vector<std::uint8_t>& out);
  void StartWrite(int pageId, std::vector<std::uint8_t>& out);
  void StartRead(int pageId, std::vector<std::uint8_t>& out);
  void SendReadBlock(int block, std::vector<std::uint8_t>& out);
  static void Append(const Frame& f, std::vector<std::uint8_t>& out);

  std::array<PageWords, kPageCount> pages_{};
  EcuPageFault fault_ = EcuPageFault::None;
  int faultPage_ = kAnyPage;
  int faultBlock_ = 5;

  FrameAssembler assembler_{pageframe::kFromPc};
  Session session_ = Session::None;
  int page_ = 0;
  bool silent_ = false;
  PageWords staging_{};
  std::bitset<pageframe::kDataBlocks> blocksSeen_;
  int readBlock_ = 0;
  int commits_ = 0;
};

}  // namespace v9
