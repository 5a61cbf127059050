#pragma once
// What a bootloader speaks: the PC's identify, prepare and erase requests
// and the ECU's 64-byte replies. Each program gives its own; the update
// sequence asks it and nothing else about the wire.
#include <cstdint>
#include <vector>

namespace common::firmware {

class BootProtocol {
 public:
  static constexpr int kReplySize = 64;
  using Bytes = std::vector<std::uint8_t>;

  virtual ~BootProtocol() = default;

  // The first byte of every reply; received bytes before it are skipped.
  virtual std::uint8_t ReplyStart() const = 0;
  // The 64 bytes form a reply of this bootloader at all (if not, the
  // framing slips and is found again at the next start byte).
  virtual bool IsReply(const std::uint8_t* reply) const = 0;
  virtual bool IsIdentity(const std::uint8_t* reply) const = 0;
  virtual bool IsEraseStarted(const std::uint8_t* reply) const = 0;
  // The acknowledgement of a record; the same reply reports the end of
  // the erase.
  virtual bool IsRecordAck(const std::uint8_t* reply) const = 0;
  // A reply that refuses the record just sent: the bootloader's code for
  // it; -1 for any other reply.
  virtual int RefusalCode(const std::uint8_t* reply) const = 0;

  virtual Bytes IdentifyRequest() const = 0;
  virtual Bytes PrepareRequest() const = 0;
  virtual Bytes EraseRequest() const = 0;
};

}  // namespace common::firmware
