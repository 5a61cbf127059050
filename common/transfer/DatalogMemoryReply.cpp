#include "common/transfer/DatalogMemoryReply.h"

namespace common::transfer::datalogmemory {

ReplyKind KindOf(const ReplyWords& w) {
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
  h.recordTotal = static_cast<int>(w[1]) - 1;
  h.recordMaxIndex = w[2] & 0xFF;
  h.sampleTimeIndex = w[2] >> 8;
  return h;
}

}  // namespace common::transfer::datalogmemory
