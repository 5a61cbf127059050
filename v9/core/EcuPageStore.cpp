/*
 * Plays the ECU's half of a page transfer as a small state machine: bytes are assembled into
 * frames, and a sealed frame either opens a session or advances the open one. A write gathers its
 * blocks in staging_ and reaches pages_ only at the commit, while a read sends one block per
 * acknowledgement. Both share page_, session_ and silent_, so a new start for a valid page
 * abandons whatever was running.
 */
#include "v9/core/EcuPageStore.h"

#include <algorithm>

namespace v9 {

namespace pf = pageframe;

void EcuPageStore::SetFault(EcuPageFault fault, int pageId, int block) {
  fault_ = fault;
  faultPage_ = pageId;
  faultBlock_ = block;
}

bool EcuPageStore::FaultHere(EcuPageFault fault, int block) const {
  return fault_ == fault && (faultPage_ == kAnyPage || faultPage_ == page_) && block == faultBlock_;
}

void EcuPageStore::Append(const Frame& f, std::vector<std::uint8_t>& out) {
  out.insert(out.end(), f.begin(), f.end());
}

std::vector<std::uint8_t> EcuPageStore::OnBytes(const std::uint8_t* data, std::size_t count) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < count; ++i)
    if (auto f = assembler_.Feed(data[i])) HandleFrame(*f, out);
  return out;
}

void EcuPageStore::HandleFrame(const Frame& f, std::vector<std::uint8_t>& out) {
  const std::uint8_t command = f[1];
  if (FrameIsSealed(f, pf::kPcWrite)) {
    // A start is taken in any state, even after silent_ was set, so a transfer that went dead can
    // be begun again.
    if (command == pf::kWriteStart) {
      StartWrite(f[2], out);
      return;
    }
    if (session_ != Session::Write || silent_) return;
    if (command == pf::kWriteBlock) {
      const int block = f[3];
      if (f[2] != page_ || block > pf::kEndBlock) return;
      if (FaultHere(EcuPageFault::SilentMidTransfer, block)) {
        silent_ = true;
        return;
      }
      if (FaultHere(EcuPageFault::DropBlock, block)) return;
      // A block past the data blocks is echoed but neither staged nor counted.
      if (block < pf::kDataBlocks) {
        pf::TakeBlockWords(f, block, staging_);
        blocksSeen_.set(block);
      }
      Frame echo = pf::BlockEcho(f);
      if (FaultHere(EcuPageFault::WrongEcho, block)) {
        echo[4] ^= 0x01;
        // Sealed again after the bit flip, so that the echo still passes as a valid frame and only
        // its content is wrong.
        SealFrame(echo, pf::kEcuWrite);
      }
      Append(echo, out);
    } else if (command == pf::kCommit) {
      if (FaultHere(EcuPageFault::SilentMidTransfer, pf::kEndBlock + 1)) {
        silent_ = true;
        return;
      }
      const bool guarded =
          std::equal(pf::kCommitGuard.begin(), pf::kCommitGuard.end(), f.begin() + 2);
      const bool failed =
          fault_ == EcuPageFault::WriteError && (faultPage_ == kAnyPage || faultPage_ == page_);
      // If the guard bytes or any data block is missing, the stored page keeps its old words.
      // Either answer ends the session, so a repeated commit gets none.
      if (guarded && blocksSeen_.all() && !failed) {
        pages_[page_] = staging_;
        ++commits_;
        Append(pf::Written(page_), out);
      } else {
        Append(pf::WriteError(page_), out);
      }
      session_ = Session::None;
    }
    return;
  }
  if (FrameIsSealed(f, pf::kPcRead)) {
    if (command == pf::kReadStart) {
      StartRead(f[2], out);
      return;
    }
    if (command == pf::kReadAck && session_ == Session::Read && !silent_ && f[2] == page_ &&
        f[3] == readBlock_) {
      // With the drop fault at block 5, the acknowledgement of block 4 is answered with block 6.
      int next = readBlock_ + 1;
      if (FaultHere(EcuPageFault::DropBlock, next)) ++next;
      SendReadBlock(next, out);
    }
  }
}

void EcuPageStore::StartWrite(int pageId, std::vector<std::uint8_t>& out) {
  if (pageId >= kPageCount) return;
  page_ = pageId;
  // Cleared before the fault check, so that an unanswered start also ends the earlier session.
  session_ = Session::None;
  if (fault_ == EcuPageFault::NoAnswerToStart && (faultPage_ == kAnyPage || faultPage_ == page_))
    return;
  session_ = Session::Write;
  silent_ = false;
  staging_ = PageWords{};
  blocksSeen_.reset();
  Append(pf::WriteReady(page_), out);
}

void EcuPageStore::StartRead(int pageId, std::vector<std::uint8_t>& out) {
  if (pageId >= kPageCount) return;
  page_ = pageId;
  session_ = Session::None;
  if (fault_ == EcuPageFault::NoAnswerToStart && (faultPage_ == kAnyPage || faultPage_ == page_))
    return;
  session_ = Session::Read;
  silent_ = false;
  SendReadBlock(FaultHere(EcuPageFault::DropBlock, 0) ? 1 : 0, out);
}

void EcuPageStore::SendReadBlock(int block, std::vector<std::uint8_t>& out) {
  if (FaultHere(EcuPageFault::SilentMidTransfer, block)) {
    silent_ = true;
    return;
  }
  readBlock_ = block;
  // A dropped end block arrives here as 29 and is clamped to 28, so the read still finishes.
  Append(pf::ReadBlock(page_, std::min(block, pf::kEndBlock), pages_[page_]), out);
  if (block >= pf::kEndBlock) session_ = Session::None;
}

}  // namespace v9
