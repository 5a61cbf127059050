// The firmware update of the mini program (its bootloader's 28-byte
// requests and 64-byte replies) fed port bytes, timer ticks, the user's
// confirm and close, and changes of the ports present. What the script
// holds and what must hold: BootFuzz.h.
#include "fuzz/BootFuzz.h"
#include "mini/core/BootloaderProtocol.h"

namespace {

// A reply: 7, its kind, ..., 0x55 0xAA in bytes 14 and 15.
bootfuzz::Bytes Reply(std::uint8_t kind) {
  bootfuzz::Bytes r(64, 0);
  r[0] = 0x07;
  r[1] = kind;
  r[14] = 0x55;
  r[15] = 0xAA;
  return r;
}

bool IsAck(const std::uint8_t* r) { return r[0] == 0x07 && r[1] == 10 && r[14] == 0x55 && r[15] == 0xAA; }

const bootfuzz::Bootloader& Boot() {
  static const bootfuzz::Bootloader* boot = [] {
    static mini::BootloaderProtocol protocol;
    auto* b = new bootfuzz::Bootloader;
    b->protocol = &protocol;
    b->identity = Reply(5);
    b->eraseStarted = Reply(12);
    b->ack = Reply(10);
    b->other = [](std::uint8_t k) { return Reply(k); };
    b->isAck = IsAck;
    return b;
  }();
  return *boot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return bootfuzz::Run(Boot(), data, size);
}
