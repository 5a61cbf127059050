/*
 * Emulates the ECU's end of the serial line: bytes from the PC go into Feed, and the bytes to send
 * back come out. Input collects in pending_ and is read either as one block of a set length, while
 * one is expected, or as a request found by its first byte. Each reply that is not empty passes
 * through Answer, which counts it and applies the failure modes. Handlers may arm the next block
 * during their own call, which is how a firmware update takes over the stream.
 */
#include "tools/ecu8emu/Ecu8Peer.h"

namespace ecu8emu {

namespace {
constexpr std::uint8_t kLivePoll = 0x82;
constexpr std::uint8_t kLivePollLast = 0xB8;
constexpr std::uint8_t kIdentityFirst = 0x01;
constexpr std::uint8_t kIdentityLast = 0xAA;
constexpr int kLiveMarker = 0x5178;
// The bootloader's acknowledgement of a record.
constexpr std::uint8_t kBootAcknowledgement = 10;

// The low byte goes first, so the live marker 0x5178 is sent as 78 51.
void PutWord(QByteArray& out, int word) {
  out.append(static_cast<char>(word & 0xFF));
  out.append(static_cast<char>((word >> 8) & 0xFF));
}
}  // namespace

Ecu8Peer::Ecu8Peer(EcuIdentity identity, FailureModes failures)
    : identity_(std::move(identity)), failures_(failures) {
  // A route checks only the first byte, the length and the last byte; the handler checks what lies
  // between. A live poll is thus 82, a selector, 89 and B8, and a wrong third byte gets no answer
  // although the four bytes are used up.
  SetRequest(kLivePoll, 4, [this](const QByteArray& r) {
    if (static_cast<std::uint8_t>(r[2]) != 0x89) return QByteArray();
    lastSelector_ = static_cast<std::uint8_t>(r[1]);
    lastName_ = "live-poll";
    return LiveFrame(livePolls_++);
  }, kLivePollLast);
  SetRequest(kIdentityFirst, 28, [this](const QByteArray& r) {
    if (static_cast<std::uint8_t>(r[26]) != 0x55) return QByteArray();
    // Identity and bootloader requests share one frame of 28 bytes. Byte 1 tells them apart: 7
    // asks for the identity, and other values go to the bootloader's handler if one is set.
    if (static_cast<std::uint8_t>(r[1]) != 0x07) return bootRequest_ ? bootRequest_(r) : QByteArray();
    ++identityRequests_;
    lastName_ = "identity";
    return IdentityPacket();
  }, kIdentityLast);
}

// A second request with the same first byte replaces the earlier one. A negative last byte means
// that the end of the request is not checked.
void Ecu8Peer::SetRequest(std::uint8_t first, int length, Handler handler, int last) {
  routes_[first] = Route{length, last, std::move(handler)};
}

void Ecu8Peer::ExpectBlock(int length, Handler handler) {
  blockLength_ = length;
  blockHandler_ = std::move(handler);
}

bool Ecu8Peer::AbandonBlock() {
  if (blockLength_ <= 0) return false;
  blockLength_ = 0;
  blockHandler_ = nullptr;
  // The part of the block that did arrive is dropped, as it would otherwise be searched for
  // requests.
  pending_.clear();
  return true;
}

// Takes input cut at any place: an unfinished request or block stays in pending_ for the next
// call, and several complete ones are answered in order within one call.
QByteArray Ecu8Peer::Feed(const QByteArray& fromPc) {
  pending_ += fromPc;
  QByteArray out;
  for (;;) {
    if (blockLength_ > 0) {
      if (pending_.size() < blockLength_) break;
      const QByteArray block = pending_.left(blockLength_);
      pending_.remove(0, blockLength_);
      // The expectation is cleared and the handler moved out before the call, because the handler
      // may arm the next block. Clearing afterwards would wipe that out.
      blockLength_ = 0;
      Handler handler = std::move(blockHandler_);
      blockHandler_ = nullptr;
      lastName_ = "block";
      const QByteArray reply = handler(block);
      if (!reply.isEmpty()) out += Answer(reply);
      if (onRequest) onRequest(lastName_);
      continue;
    }
    if (pending_.isEmpty()) break;
    const auto first = static_cast<std::uint8_t>(pending_[0]);
    const auto route = routes_.find(first);
    if (route == routes_.end()) {
      // Dropping a single byte lets the search find a request that starts right behind stray
      // bytes.
      ++rejected_;
      pending_.remove(0, 1);
      continue;
    }
    const Route& r = route->second;
    if (pending_.size() < r.length) break;
    const QByteArray request = pending_.left(r.length);
    if (r.last >= 0 && static_cast<std::uint8_t>(request[r.length - 1]) != r.last) {
      // Not this request after all: look for the next one inside it.
      ++rejected_;
      pending_.remove(0, 1);
      continue;
    }
    pending_.remove(0, r.length);
    // A general name, set before the call so that the handler can replace it with its own for
    // onRequest.
    lastName_ = "request";
    const QByteArray reply = r.handler(request);
    if (!reply.isEmpty()) out += Answer(reply);
    if (onRequest) onRequest(lastName_);
  }
  return out;
}

// The count goes up even for an answer that is then withheld. With silentAfter at 3, answers 1 to
// 3 go out and the fourth and later ones are empty. Silence wins over the bare acknowledgement,
// and that over cutting; a cut answer can still get garbage added.
QByteArray Ecu8Peer::Answer(QByteArray reply) {
  ++answers_;
  if (failures_.silentAfter >= 0 && answers_ > failures_.silentAfter) return {};
  if (failures_.ackAfter >= 0 && answers_ > failures_.ackAfter) return BootReply(kBootAcknowledgement);
  if (failures_.cutAfter >= 0 && answers_ > failures_.cutAfter) reply.truncate(reply.size() / 2);
  if (failures_.garbageEvery > 0 && answers_ % failures_.garbageEvery == 0) {
    // Between 1 and 12 random bytes follow the answer.
    const int n = 1 + static_cast<int>(rng_() % 12);
    for (int i = 0; i < n; ++i) reply.append(static_cast<char>(rng_() & 0xFF));
  }
  return reply;
}

QByteArray Ecu8Peer::LiveFrame(int n) const {
  // A ride through the rev range: a triangle of 80 frames (4 s at 50 ms).
  const int phase = n % 80;
  const double x = phase < 40 ? phase / 40.0 : (80 - phase) / 40.0;  // 0..1..0
  int w[kLiveWords] = {};
  w[0] = kLiveMarker;
  // Counted from 1, so a setting of 5 spoils frames 4, 9 and so on. The wrong marker is the right
  // one with its two bytes swapped.
  if (failures_.badFrameEvery > 0 && (n + 1) % failures_.badFrameEvery == 0) w[0] = 0x7851;
  w[1] = 1200 + static_cast<int>(x * 10800);        // rpm
  w[2] = 400 + static_cast<int>(x * 3200);          // TPS sensor, 12 bits
  w[3] = static_cast<int>(x * 10000);               // TPS 0..100 %
  w[4] = 3000 + static_cast<int>(x * 7000);         // 30..100 kPa
  w[5] = 250 + static_cast<int>(x * 200);           // 2.5..4.5 V
  w[6] = 10130;                                     // 101.3 kPa
  w[7] = 1280 + n % 5 * 10;                         // 12.8..13.2 V
  w[8] = 10000 + static_cast<int>(x * 4000);        // table value 0..40
  w[9] = 1000 + static_cast<int>(x * 2500);         // 10..35 degrees
  w[10] = 150;                                      // 1.5 ms
  w[11] = 27000;                                    // 270 degrees
  w[12] = 6000 + static_cast<int>(x * 4000);        // VE 60..100 %
  w[14] = 200 + static_cast<int>(x * 800);          // 2..10 ms
  w[15] = 8500 + n % 200;                           // 85.00..86.99 degC
  w[16] = 2000;                                     // corrections 0
  w[17] = 1000;
  w[18] = 2500;                                     // 25 degC
  w[19] = 2000;
  w[20] = 1000;
  w[21] = 30;
  w[22] = 1300 + static_cast<int>(x * 300);         // AFR 13..16
  // The set goes into bit 15 and the model into bits 8 to 14: set B with model 3 gives 0x8300.
  w[23] = (identity_.setB ? 0x8000 : 0) | ((identity_.liveModel & 0x7F) << 8);
  w[25] = static_cast<int>(x * 18000);              // 0..180 km/h
  w[26] = 1250 + static_cast<int>(x * 300);         // wideband AFR 12.5..15.5
  w[30] = 40;
  w[31] = n & 0xFFFF;                                      // records of the ECU's datalogger
  QByteArray out;
  // A short frame lacks its last word, so it ends two bytes early.
  const int words =
      failures_.shortFrameEvery > 0 && (n + 1) % failures_.shortFrameEvery == 0 ? kLiveWords - 1 : kLiveWords;
  for (int i = 0; i < words; ++i) PutWord(out, w[i]);
  return out;
}

// Has the layout of the identity packet, with the code in the place of the model and the same two
// closing bytes.
QByteArray Ecu8Peer::BootReply(std::uint8_t code) {
  QByteArray r(kIdentitySize, '\0');
  r[0] = 7;
  r[1] = static_cast<char>(code);
  r[14] = 0x55;
  r[15] = static_cast<char>(0xAA);
  return r;
}

QByteArray Ecu8Peer::IdentityPacket() const {
  QByteArray p(kIdentitySize, '\0');
  p[0] = 0x07;
  p[1] = static_cast<char>(identity_.model);
  // At most 11 characters fit, in bytes 2 to 12, so a longer serial cannot run into the firmware
  // byte at 13. A shorter one leaves zeros behind it.
  for (int i = 0; i < 11 && i < identity_.serial.size(); ++i) p[2 + i] = identity_.serial[i];
  p[13] = static_cast<char>(identity_.firmware);
  p[14] = 0x55;
  p[15] = static_cast<char>(0xAA);
  return p;
}

}  // namespace ecu8emu
