#pragma once
// The 64-byte link frame as the ECU sees it: direction byte, command,
// payload in bytes 2..61, the 8-bit sum of bytes 0..61 in byte 62 and a
// trailer in byte 63. The ECU stand-in is the program's peer, so it spells
// every byte out here itself and shares none of the program's wire code: a
// changed byte on either side shows as a failed exchange.
#include <QByteArray>
#include <array>
#include <cstdint>

namespace ecu9emu {

using FrameBytes = std::array<std::uint8_t, 64>;

namespace frame {
constexpr int kSize = 64;
constexpr int kPayloadFirst = 2;
constexpr int kPayloadLast = 61;
constexpr int kChecksumAt = 62;
constexpr int kTrailerAt = 63;

constexpr std::uint8_t kFromPc = 0x01;
constexpr std::uint8_t kFromEcu = 0x02;

// Link request and reply, live request and live data.
constexpr std::uint8_t kLinkCommand = 0x0A;
constexpr std::uint8_t kLinkRequestTrailer = 0xF8;
constexpr std::uint8_t kLinkReplyTrailer = 0xF9;
constexpr std::uint8_t kLiveRequestCommand = 0xBD;
constexpr std::uint8_t kLiveRequestTrailer = 0xA9;
constexpr std::uint8_t kLiveDataCommand = 0x08;
constexpr std::uint8_t kLiveDataTrailer = 0xC9;

// Output test: four single bytes 01 D8 T EB, not a frame.
constexpr std::uint8_t kOutputTestFirst = 0x01;
constexpr std::uint8_t kOutputTestSecond = 0xD8;
constexpr std::uint8_t kOutputTestLast = 0xEB;

// Bootloader: prepare and erase share command and trailer; its replies end
// with their own trailer.
constexpr std::uint8_t kBootPrepareCommand = 0x0B;
constexpr std::uint8_t kBootRequestTrailer = 0xF9;
constexpr std::uint8_t kBootEraseStartedCommand = 0x0C;
constexpr std::uint8_t kBootAckCommand = 0x0A;
constexpr std::uint8_t kBootReplyTrailer = 0xF5;
}  // namespace frame

// Sum of bytes 0..61 modulo 256.
std::uint8_t Checksum(const FrameBytes& f);
// Sets byte 63 to `trailer` and byte 62 to the checksum.
void Seal(FrameBytes& f, std::uint8_t trailer);
// True when byte 62 holds the checksum and byte 63 is `trailer`.
bool IsSealed(const FrameBytes& f, std::uint8_t trailer);
// A frame of the ECU (direction 02) with `payloadLength` bytes of `payload`
// from byte 2 on (the rest 0), sealed with `trailer`.
FrameBytes EcuFrame(std::uint8_t command, std::uint8_t trailer, const std::uint8_t* payload = nullptr,
                    int payloadLength = 0);
// A frame of the PC (direction 01) with this command and trailer and a
// correct checksum.
bool IsPcFrame(const FrameBytes& f, std::uint8_t command, std::uint8_t trailer);

QByteArray ToBytes(const FrameBytes& f);

}  // namespace ecu9emu
