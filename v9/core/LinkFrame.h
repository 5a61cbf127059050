#pragma once
// The 64-byte link frame of the ECU link and the bootloader: direction byte,
// command, payload in bytes 2..61, the 8-bit sum of bytes 0..61 in byte 62
// and a trailer byte in 63 that marks the frame class. The wire constants
// live here and nowhere else.
#include <QString>
#include <array>
#include <cstdint>

namespace v9 {

namespace wire {
constexpr int kFrameSize = 64;
constexpr int kPayloadFirst = 2;
constexpr int kPayloadLast = 61;
constexpr int kChecksumIndex = 62;
constexpr int kTrailerIndex = 63;

constexpr std::uint8_t kFromPc = 0x01;
constexpr std::uint8_t kFromEcu = 0x02;

// Link request and reply.
constexpr std::uint8_t kLinkCommand = 0x0A;
constexpr std::uint8_t kLinkRequestTrailer = 0xF8;
constexpr std::uint8_t kLinkReplyTrailer = 0xF9;
// Live request and live data.
constexpr std::uint8_t kLiveRequestCommand = 0xBD;
constexpr std::uint8_t kLiveRequestTrailer = 0xA9;
constexpr std::uint8_t kLiveDataCommand = 0x08;
constexpr std::uint8_t kLiveDataTrailer = 0xC9;
// Page transfers: write frames of the PC and the ECU's replies, read frames
// of the PC and the ECU's blocks.
constexpr std::uint8_t kPageWriteTrailer = 0xA8;
constexpr std::uint8_t kPageWriteReplyTrailer = 0xA9;
constexpr std::uint8_t kPageReadTrailer = 0xB8;
constexpr std::uint8_t kPageReadBlockTrailer = 0xB9;

// Output test: four single bytes, not a frame.
constexpr std::uint8_t kOutputTestFirst = 0x01;
constexpr std::uint8_t kOutputTestSecond = 0xD8;
constexpr std::uint8_t kOutputTestLast = 0xEB;

// Bootloader: the identify exchange is the link request and reply; the
// prepare and erase requests share their command and trailer; the erase
// replies and the record acknowledgement end with their own trailer.
constexpr std::uint8_t kBootPrepareCommand = 0x0B;
constexpr std::uint8_t kBootRequestTrailer = 0xF9;
constexpr std::uint8_t kBootEraseStartedCommand = 0x0C;
constexpr std::uint8_t kBootAckCommand = 0x0A;
constexpr std::uint8_t kBootReplyTrailer = 0xF5;

// Link reply payload.
constexpr int kReplyModel = 2;
constexpr int kReplyFlags = 3;
constexpr std::uint8_t kReplyFlagBootloader = 0x01;
constexpr int kReplySerialFirst = 4;
constexpr int kReplySerialLength = 11;
constexpr int kReplyFirmwareFirst = 56;
constexpr int kReplyHardwareFirst = 59;

// Live data payload: where each value lies, a byte or the high byte of a
// word whose low byte follows it.
constexpr int kLiveRpmWord = 2;
constexpr int kLiveTps = 4;
constexpr int kLiveSpeedInput = 5;
constexpr int kLiveMap = 6;
constexpr int kLiveEctWord = 7;
constexpr int kLiveIat = 9;
constexpr int kLiveSpeed = 10;
constexpr int kLiveSystemWork = 11;
constexpr std::uint8_t kLiveSystemWorking = 0x5B;
constexpr int kLiveBattery = 12;
constexpr int kLiveAfrInternal = 13;
constexpr int kLiveAfrWideband = 14;
constexpr int kLiveIgnitionWord = 15;
constexpr int kLiveIgnitionPw = 19;
constexpr int kLiveInjection = 22;
constexpr int kLiveTpsVoltWord = 24;
constexpr int kLiveSubTpsVoltWord = 26;
constexpr int kLiveAfVoltWord = 28;
constexpr int kLiveManualTrim1Word = 36;
constexpr int kLiveManualTrim2Word = 38;
constexpr int kLiveEnrichment0Word = 40;
constexpr int kLiveEnrichment2Word = 42;
constexpr int kLiveEnrichment1Word = 44;
constexpr int kLiveEnrichment3Word = 46;
constexpr int kLiveEnrichment4Word = 48;
// The manual trim curves: curve 1 at 5500 rpm and from 9000 rpm on,
// curve 2 at 1000 and 2000, at 5500 and from 9000 rpm on.
constexpr int kLiveTrim1At5500 = 55;
constexpr int kLiveTrim1From9000 = 56;
constexpr int kLiveTrim2To2000 = 57;
constexpr int kLiveTrim2At5500 = 58;
constexpr int kLiveTrim2From9000 = 59;
constexpr int kLiveStatusCode = 60;
constexpr int kLiveErrorBits = 61;
constexpr std::uint8_t kLiveErrorEcuMode = 0x80;  // of the error bits: the ECU's mode
}  // namespace wire

using FrameBytes = std::array<std::uint8_t, wire::kFrameSize>;

// Sum of bytes 0..61 modulo 256.
std::uint8_t FrameChecksum(const std::uint8_t* frame);
inline std::uint8_t FrameChecksum(const FrameBytes& frame) { return FrameChecksum(frame.data()); }

// A frame with the given head and trailer, payload bytes 2..61 taken from
// `payload` (unused bytes 0) and the checksum filled in.
FrameBytes BuildFrame(std::uint8_t direction, std::uint8_t command, std::uint8_t trailer,
                      const std::uint8_t* payload = nullptr, int payloadLength = 0);

FrameBytes LinkRequestFrame();
FrameBytes LiveRequestFrame();

// True when the frame has this direction, command and trailer and a
// correct checksum.
bool IsFrame(const std::uint8_t* frame, std::uint8_t direction, std::uint8_t command,
             std::uint8_t trailer);

// The output-test bytes: 0x01, 0xD8, T, 0xEB with T = (command << 6) | output
// in 8 bits, from the low bytes of both.
std::array<std::uint8_t, 4> OutputTestBytes(int testCommand, int testOutput);

// Frame assembly, one received byte at a time: outside a frame only 0x02
// starts one (other bytes are dropped); inside, bytes are collected until 64
// are there, a 0x02 among them included. Returns true when `frame` holds a
// complete frame; `inFrame` is then false again. A count outside the frame
// (state damaged elsewhere) restarts the hunt.
// `startByte` is the direction byte of the frames hunted for (the ECU's
// 0x02 on the PC side).
bool AssembleFrameByte(std::uint8_t b, bool& inFrame, int& count, std::uint8_t* frame,
                       std::uint8_t startByte = wire::kFromEcu);

// The identity in a link reply.
struct LinkReply {
  int modelCode = 0;
  bool bootloader = false;
  QString serial;    // '0'..'9' and 'A'..'Z' of bytes 4..14, others dropped
  QString firmware;  // "a.b.c" of bytes 56..58
  QString hardware;  // "a.b.c" of bytes 59..61
};
LinkReply DecodeLinkReply(const std::uint8_t* frame);

}  // namespace v9
