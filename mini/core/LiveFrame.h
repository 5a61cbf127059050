#pragma once
// The ECU's live frame into the live values: 32 words of 16 bits, each sent
// low byte first, word 0 the frame marker 0x5178. Bytes or words in, values
// out; no port, no window.
#include <cstdint>

#include "common/link/Wire.h"
#include "mini/core/LiveValues.h"

namespace mini {

inline constexpr int kLiveFrameWords = 32;
inline constexpr int kLiveFrameBytes = 2 * kLiveFrameWords;
inline constexpr int kLiveFrameMarker = 0x5178;
// The live poll (4 bytes) and the frame it asks for: the exchange the live
// link may still have on the line when a transfer takes the port.
inline constexpr common::link::wire::Exchange kLiveExchange{4, kLiveFrameBytes};

// What a live frame says besides the live values.
struct LiveFrameStatus {
  int mapSetB = 0;         // word 23 bit 15: the ECU runs set B
  int modelIndex = 0;      // word 23 bits 14..8
  int errorCode = 0;       // word 24
  int datalogRecords = 0;  // word 31
};

// Two bytes, low byte first, as one word (0..65535).
inline int JoinWord(std::uint8_t low, std::uint8_t high) { return low | (high << 8); }

// Decodes the 32 words of a live frame into the live values it carries
// (the others, LiveAfr among them, stay as they are) and `status`. False,
// and nothing written, when word 0 is not the marker.
bool DecodeLiveFrame(const int* words, LiveValues& values, LiveFrameStatus& status);
// The same from the 64 bytes as they arrive.
bool DecodeLiveFrameBytes(const std::uint8_t* bytes, LiveValues& values, LiveFrameStatus& status);

}  // namespace mini
