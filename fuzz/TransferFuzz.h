#pragma once
// What the transfer targets share: a transfer host whose port and sends
// are checked, words as they travel, and the 18-word replies of an ECU
// stand-in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/transfer/Transfer.h"
#include "fuzz/FuzzSupport.h"

namespace fuzzsupport {

using Bytes = std::vector<std::uint8_t>;
using ReplyWords = std::array<std::uint16_t, 18>;

// A host whose port opens when `opens` says so; a send needs the port open
// and the transfer running.
class TransferFuzzHost : public common::transfer::TransferHost {
 public:
  bool opens = true;
  bool portOpen = false;
  const common::transfer::Transfer* transfer = nullptr;
  FuzzTimers timers;
  bool OpenPort(int, int) override {
    FUZZ_CHECK(!portOpen);
    portOpen = opens;
    return portOpen;
  }
  void ClosePort() override { portOpen = false; }
  // Requests written: a reply before the first one answers nothing (it is
  // what the line still held when the transfer took the port).
  int sends = 0;
  void Send(const std::uint8_t*, std::size_t) override {
    FUZZ_CHECK(portOpen && transfer && !transfer->Finished());
    ++sends;
  }
  // Bytes go to the machine as the fuzzer gives them: none wait.
  void Purge() override {}
  void SetTimer(int id, int ms) override { timers.Set(id, ms); }
  void KillTimer(int id) override { timers.Kill(id); }
};

// Words as they travel: low byte first.
template <typename Words>
Bytes WireBytes(const Words& w) {
  Bytes out(2 * w.size());
  for (std::size_t i = 0; i < w.size(); ++i) {
    out[2 * i] = static_cast<std::uint8_t>(w[i] & 0xFF);
    out[2 * i + 1] = static_cast<std::uint8_t>(w[i] >> 8);
  }
  return out;
}

// A status reply of `kind`.
inline ReplyWords StatusReply(std::uint16_t kind) {
  ReplyWords w{};
  w[0] = kind;
  w[3] = 0xBBAA;
  return w;
}

// The stand-in's record `index`: words 2..16 carry the record's samples.
inline ReplyWords RecordReply(int index) {
  ReplyWords w{};
  w[0] = 0x5198;
  w[1] = static_cast<std::uint16_t>(index);
  for (int i = 2; i < 17; ++i) w[i] = static_cast<std::uint16_t>(index * 31 + i * 1009);
  w[17] = 0xAABB;
  return w;
}

}  // namespace fuzzsupport
