#pragma once
// The requests and replies of the ECU's bootloader. The PC sends 28-byte
// requests (0x01, the command, 24 zero bytes, 0x55, 0xAA: 7 identify,
// 8 prepare, 2 erase) and the firmware records as 64 raw bytes; the ECU
// answers with 64 bytes that start with 7 and carry 0x55, 0xAA in bytes 14
// and 15, byte 1 telling erase started (12) from erase done or a record's
// acknowledgement (10). The identity reply is the identity packet of the
// link setup dialog. There is no checksum either way.
#include <cstdint>

#include "common/firmware/BootProtocol.h"

namespace mini {

class BootloaderProtocol : public common::firmware::BootProtocol {
 public:
  std::uint8_t ReplyStart() const override;
  bool IsReply(const std::uint8_t* reply) const override;
  // Any reply while the bootloader is searched for (byte 1 is the model).
  bool IsIdentity(const std::uint8_t* reply) const override;
  bool IsEraseStarted(const std::uint8_t* reply) const override;
  bool IsRecordAck(const std::uint8_t* reply) const override;
  // A reply whose byte 1 is neither 10 nor 12: that byte.
  int RefusalCode(const std::uint8_t* reply) const override;
  Bytes IdentifyRequest() const override;
  Bytes PrepareRequest() const override;
  Bytes EraseRequest() const override;

  static Bytes Request(std::uint8_t command);
};

}  // namespace mini
