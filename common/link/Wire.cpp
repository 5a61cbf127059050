#include "common/link/Wire.h"

#include <cstdint>

namespace common::link::wire {

int BytesMs(int bytes, int baud) {
  if (bytes <= 0) return 0;
  const std::int64_t rate = baud > 0 ? baud : 9600;
  const std::int64_t bitMs = std::int64_t{bytes} * kBitsPerByte * 1000;
  return static_cast<int>((bitMs + rate - 1) / rate);
}

namespace {
// The answer's `bytes` reach the PC after the request, the ECU's turn
// and the adapter's hold.
int AnswerMs(const Exchange& e, int bytes, int baud) {
  const int request = BytesMs(e.requestBytes, baud);
  if (e.replyBytes <= 0) return request;
  return request + kTurnaroundMs + BytesMs(bytes, baud) + kAdapterHoldMs + kSlackMs;
}
}  // namespace

int FirstReplyByteMs(const Exchange& e, int baud) { return AnswerMs(e, 1, baud); }

int WholeReplyMs(const Exchange& e, int baud) { return AnswerMs(e, e.replyBytes, baud); }

int ByteGapMs(int baud) { return BytesMs(2, baud) + kAdapterHoldMs + kSlackMs; }

}  // namespace common::link::wire
