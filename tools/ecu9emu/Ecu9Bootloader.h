#pragma once
// The v9 ECU's bootloader side for the emulator: the prepare and erase
// requests, erase started and erase done, then 4778 firmware records of 64
// raw bytes, each stored and acknowledged. Failure modes make it fall
// silent or refuse a record on purpose.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/bootemu/FlashImage.h"

namespace ecu9emu {

class Ecu9Peer;

struct BootFailures : bootemu::BootFailures {
  bool strayBeforeIdentity = false;  // a stray byte before the first identity
};

// Takes one failure mode name of the bootloader (boot-silent-after-erase,
// boot-refuse-record[:N], boot-silent-mid-records[:N],
// garbage-before-identity); false for any other name.
bool ParseBootFailure(const std::string& mode, BootFailures& failures);

class Ecu9Bootloader {
 public:
  static constexpr int kRecords = 4778;
  static constexpr int kRecordSize = bootemu::FlashImage::kRecordSize;
  using Record = bootemu::FlashImage::Record;
  enum class State { Idle, Prepared, Receiving };

  explicit Ecu9Bootloader(BootFailures failures = {});

  // Answers the bootloader's frames and takes the record stream of `peer`.
  void Attach(Ecu9Peer& peer);

  // No byte came for a while in the middle of the records: the bootloader
  // gives up and waits for a new start.
  void Abandon();

  State CurrentState() const { return state_; }
  // Records stored since the last erase.
  int Stored() const { return flash_.Stored(); }
  bool Complete() const { return flash_.Complete(); }
  const std::vector<Record>& Flash() const { return flash_.Flash(); }
  // The low bytes of the erase parameters of the last erase request.
  const std::array<std::uint8_t, 3>& EraseBytes() const { return eraseBytes_; }
  // The flash as text: one line of 128 hexadecimal digits per record.
  QByteArray FlashText() const { return flash_.FlashText(); }

  // Called with "prepared", "erased" and "flashed" as they happen.
  std::function<void(const char* what)> onEvent;

 private:
  QByteArray Reply(std::uint8_t command) const;

  BootFailures failures_;
  State state_ = State::Idle;
  bool identityAnswered_ = false;
  bootemu::FlashImage flash_;
  std::array<std::uint8_t, 3> eraseBytes_{};
};

}  // namespace ecu9emu
