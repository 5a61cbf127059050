/*
 * Builds and checks the link's 64-byte frames. EcuFrame and IsPcFrame handle the direction and
 * command bytes and leave the two closing bytes to Seal and IsSealed. Sealing comes last, because
 * a later change to bytes 0..61 would leave the checksum stale.
 */
#include "tools/ecu9emu/EcuFrame.h"

#include <algorithm>

namespace ecu9emu {

std::uint8_t Checksum(const FrameBytes& f) {
  unsigned sum = 0;
  for (int i = 0; i < frame::kChecksumAt; ++i) sum += f[i];
  return static_cast<std::uint8_t>(sum & 0xFF);
}

void Seal(FrameBytes& f, std::uint8_t trailer) {
  f[frame::kTrailerAt] = trailer;
  f[frame::kChecksumAt] = Checksum(f);
}

bool IsSealed(const FrameBytes& f, std::uint8_t trailer) {
  return f[frame::kTrailerAt] == trailer && f[frame::kChecksumAt] == Checksum(f);
}

FrameBytes EcuFrame(std::uint8_t command, std::uint8_t trailer, const std::uint8_t* payload,
                    int payloadLength) {
  FrameBytes f{};
  f[0] = frame::kFromEcu;
  f[1] = command;
  const int room = frame::kPayloadLast - frame::kPayloadFirst + 1;
  // The room is 61 - 2 + 1 = 60 bytes: a longer payload is cut, and a negative length copies
  // nothing.
  if (payload) std::copy_n(payload, std::clamp(payloadLength, 0, room), f.begin() + frame::kPayloadFirst);
  Seal(f, trailer);
  return f;
}

bool IsPcFrame(const FrameBytes& f, std::uint8_t command, std::uint8_t trailer) {
  return f[0] == frame::kFromPc && f[1] == command && IsSealed(f, trailer);
}

QByteArray ToBytes(const FrameBytes& f) {
  return QByteArray(reinterpret_cast<const char*>(f.data()), static_cast<qsizetype>(f.size()));
}

}  // namespace ecu9emu
