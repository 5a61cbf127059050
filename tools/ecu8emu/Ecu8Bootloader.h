#pragma once
// The single-cylinder ECU's bootloader side for the emulator: the prepare
// and erase requests, erase started and erase done, then 5000 firmware
// records of 64 raw bytes, each stored and acknowledged. Failure modes
// make it fall silent or refuse a record on purpose.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ecu8emu {

class Ecu8Peer;

struct BootFailures {
  bool silentAfterErase = false;  // erase started, then nothing at all
  int refuseRecord = -1;          // this record is refused (every time it comes)
  int silentFromRecord = -1;      // from this record on nothing is answered
};

// Takes one failure mode name of the bootloader (boot-silent-after-erase,
// boot-refuse-record[:N], boot-silent-mid-records[:N]); false for any
// other name.
bool ParseBootFailure(const std::string& mode, BootFailures& failures);

class Ecu8Bootloader {
 public:
  static constexpr int kRecords = 5000;
  static constexpr int kRecordSize = 64;
  using Record = std::array<std::uint8_t, kRecordSize>;

  explicit Ecu8Bootloader(BootFailures failures = {});

  // Answers the bootloader's requests of `peer` and takes its records.
  void Attach(Ecu8Peer& peer);
  // No byte came for a while in the middle of the records: the bootloader
  // gives up and waits for a new start.
  void Abandon();

  bool Receiving() const { return receiving_; }
  int Stored() const { return next_; }
  const std::vector<Record>& Flash() const { return flash_; }
  // One line of 128 hexadecimal digits per record.
  QByteArray FlashText() const;

  // Called with "prepared", "erased" and "flashed" as they happen.
  std::function<void(const char* what)> onEvent;

 private:
  void ExpectRecord();

  BootFailures failures_;
  Ecu8Peer* peer_ = nullptr;
  bool receiving_ = false;
  int next_ = 0;
  std::vector<Record> flash_;
};

}  // namespace ecu8emu
