/*
 * Builds the requests sent to the bootloader and classifies its replies. The reply methods take a
 * bare pointer and read fixed positions, so the caller must pass a whole frame. Only EraseRequest
 * depends on state: SetEraseParameters has to come before it.
 */
#include "v9/core/BootloaderProtocol.h"

namespace v9 {

namespace {
common::firmware::BootProtocol::Bytes ToBytes(const FrameBytes& f) { return {f.begin(), f.end()}; }
}  // namespace

// Accepts both trailers because the identity reply carries the link trailer, while the
// erase-started and record replies carry the boot trailer.
bool BootloaderProtocol::IsReply(const std::uint8_t* r) const {
  return r[0] == wire::kFromEcu && r[wire::kChecksumIndex] == FrameChecksum(r) &&
         (r[wire::kTrailerIndex] == wire::kLinkReplyTrailer ||
          r[wire::kTrailerIndex] == wire::kBootReplyTrailer);
}

bool BootloaderProtocol::IsIdentity(const std::uint8_t* r) const {
  return IsFrame(r, wire::kFromEcu, wire::kLinkCommand, wire::kLinkReplyTrailer);
}

bool BootloaderProtocol::IsEraseStarted(const std::uint8_t* r) const {
  return IsFrame(r, wire::kFromEcu, wire::kBootEraseStartedCommand, wire::kBootReplyTrailer);
}

bool BootloaderProtocol::IsRecordAck(const std::uint8_t* r) const {
  return IsFrame(r, wire::kFromEcu, wire::kBootAckCommand, wire::kBootReplyTrailer);
}

int BootloaderProtocol::RefusalCode(const std::uint8_t* r) const {
  // The command byte is 0 to 255, so -1 is free to mean that the frame is no refusal.
  if (r[0] != wire::kFromEcu || r[wire::kChecksumIndex] != FrameChecksum(r) ||
      r[wire::kTrailerIndex] != wire::kBootReplyTrailer || IsRecordAck(r) || IsEraseStarted(r))
    return -1;
  return r[1];
}

common::firmware::BootProtocol::Bytes BootloaderProtocol::IdentifyRequest() const {
  return ToBytes(LinkRequestFrame());
}

common::firmware::BootProtocol::Bytes BootloaderProtocol::PrepareRequest() const {
  return ToBytes(BuildFrame(wire::kFromPc, wire::kBootPrepareCommand, wire::kBootRequestTrailer));
}

common::firmware::BootProtocol::Bytes BootloaderProtocol::EraseRequest() const {
  // Each parameter is cut to its low byte: 0x1234 goes out as 0x34. The command is the same as in
  // PrepareRequest; these three payload bytes set the two apart.
  const std::uint8_t payload[3] = {static_cast<std::uint8_t>(erase_.first & 0xFF),
                                   static_cast<std::uint8_t>(erase_.second & 0xFF),
                                   static_cast<std::uint8_t>(erase_.third & 0xFF)};
  return ToBytes(BuildFrame(wire::kFromPc, wire::kBootPrepareCommand, wire::kBootRequestTrailer,
                            payload, 3));
}

}  // namespace v9
