#include "common/link/Wire.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace common::link::wire {

namespace {
// The hold of the line in use (port 0: none), and the longest hold heard
// on each port number since its adapter was plugged in.
struct Holds {
  int port = 0;
  int holdMs = kLeastHoldMs;
  std::map<int, int> heardByPort;
};

Holds& TheHolds() {
  static Holds holds;
  return holds;
}
}  // namespace

int AdapterHoldMs() { return TheHolds().holdMs; }

void PortOpened(int port, int latencyMs) {
  Holds& h = TheHolds();
  h.port = port;
  const auto heard = h.heardByPort.find(port);
  const int reported = latencyMs > 0 ? latencyMs : kLeastHoldMs;
  h.holdMs = std::min(std::max(reported, heard == h.heardByPort.end() ? 0 : heard->second), kMostHoldMs);
}

bool PartsHeardApart(int gapMs) {
  Holds& h = TheHolds();
  const int held = std::min(gapMs, kMostHoldMs);
  if (held <= h.holdMs) return false;
  h.holdMs = held;
  h.heardByPort[h.port] = held;
  return true;
}

void PortLost() {
  Holds& h = TheHolds();
  h.heardByPort.erase(h.port);
  h.port = 0;
  h.holdMs = kLeastHoldMs;
}

void ForgetHolds() { TheHolds() = Holds{}; }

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
  return request + kTurnaroundMs + BytesMs(bytes, baud) + AdapterHoldMs() + kSlackMs;
}
}  // namespace

int FirstReplyByteMs(const Exchange& e, int baud) {
  const int request = BytesMs(e.requestBytes, baud);
  if (e.replyBytes <= 0) return request;
  // Any adapter hands the first byte over once its longest hold has run
  // out, or with the first full burst when the answer has one.
  int anyAdapterMs = BytesMs(1, baud) + kMostHoldMs;
  if (e.replyBytes >= kAdapterBurst) anyAdapterMs = std::min(anyAdapterMs, BytesMs(kAdapterBurst, baud));
  const int knownHoldMs = BytesMs(1, baud) + AdapterHoldMs();
  return request + kTurnaroundMs + std::max(knownHoldMs, anyAdapterMs) + kSlackMs;
}

int WholeReplyMs(const Exchange& e, int baud) { return AnswerMs(e, e.replyBytes, baud); }

int ByteGapMs(int baud) { return BytesMs(2, baud) + AdapterHoldMs() + kSlackMs; }

int RestOfAnswerGapMs(int baud) { return BytesMs(2, baud) + kMostHoldMs + kSlackMs; }

}  // namespace common::link::wire
