#pragma once
// The frames of the ECU's bootloader, all 64-byte link frames: the link
// request and reply identify the ECU, then come the prepare and erase
// requests, the erase-started and erase-done replies and one
// acknowledgement per firmware record. The erase request carries the low
// bytes of the firmware file's three erase parameters.
#include <cstdint>

#include "common/firmware/BootProtocol.h"
#include "v9/core/LinkFrame.h"

namespace v9 {

// The three erase parameters of a firmware file's header.
struct EraseParameters {
  int first = 0, second = 0, third = 0;
};

class BootloaderProtocol : public common::firmware::BootProtocol {
 public:
  void SetEraseParameters(const EraseParameters& p) { erase_ = p; }

  std::uint8_t ReplyStart() const override { return wire::kFromEcu; }
  bool IsReply(const std::uint8_t* reply) const override;
  bool IsIdentity(const std::uint8_t* reply) const override;
  bool IsEraseStarted(const std::uint8_t* reply) const override;
  bool IsRecordAck(const std::uint8_t* reply) const override;
  // A bootloader reply (end byte 0xF5) other than the acknowledgement and
  // the erase-started reply: its command byte.
  int RefusalCode(const std::uint8_t* reply) const override;
  Bytes IdentifyRequest() const override;
  Bytes PrepareRequest() const override;
  Bytes EraseRequest() const override;

 private:
  EraseParameters erase_;
};

// The mode bits of the identify reply (byte 3).
constexpr std::uint8_t kModeBootloader = 0x01;
constexpr std::uint8_t kModeEngineStopped = 0x02;
constexpr std::uint8_t kModeFlashMain = 0x04;

}  // namespace v9
