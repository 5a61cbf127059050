/*
 * Answers page writes and page reads frame by frame. OnBytes collects bytes into frames and
 * HandleFrame sorts them by trailer. A write gathers its blocks in a staging page, which replaces
 * the stored page only at an accepted commit; a read sends one block per acknowledgement up to the
 * end block. Both directions share page_, session_ and silent_, so a start for a valid page id
 * drops whatever transfer was under way.
 */
#include "tools/ecu9emu/EcuPageStore.h"

#include <algorithm>

namespace ecu9emu {

namespace pf = pageframe;

namespace pageframe {
namespace {

FrameBytes PageFrame(std::uint8_t command, int pageId, int block) {
  FrameBytes f{};
  f[0] = frame::kFromEcu;
  f[1] = command;
  f[2] = static_cast<std::uint8_t>(pageId);
  f[3] = static_cast<std::uint8_t>(block);
  return f;
}

// Words 29 x block .. 29 x block + 28 into bytes 4..61, low byte first
// (words beyond the page are 0).
void PutBlockWords(FrameBytes& f, int block, const PageWords& words) {
  for (int i = 0; i < kBlockWords; ++i) {
    const int index = kBlockWords * block + i;
    const std::uint16_t w = index >= 0 && index < kPageWords ? words[index] : 0;
    f[4 + 2 * i] = static_cast<std::uint8_t>(w & 0xFF);
    f[5 + 2 * i] = static_cast<std::uint8_t>(w >> 8);
  }
}

// Needs a block of 0..27: block 27 fills words 783..811, the last of the page, and block 28 would
// write past its end.
void TakeBlockWords(const FrameBytes& f, int block, PageWords& words) {
  for (int i = 0; i < kBlockWords; ++i)
    words[kBlockWords * block + i] = static_cast<std::uint16_t>(f[4 + 2 * i] | (f[5 + 2 * i] << 8));
}

}  // namespace

FrameBytes WriteReady(int pageId) {
  FrameBytes f = PageFrame(kWriteReady, pageId, 0);
  Seal(f, kEcuWrite);
  return f;
}

// The PC gets back the page id, block number and words it sent. Changing direction and command
// changes the sum, so the copy is sealed again.
FrameBytes BlockEcho(const FrameBytes& writeBlock) {
  FrameBytes f = writeBlock;
  f[0] = frame::kFromEcu;
  f[1] = kBlockEcho;
  Seal(f, kEcuWrite);
  return f;
}

FrameBytes WriteError(int pageId) {
  FrameBytes f = PageFrame(kWriteError, pageId, 0);
  Seal(f, kEcuWrite);
  return f;
}

FrameBytes Written(int pageId) {
  FrameBytes f = PageFrame(kWritten, pageId, 0);
  Seal(f, kEcuWrite);
  return f;
}

FrameBytes ReadBlock(int pageId, int block, const PageWords& words) {
  FrameBytes f = PageFrame(kReadBlock, pageId, block);
  if (block < kDataBlocks) PutBlockWords(f, block, words);
  Seal(f, kEcuRead);
  return f;
}

}  // namespace pageframe

void EcuPageStore::SetFault(EcuPageFault fault, int pageId, int block) {
  fault_ = fault;
  faultPage_ = pageId;
  faultBlock_ = block;
}

bool EcuPageStore::FaultHere(EcuPageFault fault, int block) const {
  return fault_ == fault && (faultPage_ == kAnyPage || faultPage_ == page_) && block == faultBlock_;
}

// The fault matches one block exactly, but silent_ then stays set, so later blocks and the commit
// go unanswered too, until StartWrite or StartRead clears it.
bool EcuPageStore::SilentFrom(int block) {
  if (FaultHere(EcuPageFault::EndlessMidTransfer, block)) stuck_ = silent_ = true;
  if (FaultHere(EcuPageFault::SilentMidTransfer, block)) silent_ = true;
  return silent_;
}

void EcuPageStore::PageWhole() {
  if (fault_ == EcuPageFault::EndlessAfterPage && (faultPage_ == kAnyPage || faultPage_ == page_)) stuck_ = true;
}

void EcuPageStore::Append(const FrameBytes& f, std::vector<std::uint8_t>& out) {
  out.insert(out.end(), f.begin(), f.end());
}

std::vector<std::uint8_t> EcuPageStore::OnBytes(const std::uint8_t* data, std::size_t count) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < count; ++i) {
    // Bytes are skipped only between frames; inside one, 01 is ordinary data. The count outlives
    // the call, so a frame may arrive in pieces.
    if (incomingLength_ == 0 && data[i] != frame::kFromPc) continue;
    incoming_[incomingLength_++] = data[i];
    if (incomingLength_ < frame::kSize) continue;
    incomingLength_ = 0;
    HandleFrame(incoming_, out);
  }
  return out;
}

void EcuPageStore::HandleFrame(const FrameBytes& f, std::vector<std::uint8_t>& out) {
  const std::uint8_t command = f[1];
  if (IsSealed(f, pf::kPcWrite)) {
    if (command == pf::kWriteStart) {
      StartWrite(f[2], out);
      return;
    }
    if (session_ != Session::Write || silent_) return;
    if (command == pf::kWriteBlock) {
      const int block = f[3];
      if (f[2] != page_ || block > pf::kEndBlock) return;
      if (SilentFrom(block)) return;
      if (FaultHere(EcuPageFault::DropBlock, block)) return;
      // The end block, 28, is echoed like the others but neither stored nor marked as seen.
      if (block < pf::kDataBlocks) {
        pf::TakeBlockWords(f, block, staging_);
        blocksSeen_.set(block);
      }
      FrameBytes echo = pf::BlockEcho(f);
      if (FaultHere(EcuPageFault::WrongEcho, block)) {
        // Sealed again after the flip, so the checksum is right and only the first word differs.
        echo[4] ^= 0x01;
        Seal(echo, pf::kEcuWrite);
      }
      Append(echo, out);
    } else if (command == pf::kCommit) {
      if (SilentFrom(pf::kEndBlock + 1)) return;
      const bool guarded = std::equal(pf::kCommitGuard.begin(), pf::kCommitGuard.end(), f.begin() + 2);
      const bool failed =
          fault_ == EcuPageFault::WriteError && (faultPage_ == kAnyPage || faultPage_ == page_);
      // All 28 data blocks must have come since the write start, in any order; a repeated block
      // just overwrites its words. Otherwise the stored page stays as it was.
      if (guarded && blocksSeen_.all() && !failed) {
        pages_[page_] = staging_;
        ++commits_;
        Append(pf::Written(page_), out);
        PageWhole();
      } else {
        Append(pf::WriteError(page_), out);
      }
      session_ = Session::None;
    }
    return;
  }
  if (IsSealed(f, pf::kPcRead)) {
    if (command == pf::kReadStart) {
      StartRead(f[2], out);
      return;
    }
    // Only an acknowledgement of the block sent last moves the read on, so a repeated or late one
    // gets no answer.
    if (command == pf::kReadAck && session_ == Session::Read && !silent_ && f[2] == page_ &&
        f[3] == readBlock_) {
      int next = readBlock_ + 1;
      // With the fault at block 5, the acknowledgement of block 4 brings block 6.
      if (FaultHere(EcuPageFault::DropBlock, next)) ++next;
      SendReadBlock(next, out);
    }
  }
}

void EcuPageStore::StartWrite(int pageId, std::vector<std::uint8_t>& out) {
  if (pageId >= kPageCount) return;
  page_ = pageId;
  // Cleared before the fault check, so an unanswered start still ends the earlier transfer.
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
  if (SilentFrom(block)) return;
  readBlock_ = block;
  Append(pf::ReadBlock(page_, std::min(block, pf::kEndBlock), pages_[page_]), out);
  // The read ends as the end block goes out; its acknowledgement is not awaited and would be
  // ignored.
  if (block >= pf::kEndBlock) {
    session_ = Session::None;
    PageWhole();
  }
}

}  // namespace ecu9emu
