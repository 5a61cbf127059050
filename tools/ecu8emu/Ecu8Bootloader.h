#pragma once
// The single-cylinder ECU's bootloader side for the emulator: the prepare
// and erase requests, erase started and erase done, then 5000 firmware
// records of 64 raw bytes, each stored and acknowledged. Failure modes
// make it fall silent or refuse a record on purpose.
#include <QByteArray>
#include <functional>
#include <vector>

#include "tools/bootemu/FlashImage.h"

namespace ecu8emu {

class Ecu8Peer;

using bootemu::BootFailures;
using bootemu::ParseBootFailure;

class Ecu8Bootloader {
 public:
  static constexpr int kRecords = 5000;
  static constexpr int kRecordSize = bootemu::FlashImage::kRecordSize;
  using Record = bootemu::FlashImage::Record;

  explicit Ecu8Bootloader(BootFailures failures = {});

  // Answers the bootloader's requests of `peer` and takes its records.
  void Attach(Ecu8Peer& peer);
  // No byte came for a while in the middle of the records: the bootloader
  // gives up and waits for a new start.
  void Abandon();

  bool Receiving() const { return receiving_; }
  int Stored() const { return flash_.Stored(); }
  const std::vector<Record>& Flash() const { return flash_.Flash(); }
  // One line of 128 hexadecimal digits per record.
  QByteArray FlashText() const { return flash_.FlashText(); }

  // Called with "prepared", "erased" and "flashed" as they happen.
  std::function<void(const char* what)> onEvent;

 private:
  void ExpectRecord();

  Ecu8Peer* peer_ = nullptr;
  bool receiving_ = false;
  bootemu::FlashImage flash_;
};

}  // namespace ecu8emu
