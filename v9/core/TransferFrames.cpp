/*
 * Builds the PC's page-transfer frames, checks the seal of a frame and gathers frames from single
 * bytes. Each builder fills header and payload first and calls SealFrame last, since the checksum
 * is taken from what the frame then holds. PutBlockWords and TakeBlockWords share one byte layout,
 * low byte first, so a block packed by one is unpacked by the other.
 */
#include "v9/core/TransferFrames.h"

namespace v9 {

void SealFrame(Frame& frame, std::uint8_t trailer) {
  frame[62] = FrameChecksum(frame);
  frame[63] = trailer;
}

bool FrameIsSealed(const Frame& frame, std::uint8_t trailer) {
  return frame[62] == FrameChecksum(frame) && frame[63] == trailer;
}

std::optional<Frame> FrameAssembler::Feed(std::uint8_t b) {
  if (!AssembleFrameByte(b, collecting_, length_, frame_.data(), startByte_)) return std::nullopt;
  length_ = 0;
  return frame_;
}

namespace pageframe {
namespace {

Frame PageFrame(std::uint8_t direction, std::uint8_t command, int pageId, int block) {
  Frame f{};
  f[0] = direction;
  f[1] = command;
  f[2] = static_cast<std::uint8_t>(pageId);
  f[3] = static_cast<std::uint8_t>(block);
  return f;
}

}  // namespace

void PutBlockWords(Frame& frame, int block, const PageWords& words) {
  for (int i = 0; i < kBlockWords; ++i) {
    // In block 2, i = 3 gives page word 61, which fills bytes 10 and 11.
    const int index = kBlockWords * block + i;
    const std::uint16_t w = index >= 0 && index < kPageWords ? words[index] : 0;
    frame[4 + 2 * i] = static_cast<std::uint8_t>(w & 0xFF);
    frame[5 + 2 * i] = static_cast<std::uint8_t>(w >> 8);
  }
}

void TakeBlockWords(const Frame& frame, int block, PageWords& words) {
  // The closing block of a read carries no page data; letting it through would write from word 812
  // on, past the last data block.
  if (block < 0 || block >= kDataBlocks) return;
  for (int i = 0; i < kBlockWords; ++i)
    words[kBlockWords * block + i] =
        static_cast<std::uint16_t>(frame[4 + 2 * i] | (frame[5 + 2 * i] << 8));
}

Frame WriteStart(int pageId) {
  Frame f = PageFrame(kFromPc, kWriteStart, pageId, 0);
  SealFrame(f, kPcWrite);
  return f;
}

Frame WriteBlock(int pageId, int block, const PageWords& words) {
  Frame f = PageFrame(kFromPc, kWriteBlock, pageId, block);
  PutBlockWords(f, block, words);
  SealFrame(f, kPcWrite);
  return f;
}

Frame Commit() {
  Frame f{};
  f[0] = kFromPc;
  f[1] = kCommit;
  for (int i = 0; i < 4; ++i) f[2 + i] = kCommitGuard[i];
  SealFrame(f, kPcWrite);
  return f;
}

Frame ReadStart(int pageId) {
  Frame f = PageFrame(kFromPc, kReadStart, pageId, 0);
  SealFrame(f, kPcRead);
  return f;
}

// Works on a copy of the received block, so page, block number and words go back as they came;
// only direction, command and seal differ.
Frame ReadAck(const Frame& readBlock) {
  Frame f = readBlock;
  f[0] = kFromPc;
  f[1] = kReadAck;
  SealFrame(f, kPcRead);
  return f;
}

}  // namespace pageframe
}  // namespace v9
