#include "common/link/Wire.h"

#include <algorithm>
#include <cstdint>


namespace common::link::wire {

int HoldMs(int reportedMs, int heardMs) {
  return std::min(std::max(reportedMs > 0 ? reportedMs : kLeastHoldMs, heardMs), kMostHoldMs);
}

int HoldAfterGap(int holdMs, int gapMs) { return std::max(holdMs, std::min(gapMs, kMostHoldMs)); }

int BytesMs(int bytes, int baud) {
  if (bytes <= 0) return 0;
  const std::int64_t rate = baud > 0 ? baud : 9600;
  const std::int64_t bitMs = std::int64_t{bytes} * kBitsPerByte * 1000;
  return static_cast<int>((bitMs + rate - 1) / rate);
}

namespace {
// The answer's `bytes` reach the PC after the request, the ECU's turn
// and the adapter's hold.
int AnswerMs(const Exchange& e, int bytes, int baud, int holdMs) {
  const int request = BytesMs(e.requestBytes, baud);
  if (e.replyBytes <= 0) return request;
  return request + kTurnaroundMs + BytesMs(bytes, baud) + holdMs + kSlackMs;
}
}  // namespace

int FirstReplyByteMs(const Exchange& e, int baud, int holdMs) {
  const int request = BytesMs(e.requestBytes, baud);
  if (e.replyBytes <= 0) return request;
  // Any adapter hands the first byte over once its longest hold has run
  // out, or with the first full burst when the answer has one.
  int anyAdapterMs = BytesMs(1, baud) + kMostHoldMs;
  if (e.replyBytes >= kAdapterBurst) anyAdapterMs = std::min(anyAdapterMs, BytesMs(kAdapterBurst, baud));
  const int knownHoldMs = BytesMs(1, baud) + holdMs;
  return request + kTurnaroundMs + std::max(knownHoldMs, anyAdapterMs) + kSlackMs;
}

int WholeReplyMs(const Exchange& e, int baud, int holdMs) { return AnswerMs(e, e.replyBytes, baud, holdMs); }

int ByteGapMs(int baud, int holdMs) { return BytesMs(2, baud) + holdMs + kSlackMs; }

int RestOfAnswerGapMs(int baud) { return BytesMs(2, baud) + kMostHoldMs + kSlackMs; }

}  // namespace common::link::wire
