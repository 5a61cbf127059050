/*
 * Builds, checks and reassembles the fixed-size link frames and reads the identity out of a link
 * reply. Outgoing requests pass through BuildFrame, which fills in the sum that IsFrame later
 * recomputes on received data. Incoming bytes go one by one through AssembleFrameByte, which
 * judges length alone, so a completed frame still needs IsFrame before DecodeLinkReply reads it.
 * Nothing is kept here between calls: the caller holds the assembly state.
 */
#include "v9/core/LinkFrame.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "v9/core/TextForms.h"

namespace v9 {

std::uint8_t FrameChecksum(const std::uint8_t* frame) {
  unsigned sum = 0;
  for (int i = 0; i < wire::kChecksumIndex; ++i) sum += frame[i];
  return static_cast<std::uint8_t>(sum & 0xFF);
}

FrameBytes BuildFrame(std::uint8_t direction, std::uint8_t command, std::uint8_t trailer,
                      const std::uint8_t* payload, int payloadLength) {
  // Zeroed first, so payload bytes not supplied count as 0 in the sum.
  FrameBytes f{};
  f[0] = direction;
  f[1] = command;
  const int room = wire::kPayloadLast - wire::kPayloadFirst + 1;
  // A payload over 60 bytes is cut, keeping the checksum and trailer places free.
  if (payload && payloadLength > 0)
    std::copy_n(payload, std::min(payloadLength, room), f.begin() + wire::kPayloadFirst);
  f[wire::kChecksumIndex] = FrameChecksum(f.data());
  f[wire::kTrailerIndex] = trailer;
  return f;
}

FrameBytes LinkRequestFrame() {
  return BuildFrame(wire::kFromPc, wire::kLinkCommand, wire::kLinkRequestTrailer);
}

FrameBytes LiveRequestFrame() {
  return BuildFrame(wire::kFromPc, wire::kLiveRequestCommand, wire::kLiveRequestTrailer);
}

bool IsFrame(const std::uint8_t* frame, std::uint8_t direction, std::uint8_t command,
             std::uint8_t trailer) {
  // The sum leaves out the trailer, so that byte needs its own comparison.
  return frame[0] == direction && frame[1] == command && frame[wire::kTrailerIndex] == trailer &&
         frame[wire::kChecksumIndex] == FrameChecksum(frame);
}

std::array<std::uint8_t, 4> OutputTestBytes(int testCommand, int testOutput) {
  const auto cmd = static_cast<std::uint8_t>(testCommand & 0xFF);
  const auto out = static_cast<std::uint8_t>(testOutput & 0xFF);
  // Command 2 with output 5 gives 0x80 | 0x05 = 0x85; command bits above the lowest two are
  // shifted out.
  const auto t = static_cast<std::uint8_t>(((cmd << 6) | out) & 0xFF);
  return {wire::kOutputTestFirst, wire::kOutputTestSecond, t, wire::kOutputTestLast};
}

bool AssembleFrameByte(std::uint8_t b, bool& inFrame, int& count, std::uint8_t* frame,
                       std::uint8_t startByte) {
  if (!inFrame) {
    if (b == startByte) {
      // The start byte falls through and is stored as frame[0].
      inFrame = true;
      count = 0;
    } else {
      return false;
    }
  }
  if (count < 0 || count >= wire::kFrameSize) {
    // Never write outside the frame, whatever the state says.
    inFrame = false;
    count = 0;
    return false;
  }
  frame[count++] = b;
  if (count < wire::kFrameSize) return false;
  inFrame = false;
  return true;
}

namespace {
QString Version(const std::uint8_t* v) {
  return platform::QFormat("%d", v[0]) + platform::QFormat(".%d", v[1]) +
         platform::QFormat(".%d", v[2]);
}
}  // namespace

LinkReply DecodeLinkReply(const std::uint8_t* frame) {
  LinkReply r;
  r.modelCode = frame[wire::kReplyModel];
  r.bootloader = (frame[wire::kReplyFlags] & wire::kReplyFlagBootloader) != 0;
  for (int i = 0; i < wire::kReplySerialLength; ++i)
    r.serial += ByteToSerialChar(frame[wire::kReplySerialFirst + i]);
  // Bytes 1, 2, 3 read "1.2.3", without padding.
  r.firmware = Version(frame + wire::kReplyFirmwareFirst);
  r.hardware = Version(frame + wire::kReplyHardwareFirst);
  return r;
}

}  // namespace v9
