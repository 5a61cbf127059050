/*
 * Plays the bootloader on top of the peer's request handling. Attach installs the handler for
 * prepare and erase; an erase empties the flash and arms the first block, and from then on each
 * block handler arms the next until the flash is full. The flag receiving_ is true only between a
 * completed erase and the last record or Abandon.
 */
#include "tools/ecu8emu/Ecu8Bootloader.h"

#include "tools/ecu8emu/Ecu8Peer.h"

namespace ecu8emu {

namespace {
constexpr std::uint8_t kPrepare = 8;
constexpr std::uint8_t kErase = 2;
constexpr std::uint8_t kEraseStarted = 12;
constexpr std::uint8_t kDone = 10;
// The refusal of a record: a reply the PC does not take as an acknowledgement.
constexpr std::uint8_t kRefused = 13;

QByteArray Reply(std::uint8_t code) { return Ecu8Peer::BootReply(code); }
}  // namespace

Ecu8Bootloader::Ecu8Bootloader(BootFailures failures) : flash_(kRecords, failures) {}

void Ecu8Bootloader::Attach(Ecu8Peer& peer) {
  peer_ = &peer;
  peer.SetBootRequest([this](const QByteArray& r) {
    const auto command = static_cast<std::uint8_t>(r[1]);
    if (command == kPrepare) {
      if (onEvent) onEvent("prepared");
      return QByteArray();
    }
    if (command != kErase) return QByteArray();
    flash_.Erase();
    if (onEvent) onEvent("erased");
    // Leaves before a block is armed, so the PC sees the erase start and never finish.
    if (flash_.Failures().silentAfterErase) return Reply(kEraseStarted);
    receiving_ = true;
    ExpectRecord();
    // Both replies go out as one answer, so the peer's failure counters count them once.
    return Reply(kEraseStarted) + Reply(kDone);
  });
}

void Ecu8Bootloader::ExpectRecord() {
  // An expected block serves one record only. Silence and refusal therefore arm the next one too,
  // or the following 64 bytes would be searched for requests.
  peer_->ExpectBlock(kRecordSize, [this](const QByteArray& block) {
    if (!receiving_) return QByteArray();
    switch (flash_.Take(block.constData())) {
      case bootemu::FlashImage::Answer::Silence:
        ExpectRecord();
        return QByteArray();
      case bootemu::FlashImage::Answer::Refusal:
        ExpectRecord();
        return Reply(kRefused);
      case bootemu::FlashImage::Answer::Acknowledgement:
        break;
    }
    if (!flash_.Complete()) {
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
  // A length of 0 sends the peer back to matching requests.
  peer_->ExpectBlock(0, nullptr);
}

}  // namespace ecu8emu
