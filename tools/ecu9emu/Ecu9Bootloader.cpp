#include "tools/ecu9emu/Ecu9Bootloader.h"

#include <cstdlib>

#include "tools/ecu9emu/Ecu9Peer.h"
#include "v9/core/LinkFrame.h"

namespace ecu9emu {

using namespace v9::wire;

namespace {
QByteArray ToBytes(const v9::FrameBytes& f) {
  return QByteArray(reinterpret_cast<const char*>(f.data()), static_cast<int>(f.size()));
}
// The refusal of a record: a reply the PC does not take as an acknowledgement.
constexpr std::uint8_t kRefusedCommand = 0x0B;
constexpr int kDefaultRecord = 100;

int NumberAfter(const std::string& mode, const char* prefix) {
  const std::string p = std::string(prefix) + ":";
  return mode.rfind(p, 0) == 0 ? std::atoi(mode.c_str() + p.size()) : kDefaultRecord;
}
}  // namespace

bool ParseBootFailure(const std::string& mode, BootFailures& f) {
  auto is = [&mode](const char* name) {
    return mode == name || mode.rfind(std::string(name) + ":", 0) == 0;
  };
  if (mode == "boot-silent-after-erase") f.silentAfterErase = true;
  else if (is("boot-refuse-record")) f.refuseRecord = NumberAfter(mode, "boot-refuse-record");
  else if (is("boot-silent-mid-records")) f.silentFromRecord = NumberAfter(mode, "boot-silent-mid-records");
  else if (mode == "garbage-before-identity") f.strayBeforeIdentity = true;
  else return false;
  return true;
}

Ecu9Bootloader::Ecu9Bootloader(BootFailures failures)
    : failures_(failures), flash_(kRecords, Record{}) {}

QByteArray Ecu9Bootloader::Reply(std::uint8_t command) const {
  return ToBytes(v9::BuildFrame(kFromEcu, command, kBootReplyTrailer));
}

void Ecu9Bootloader::Attach(Ecu9Peer& peer) {
  if (failures_.strayBeforeIdentity) {
    peer.SetFrameHandler(kLinkCommand, kLinkRequestTrailer, [this, &peer](const v9::FrameBytes&) {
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
  peer.SetFrameHandler(kBootPrepareCommand, kBootRequestTrailer, [this](const v9::FrameBytes& f) {
    if (state_ != State::Prepared) {
      state_ = State::Prepared;
      if (onEvent) onEvent("prepared");
      return QByteArray();
    }
    eraseBytes_ = {f[2], f[3], f[4]};
    std::fill(flash_.begin(), flash_.end(), Record{});
    next_ = 0;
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
    if (failures_.silentFromRecord >= 0 && next_ >= failures_.silentFromRecord) return true;
    if (next_ == failures_.refuseRecord) {
      reply = Reply(kRefusedCommand);
      return true;
    }
    std::copy(pending.begin(), pending.begin() + kRecordSize, flash_[static_cast<size_t>(next_)].begin());
    ++next_;
    reply = Reply(kBootAckCommand);
    if (next_ == kRecords) {
      state_ = State::Idle;
      if (onEvent) onEvent("flashed");
    }
    return true;
  });
}

void Ecu9Bootloader::Abandon() {
  if (state_ == State::Receiving) state_ = State::Idle;
}

QByteArray Ecu9Bootloader::FlashText() const {
  QByteArray text;
  text.reserve(kRecords * (2 * kRecordSize + 1));
  for (const Record& r : flash_) {
    text += QByteArray(reinterpret_cast<const char*>(r.data()), kRecordSize).toHex().toUpper();
    text += '\n';
  }
  return text;
}

}  // namespace ecu9emu
