#pragma once
// The clocked dialog host (tests/support/ClockedHost.h) whose ECU stand-in
// is the emulator's page store, with the PC's frames read back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ClockedHost.h"
#include "tools/ecu9emu/EcuPageStore.h"
#include "v9/core/Transfer.h"
#include "v9/core/TransferFrames.h"

namespace v9 {

class SimulatedLine : public testsupport::ClockedHost {
 public:
  ecu9emu::EcuPageStore ecu;

  // The PC's frames so far (it always sends whole frames).
  std::vector<Frame> SentFrames() const {
    std::vector<Frame> frames;
    for (std::size_t i = 0; i + kFrameSize <= sent.size(); i += kFrameSize) {
      Frame f{};
      std::copy(sent.begin() + i, sent.begin() + i + kFrameSize, f.begin());
      frames.push_back(f);
    }
    return frames;
  }
  int CountSent(std::uint8_t command, std::uint8_t trailer) const {
    int n = 0;
    for (const Frame& f : SentFrames()) n += f[1] == command && f[63] == trailer;
    return n;
  }

 protected:
  Bytes Answer(const std::uint8_t* bytes, std::size_t count) override { return ecu.OnBytes(bytes, count); }
};

}  // namespace v9
