#include "tools/ecu9emu/Ecu9Bootloader.h"

#include "tools/ecu9emu/Ecu9Peer.h"

namespace ecu9emu {

using namespace frame;

namespace {
// The refusal of a record: a reply the PC does not take as an acknowledgement.
constexpr std::uint8_t kRefusedCommand = 0x0B;
}  // namespace

bool ParseBootFailure(const std::string& mode, BootFailures& f) {
  if (mode == "garbage-before-identity") {
    f.strayBeforeIdentity = true;
    return true;
  }
  return bootemu::ParseBootFailure(mode, f);
}

Ecu9Bootloader::Ecu9Bootloader(BootFailures failures)
    : failures_(failures), flash_(kRecords, failures) {}

QByteArray Ecu9Bootloader::Reply(std::uint8_t command) const {
  return ToBytes(EcuFrame(command, kBootReplyTrailer));
}

void Ecu9Bootloader::Attach(Ecu9Peer& peer) {
  if (failures_.strayBeforeIdentity) {
    peer.SetFrameHandler(kLinkCommand, kLinkRequestTrailer, [this, &peer](const FrameBytes&) {
      QByteArray reply = ToBytes(peer.LinkReply());
      // A stray start byte ahead of the first identity shifts a naive
      // 64-byte framing for good.
      if (!identityAnswered_) reply.prepend(static_cast<char>(kFromEcu));
      identityAnswered_ = true;
      return reply;
    });
  }
  // Prepare and erase share their command and trailer: the first after a
  // start prepares, the next erases.
  peer.SetFrameHandler(kBootPrepareCommand, kBootRequestTrailer, [this](const FrameBytes& f) {
    if (state_ != State::Prepared) {
      state_ = State::Prepared;
      if (onEvent) onEvent("prepared");
      return QByteArray();
    }
    eraseBytes_ = {f[2], f[3], f[4]};
    flash_.Erase();
    if (onEvent) onEvent("erased");
    if (failures_.silentAfterErase) {
      state_ = State::Idle;
      return Reply(kBootEraseStartedCommand);
    }
    state_ = State::Receiving;
    return Reply(kBootEraseStartedCommand) + Reply(kBootAckCommand);
  });
  // While records are due every byte belongs to them, whatever it holds.
  peer.SetStreamHandler([this](const QByteArray& pending, qsizetype& used, QByteArray& reply) {
    if (state_ != State::Receiving) return false;
    used = 0;
    if (pending.size() < kRecordSize) return true;
    used = kRecordSize;
    switch (flash_.Take(pending.constData())) {
      case bootemu::FlashImage::Answer::Silence:
        return true;
      case bootemu::FlashImage::Answer::Refusal:
        reply = Reply(kRefusedCommand);
        return true;
      case bootemu::FlashImage::Answer::Acknowledgement:
        break;
    }
    reply = Reply(kBootAckCommand);
    if (flash_.Complete()) {
      state_ = State::Idle;
      if (onEvent) onEvent("flashed");
    }
    return true;
  });
}

void Ecu9Bootloader::Abandon() {
  if (state_ == State::Receiving) state_ = State::Idle;
}

}  // namespace ecu9emu
