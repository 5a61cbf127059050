/*
 * Builds the bootloader's fixed-size requests and sorts its replies. The classifiers first check
 * the frame with IsReply; byte 1 then tells erase started, acknowledged and refused apart, so no
 * reply counts as two of these.
 */
#include "mini/core/BootloaderProtocol.h"

namespace mini {

namespace {
constexpr std::uint8_t kReplyFirst = 7;
constexpr std::uint8_t kEraseStarted = 12;
constexpr std::uint8_t kAcknowledged = 10;
constexpr std::uint8_t kIdentify = 7;
constexpr std::uint8_t kPrepare = 8;
constexpr std::uint8_t kErase = 2;
constexpr int kRequestSize = 28;
}  // namespace

common::firmware::BootProtocol::Bytes BootloaderProtocol::Request(std::uint8_t command) {
  // The zero fill supplies bytes 2 to 25; only the command differs between requests.
  Bytes r(kRequestSize, 0);
  r[0] = 0x01;
  r[1] = command;
  r[26] = 0x55;
  r[27] = 0xAA;
  return r;
}

std::uint8_t BootloaderProtocol::ReplyStart() const { return kReplyFirst; }

// No length is passed, so the caller must supply at least 16 readable bytes.
bool BootloaderProtocol::IsReply(const std::uint8_t* r) const {
  return r[0] == kReplyFirst && r[14] == 0x55 && r[15] == 0xAA;
}

bool BootloaderProtocol::IsIdentity(const std::uint8_t* r) const { return IsReply(r); }

bool BootloaderProtocol::IsEraseStarted(const std::uint8_t* r) const {
  return IsReply(r) && r[1] == kEraseStarted;
}

bool BootloaderProtocol::IsRecordAck(const std::uint8_t* r) const {
  return IsReply(r) && r[1] == kAcknowledged;
}

// Returns -1 both for a bad frame and for the two good outcomes; a framed reply with 3 in byte 1
// returns 3.
int BootloaderProtocol::RefusalCode(const std::uint8_t* r) const {
  if (!IsReply(r) || r[1] == kAcknowledged || r[1] == kEraseStarted) return -1;
  return r[1];
}

common::firmware::BootProtocol::Bytes BootloaderProtocol::IdentifyRequest() const { return Request(kIdentify); }
common::firmware::BootProtocol::Bytes BootloaderProtocol::PrepareRequest() const { return Request(kPrepare); }
common::firmware::BootProtocol::Bytes BootloaderProtocol::EraseRequest() const { return Request(kErase); }

}  // namespace mini
