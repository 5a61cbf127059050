// The firmware update of the v9 program (its bootloader's link frames) fed
// port bytes, timer ticks, the user's confirm and close, and changes of
// the ports present. What the script holds and what must hold: BootFuzz.h.
#include "fuzz/BootFuzz.h"
#include "v9/core/BootloaderProtocol.h"

namespace {

// A frame of the ECU: 0x02, command, payload, sum of bytes 0..61, trailer.
bootfuzz::Bytes EcuFrame(std::uint8_t command, std::uint8_t trailer, std::uint8_t payload = 0) {
  bootfuzz::Bytes f(64, 0);
  f[0] = 0x02;
  f[1] = command;
  f[2] = payload;
  unsigned sum = 0;
  for (int i = 0; i < 62; ++i) sum += f[i];
  f[62] = static_cast<std::uint8_t>(sum);
  f[63] = trailer;
  return f;
}

bool IsAck(const std::uint8_t* r) {
  unsigned sum = 0;
  for (int i = 0; i < 62; ++i) sum += r[i];
  return r[0] == 0x02 && r[1] == 0x0A && r[62] == static_cast<std::uint8_t>(sum) && r[63] == 0xF5;
}

const bootfuzz::Bootloader& Boot() {
  static const bootfuzz::Bootloader* boot = [] {
    static v9::BootloaderProtocol protocol;
    protocol.SetEraseParameters({3, 0x1F0, 7});
    auto* b = new bootfuzz::Bootloader;
    b->protocol = &protocol;
    b->identity = EcuFrame(0x0A, 0xF9, 55);
    b->eraseStarted = EcuFrame(0x0C, 0xF5);
    b->ack = EcuFrame(0x0A, 0xF5);
    // A frame of any command with either trailer of the bootloader.
    b->other = [](std::uint8_t k) { return EcuFrame(k >> 1, k & 1 ? 0xF9 : 0xF5, k); };
    b->isAck = IsAck;
    return b;
  }();
  return *boot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return bootfuzz::Run(Boot(), data, size);
}
