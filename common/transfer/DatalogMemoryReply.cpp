/*
 * Finds 18-word replies in a byte stream and decides which one ends a wait. Bytes slide through a
 * 36-byte window, which is tested after each byte once full, first by its first word and then as a
 * whole, against what the latest Await named. A match is copied out and closes the wait, so Await
 * must run again before another reply can be taken.
 */
#include "common/transfer/DatalogMemoryReply.h"

#include <algorithm>

#include "common/transfer/FailureTexts.h"
#include "platform/NumberText.h"

namespace common::transfer::datalogmemory {

ReplyKind KindOf(const ReplyWords& w) {
  // Word 3 of a record is data, so a record is told by its first and last words before the status
  // mark is tested.
  if (w[0] == kRecord && w[17] == kRecordEnd) return ReplyKind::Record;
  if (w[3] != kStatusMark) return ReplyKind::Other;
  switch (w[0]) {
    case kEraseStarted: return ReplyKind::EraseStarted;
    case kEraseDone: return ReplyKind::EraseDone;
    case kHeader: return ReplyKind::Header;
    default: return ReplyKind::Other;
  }
}

Header DecodeHeader(const ReplyWords& w) {
  Header h;
  // A word of 11 means 10 records; 0 gives -1, which the caller has to handle.
  h.recordTotal = static_cast<int>(w[1]) - 1;
  h.recordMaxIndex = w[2] & 0xFF;
  h.sampleTimeIndex = w[2] >> 8;
  return h;
}

bool ReplyWindow::Feed(std::uint8_t b) {
  // Dropping the oldest byte lets a reply be found at any offset after stray bytes.
  if (size_ == kReplyBytes) {
    std::copy(bytes_.begin() + 1, bytes_.end(), bytes_.begin());
    --size_;
  }
  bytes_[static_cast<size_t>(size_++)] = b;
  return Full();
}

ReplyWords ReplyWindow::Words() const {
  ReplyWords words{};
  for (int i = 0; i < kReplyWords; ++i)
    words[i] = static_cast<std::uint16_t>(bytes_[2 * i + 1] << 8 | bytes_[2 * i]);
  return words;
}

std::uint16_t ReplyWindow::FirstWord() const {
  return static_cast<std::uint16_t>(bytes_[1] << 8 | bytes_[0]);
}

void ReplyWait::Await(Awaited awaited, int record) {
  awaited_ = awaited;
  record_ = record;
  open_ = true;
  otherBytes_ = 0;
  window_.Clear();
}

bool ReplyWait::IsAwaited() const {
  // Spares building all 18 words when the first cannot begin a known reply.
  const std::uint16_t first = window_.FirstWord();
  if (first != kRecord && first != kEraseStarted && first != kEraseDone && first != kHeader) return false;
  const ReplyWords words = window_.Words();
  switch (KindOf(words)) {
    case ReplyKind::EraseStarted:
    case ReplyKind::EraseDone: return awaited_ == Awaited::Erase;
    case ReplyKind::Header: return awaited_ == Awaited::Header;
    // Only the record asked for counts.
    case ReplyKind::Record: return awaited_ == Awaited::Record && words[1] == record_;
    case ReplyKind::Other: break;
  }
  return false;
}

bool ReplyWait::Feed(std::uint8_t b) {
  // Counted even while no wait is open; Await and a match set it back to 0.
  ++otherBytes_;
  if (!window_.Feed(b) || !open_ || !IsAwaited()) return false;
  reply_ = window_.Words();
  window_.Clear();
  otherBytes_ = 0;
  open_ = false;
  return true;
}

QString ReplyWait::TimeoutText() const {
  QString asked;
  switch (awaited_) {
    case Awaited::Erase: asked = QStringLiteral("erase reply"); break;
    case Awaited::Header: asked = QStringLiteral("header"); break;
    case Awaited::Record: asked = platform::QFormat("record %d", record_); break;
  }
  return ReplyTimeoutText(Sender::Ecu, otherBytes_, asked);
}

}  // namespace common::transfer::datalogmemory
