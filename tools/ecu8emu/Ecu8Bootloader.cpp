#include "tools/ecu8emu/Ecu8Bootloader.h"

#include <cstdlib>

#include "tools/ecu8emu/Ecu8Peer.h"

namespace ecu8emu {

namespace {
constexpr std::uint8_t kPrepare = 8;
constexpr std::uint8_t kErase = 2;
constexpr std::uint8_t kEraseStarted = 12;
constexpr std::uint8_t kDone = 10;
// The refusal of a record: a reply the PC does not take as an acknowledgement.
constexpr std::uint8_t kRefused = 13;
constexpr int kDefaultRecord = 100;

QByteArray Reply(std::uint8_t code) {
  QByteArray r(64, '\0');
  r[0] = 7;
  r[1] = static_cast<char>(code);
  r[14] = 0x55;
  r[15] = static_cast<char>(0xAA);
  return r;
}
}  // namespace

bool ParseBootFailure(const std::string& mode, BootFailures& f) {
  auto number = [&mode](const char* name, int& out) {
    const std::string n(name);
    if (mode == n) out = kDefaultRecord;
    else if (mode.rfind(n + ":", 0) == 0) out = std::atoi(mode.c_str() + n.size() + 1);
    else return false;
    return true;
  };
  if (mode == "boot-silent-after-erase") {
    f.silentAfterErase = true;
    return true;
  }
  return number("boot-refuse-record", f.refuseRecord) ||
         number("boot-silent-mid-records", f.silentFromRecord);
}

Ecu8Bootloader::Ecu8Bootloader(BootFailures failures)
    : failures_(failures), flash_(kRecords, Record{}) {}

void Ecu8Bootloader::Attach(Ecu8Peer& peer) {
  peer_ = &peer;
  peer.SetBootRequest([this](const QByteArray& r) {
    const auto command = static_cast<std::uint8_t>(r[1]);
    if (command == kPrepare) {
      if (onEvent) onEvent("prepared");
      return QByteArray();
    }
    if (command != kErase) return QByteArray();
    std::fill(flash_.begin(), flash_.end(), Record{});
    next_ = 0;
    if (onEvent) onEvent("erased");
    if (failures_.silentAfterErase) return Reply(kEraseStarted);
    receiving_ = true;
    ExpectRecord();
    return Reply(kEraseStarted) + Reply(kDone);
  });
}

void Ecu8Bootloader::ExpectRecord() {
  peer_->ExpectBlock(kRecordSize, [this](const QByteArray& block) {
    if (!receiving_) return QByteArray();
    if (failures_.silentFromRecord >= 0 && next_ >= failures_.silentFromRecord) {
      ExpectRecord();
      return QByteArray();
    }
    if (next_ == failures_.refuseRecord) {
      ExpectRecord();
      return Reply(kRefused);
    }
    std::copy(block.begin(), block.end(), flash_[static_cast<size_t>(next_)].begin());
    if (++next_ < kRecords) {
      ExpectRecord();
    } else {
      receiving_ = false;
      if (onEvent) onEvent("flashed");
    }
    return Reply(kDone);
  });
}

void Ecu8Bootloader::Abandon() {
  if (!receiving_) return;
  receiving_ = false;
  peer_->ExpectBlock(0, nullptr);
}

QByteArray Ecu8Bootloader::FlashText() const {
  QByteArray text;
  text.reserve(kRecords * (2 * kRecordSize + 1));
  for (const Record& r : flash_) {
    text += QByteArray(reinterpret_cast<const char*>(r.data()), kRecordSize).toHex().toUpper();
    text += '\n';
  }
  return text;
}

}  // namespace ecu8emu
