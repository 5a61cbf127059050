#pragma once
// What the emulators' bootloaders share: the failure modes of a firmware
// update and the flash that takes the records of 64 raw bytes one at a
// time. Each emulator keeps its own frames and request handling.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bootemu {

struct BootFailures {
  bool silentAfterErase = false;  // erase started, then nothing at all
  int refuseRecord = -1;          // this record is refused (every time it comes)
  int silentFromRecord = -1;      // from this record on nothing is answered
};

// Takes one failure mode name of the bootloader (boot-silent-after-erase,
// boot-refuse-record[:N], boot-silent-mid-records[:N]; N is 100 when
// left out); false for any other name.
bool ParseBootFailure(const std::string& mode, BootFailures& failures);

class FlashImage {
 public:
  static constexpr int kRecordSize = 64;
  using Record = std::array<std::uint8_t, kRecordSize>;
  enum class Answer { Silence, Refusal, Acknowledgement };

  FlashImage(int records, BootFailures failures);

  // Every record back to zero; the next record taken is record 0.
  void Erase();
  // The next record's kRecordSize bytes: stored and acknowledged, unless a
  // failure mode keeps it out.
  Answer Take(const char* bytes);

  int Stored() const { return next_; }
  bool Complete() const { return next_ == static_cast<int>(flash_.size()); }
  const BootFailures& Failures() const { return failures_; }
  const std::vector<Record>& Flash() const { return flash_; }
  // One line of 128 hexadecimal digits per record.
  QByteArray FlashText() const;

 private:
  BootFailures failures_;
  int next_ = 0;
  std::vector<Record> flash_;
};

}  // namespace bootemu
