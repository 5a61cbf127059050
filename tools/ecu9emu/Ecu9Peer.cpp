/*
 * Collects bytes from the PC in pending_, cuts them into requests, runs the matching handlers and
 * returns their replies, spoiled on demand by the failure modes. A request may be spread over
 * several Feed calls, and one call may finish several requests. Feed offers the bytes to the
 * stream handler first, then tries the raw routes and last the frame routes; replies with content
 * pass through Answer. The constructor fills the same route tables that later registrations
 * extend.
 */
#include "tools/ecu9emu/Ecu9Peer.h"

#include <QByteArrayList>
#include <cmath>

namespace ecu9emu {

using namespace frame;

namespace {
// The position counts from the start of the whole frame while p begins at kPayloadFirst, so
// nothing below that may be passed. The high byte goes first: 1200 is 0x04B0 and is stored as 04
// B0.
void PutWord(std::uint8_t* p, int at, unsigned value) {
  p[at - kPayloadFirst] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  p[at + 1 - kPayloadFirst] = static_cast<std::uint8_t>(value & 0xFF);
}
void PutByte(std::uint8_t* p, int at, unsigned value) {
  p[at - kPayloadFirst] = static_cast<std::uint8_t>(value & 0xFF);
}
}  // namespace

// The handlers capture this, so the peer has to stay where it was built: those of a copy would
// still work on the original.
Ecu9Peer::Ecu9Peer(EcuIdentity identity, FailureModes failures)
    : identity_(std::move(identity)), failures_(failures) {
  SetFrameHandler(kLinkCommand, kLinkRequestTrailer, [this](const FrameBytes&) {
    ++linkRequests_;
    return ToBytes(LinkReply());
  });
  SetFrameHandler(kLiveRequestCommand, kLiveRequestTrailer, [this](const FrameBytes&) {
    return ToBytes(LiveFrame(liveRequests_++));
  });
  // Page writes and reads: every frame of them goes to the page store
  // whole, which answers with at most one frame.
  namespace pf = pageframe;
  // Shared by the write and the read routes, so both work on the same pages_. An empty result
  // becomes an empty reply, for which Feed sends nothing.
  auto toPages = [this](const FrameBytes& f) {
    const std::vector<std::uint8_t> out = pages_.OnBytes(f.data(), f.size());
    return QByteArray(reinterpret_cast<const char*>(out.data()), static_cast<qsizetype>(out.size()));
  };
  for (std::uint8_t command : {pf::kWriteStart, pf::kWriteBlock, pf::kCommit})
    SetFrameHandler(command, pf::kPcWrite, toPages);
  for (std::uint8_t command : {pf::kReadStart, pf::kReadAck}) SetFrameHandler(command, pf::kPcRead, toPages);
  SetRawRequest(kOutputTestFirst, kOutputTestSecond, 4, [this](const QByteArray& r) {
    // The route is chosen by the first two bytes alone, so the last one is checked here. On a
    // mismatch nothing is counted, yet Feed still consumes the four bytes as a handled request.
    if (static_cast<std::uint8_t>(r[3]) != kOutputTestLast) return QByteArray();
    ++outputTests_;
    lastOutputTest_ = static_cast<std::uint8_t>(r[2]);
    return QByteArray();  // the output test has no answer
  });
}

void Ecu9Peer::SetFrameHandler(std::uint8_t command, std::uint8_t trailer, FrameHandler handler) {
  frames_[command] = FrameRoute{trailer, std::move(handler)};
}

void Ecu9Peer::SetRawRequest(std::uint8_t first, std::uint8_t second, int length, RawHandler handler) {
  raws_[static_cast<std::uint16_t>((first << 8) | second)] = RawRoute{length, std::move(handler)};
}

void Ecu9Peer::SetRawRequestWhere(int length, std::function<bool(const QByteArray&)> matches,
                                  RawHandler handler) {
  rawPatterns_.push_back(RawPattern{std::move(matches), RawRoute{length, std::move(handler)}});
}

// Needs at least two pending bytes. Exact routes win over patterns, which are tried in the order
// they were added. A pattern still short of bytes is skipped, so null may be provisional: Feed
// then waits for a full frame and asks again when more bytes arrive.
const Ecu9Peer::RawRoute* Ecu9Peer::FindRawRoute(const QByteArray& pending) const {
  const auto second = static_cast<std::uint8_t>(pending[1]);
  const auto raw = raws_.find(static_cast<std::uint16_t>((kFromPc << 8) | second));
  if (raw != raws_.end()) return &raw->second;
  for (const RawPattern& p : rawPatterns_)
    if (pending.size() >= p.route.length && p.matches(pending.left(p.route.length))) return &p.route;
  return nullptr;
}

QByteArray Ecu9Peer::Feed(const QByteArray& fromPc) {
  pending_ += fromPc;
  QByteArray out;
  for (;;) {
    // Asked on every pass, because a handler run earlier in this call may have switched the stream
    // on: records that follow an erase request in the same chunk must not be searched for start
    // bytes.
    if (stream_) {
      qsizetype used = 0;
      QByteArray reply;
      if (stream_(pending_, used, reply)) {
        if (used <= 0) break;
        pending_.remove(0, used);
        if (!reply.isEmpty()) out += Answer(reply);
        if (onRequest) onRequest("record");
        continue;
      }
    }
    // Hunt for the start of a request.
    const qsizetype start = pending_.indexOf(static_cast<char>(kFromPc));
    if (start < 0) {
      pending_.clear();
      break;
    }
    pending_.remove(0, start);
    if (pending_.size() < 2) break;
    const RawRoute* raw = FindRawRoute(pending_);
    const int length = raw ? raw->length : kSize;
    if (pending_.size() < length) break;
    const QByteArray request = pending_.left(length);

    const char* what = nullptr;
    QByteArray reply;
    bool taken = false;
    if (raw) {
      reply = raw->handler(request);
      what = "raw";
      taken = true;
    } else {
      FrameBytes f{};
      std::copy(request.begin(), request.end(), f.begin());
      const auto route = frames_.find(f[1]);
      if (route != frames_.end() && IsPcFrame(f, f[1], route->second.trailer)) {
        reply = route->second.handler(f);
        what = f[1] == kLinkCommand ? "link-request" : f[1] == kLiveRequestCommand ? "live-request" : "frame";
        taken = true;
      }
    }
    if (!taken) {
      // Not a request after all: look for the next start byte inside it.
      ++rejected_;
      pending_.remove(0, 1);
      continue;
    }
    pending_.remove(0, length);
    if (!reply.isEmpty()) out += Answer(reply);
    if (onRequest) onRequest(what);
  }
  return out;
}

// Counts replies with content, not requests, since Feed calls it only for those: with silentAfter
// at 2 the third such reply is the first one dropped. Silence and the acknowledgement return at
// once, so the later modes leave them alone.
QByteArray Ecu9Peer::Answer(QByteArray reply) {
  ++answers_;
  if (failures_.silentAfter >= 0 && answers_ > failures_.silentAfter) return {};
  if (failures_.ackAfter >= 0 && answers_ > failures_.ackAfter)
    return ToBytes(EcuFrame(kBootAckCommand, kBootReplyTrailer));
  if (failures_.cutAfter >= 0 && answers_ > failures_.cutAfter) reply.truncate(reply.size() / 2);
  // Only a reply of exactly one frame is altered; a cut reply, or two frames sent together, keeps
  // its checksums as they are. XOR with a nonzero value is sure to change the byte.
  if (failures_.badChecksumEvery > 0 && answers_ % failures_.badChecksumEvery == 0 &&
      reply.size() == kSize)
    reply[kChecksumAt] = static_cast<char>(reply[kChecksumAt] ^ 0x5A);
  if (failures_.garbageBetweenFrames) {
    QByteArray junk;
    const int n = 1 + static_cast<int>(rng_() % 12);
    for (int i = 0; i < n; ++i) {
      auto b = static_cast<std::uint8_t>(rng_() & 0xFF);
      if (b == kFromEcu) b = 0xA5;
      junk.append(static_cast<char>(b));
    }
    reply.prepend(junk);
  }
  return reply;
}

QByteArray PagesToText(const EcuPageStore& pages) {
  QByteArray text;
  for (int page = 0; page < kPageCount; ++page) {
    const PageWords& words = pages.Page(page);
    for (int i = 0; i < kPageWords; ++i) {
      if (i) text += ' ';
      text += QByteArray::number(words[i]);
    }
    text += '\n';
  }
  return text;
}

bool PagesFromText(const QByteArray& text, EcuPageStore& pages) {
  const QList<QByteArray> lines = text.trimmed().split('\n');
  if (lines.size() != kPageCount) return false;
  // Holds the words until the whole text has passed, so that an error on the last page leaves the
  // store untouched.
  std::array<PageWords, kPageCount> read{};
  for (int page = 0; page < kPageCount; ++page) {
    const QList<QByteArray> words = lines[page].simplified().split(' ');
    if (words.size() != kPageWords) return false;
    for (int i = 0; i < kPageWords; ++i) {
      bool ok = false;
      const uint w = words[i].toUInt(&ok);
      if (!ok || w > 0xFFFF) return false;
      read[page][i] = static_cast<std::uint16_t>(w);
    }
  }
  for (int page = 0; page < kPageCount; ++page) pages.SetPage(page, read[page]);
  return true;
}

FrameBytes Ecu9Peer::LinkReply() const {
  std::uint8_t p[kPayloadLast - kPayloadFirst + 1] = {};
  // Byte 2 the model, byte 3 the flags (bit 0: bootloader mode), bytes
  // 4..14 the serial number, 56..58 the firmware and 59..61 the hardware
  // version.
  PutByte(p, 2, static_cast<unsigned>(identity_.model));
  PutByte(p, 3, identity_.bootloader ? 0x01 : 0x00);
  for (int i = 0; i < 11 && i < identity_.serial.size(); ++i)
    PutByte(p, 4 + i, static_cast<std::uint8_t>(identity_.serial[i]));
  for (int i = 0; i < 3; ++i) {
    PutByte(p, 56 + i, identity_.firmware[i]);
    PutByte(p, 59 + i, identity_.hardware[i]);
  }
  return EcuFrame(kLinkCommand, kLinkReplyTrailer, p, sizeof p);
}

// x climbs from 0 to 1 in 40 frames and falls back in the next 40: frames 20 and 60 both give 0.5,
// hence 6600 rpm and tps 50, and frame 40 gives the peak of 12000 rpm. Temperature and battery
// follow n with periods of 200 and 5, so the whole frame repeats after 400. Payload bytes not set
// here stay zero.
FrameBytes Ecu9Peer::LiveFrame(int n) const {
  // A ride through the rev range: a triangle of 80 frames (4 s at 50 ms).
  const int phase = n % 80;
  const double x = phase < 40 ? phase / 40.0 : (80 - phase) / 40.0;  // 0..1..0
  const unsigned rpm = 1200 + static_cast<unsigned>(x * 10800);
  const unsigned tps = static_cast<unsigned>(x * 100);
  std::uint8_t p[kPayloadLast - kPayloadFirst + 1] = {};
  PutWord(p, 2, rpm);
  PutByte(p, 4, tps);
  PutByte(p, 5, static_cast<unsigned>(x * 180));           // speed input, km/h
  PutByte(p, 6, 30 + static_cast<unsigned>(x * 70));       // kPa
  PutWord(p, 7, 8500 + static_cast<unsigned>(n % 200));    // 85.00 .. 86.99 degC
  PutByte(p, 9, 75);                                       // 25 degC
  PutByte(p, 10, static_cast<unsigned>(x * 180));          // km/h
  PutByte(p, 11, 0x5B);                                    // system works
  PutByte(p, 12, 128 + static_cast<unsigned>(n % 5));      // 12.8 .. 13.2 V
  PutByte(p, 13, 130 + static_cast<unsigned>(x * 30));     // AFR 13.0 .. 16.0
  PutByte(p, 14, 125 + static_cast<unsigned>(x * 30));
  PutWord(p, 15, 1000 + static_cast<unsigned>(x * 2500));  // 10 .. 35 degrees
  PutByte(p, 19, 15);                                      // 1.5 ms
  PutByte(p, 22, 20 + static_cast<unsigned>(x * 80));      // 2.0 .. 10.0 ms
  PutWord(p, 24, 400 + static_cast<unsigned>(x * 3200));   // TPS sensor
  PutWord(p, 26, 400 + static_cast<unsigned>(x * 3000));
  PutWord(p, 28, 250 + static_cast<unsigned>(x * 200));    // 2.5 .. 4.5 V
  PutWord(p, 36, 1000);                                    // trim 0
  PutWord(p, 38, 3000);                                    // trim 0
  PutWord(p, 40, 2000);                                    // corrections 0
  PutWord(p, 42, 1000);
  PutWord(p, 44, 2000);
  PutWord(p, 46, 1000);
  PutWord(p, 48, 0);
  PutByte(p, 55, 50);  // trim curve points 0
  PutByte(p, 56, 50);
  PutByte(p, 57, 30);
  PutByte(p, 58, 30);
  PutByte(p, 59, 30);
  PutByte(p, 60, 1);  // status code 0
  // Bootloader mode is bit 7 here, whereas LinkReply reports it in bit 0 of byte 3.
  PutByte(p, 61, identity_.bootloader ? 0x80 : 0x00);
  return EcuFrame(kLiveDataCommand, kLiveDataTrailer, p, sizeof p);
}

}  // namespace ecu9emu
