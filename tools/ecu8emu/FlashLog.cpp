#include "tools/ecu8emu/FlashLog.h"

namespace ecu8emu {

namespace {
// Words `head` from word 0, the channel values (if any) from word 2 and
// the marker at word `markerAt`.
QByteArray Packet(std::initializer_list<int> head, int markerAt, int marker, const int* values = nullptr) {
  int w[FlashLog::kPacketWords] = {};
  int i = 0;
  for (int v : head) w[i++] = v;
  if (values)
    for (int c = 0; c < FlashLog::kChannels; ++c) w[2 + c] = values[c];
  w[markerAt] = marker;
  QByteArray out;
  for (int v : w) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
  }
  return out;
}

QByteArray RecordPacket(int index) {
  int values[FlashLog::kChannels];
  for (int c = 0; c < FlashLog::kChannels; ++c) values[c] = FlashLog::RecordValue(index, c);
  return Packet({0x5198, index & 0xFFFF}, 17, 0xAABB, values);
}
}  // namespace

int FlashLog::RecordValue(int record, int channel) { return (record * (channel + 3) + channel * 100) & 0x7FFF; }

QByteArray FlashLog::Unasked(double nowMs) {
  if (!streaming_) return {};
  if (streamStartMs_ < 0) streamStartMs_ = nowMs;
  // 10 bits a byte: the records the line has carried since the stream
  // began, the first of them the answer to the request, and two more
  // waiting behind them, so that the line never runs dry between two
  // turns of the emulator's loop.
  const double recordMs = kPacketWords * 2 * 10000.0 / streamBaud_;
  const long due = 2 + static_cast<long>((nowMs - streamStartMs_) / recordMs);
  QByteArray out;
  for (; streamSent_ < due; ++streamSent_) out += RecordPacket(streamIndex_++);
  return out;
}

FlashLog::FlashLog(Ecu8Peer& peer, int records) : peer_(peer), records_(records) {
  peer_.SetRequest(0xC2, 4, [this](const QByteArray& r) -> QByteArray {
    if (static_cast<std::uint8_t>(r[2]) != 0xAA) return {};
    const int settings = static_cast<std::uint8_t>(r[1]);
    recordMaxIndex_ = settings >> 4;
    sampleTimeIndex_ = settings & 0x0F;
    records_ = 0;
    next_ = 0;
    streaming_ = false;
    ++erases_;
    peer_.NameRequest("flash-erase");
    return Packet({0x0201}, 3, 0xBBAA) + Packet({0x0301}, 3, 0xBBAA);
  }, 0xBB);
  peer_.SetRequest(0xD2, 4, [this](const QByteArray& r) -> QByteArray {
    if (static_cast<std::uint8_t>(r[1]) != 0x77 || static_cast<std::uint8_t>(r[2]) != 0xAA) return {};
    next_ = 0;
    streaming_ = false;
    peer_.NameRequest("flash-header");
    const QByteArray live = liveFrameFirst_ ? peer_.LiveFrame(peer_.LivePolls()) : QByteArray();
    return live + Packet({0x0401, (records_ + 1) & 0xFFFF, recordMaxIndex_ | sampleTimeIndex_ << 8}, 3, 0xBBAA);
  }, 0xBB);
  peer_.SetRequest(0xE2, 4, [this](const QByteArray& r) -> QByteArray {
    if (static_cast<std::uint8_t>(r[1]) != 0x88 || static_cast<std::uint8_t>(r[2]) != 0xAA) return {};
    if (next_ >= records_ || (silentAfter_ >= 0 && next_ >= silentAfter_)) return {};
    peer_.NameRequest("flash-record");
    if (endlessFrom_ >= 0 && next_ >= endlessFrom_) {
      // Records after the one asked for, without end.
      if (!streaming_) {
        streaming_ = true;
        streamIndex_ = next_ + 1;
        streamStartMs_ = -1;
        streamSent_ = 0;
      }
      return RecordPacket(streamIndex_++);
    }
    const int index = next_ == wrongRecord_ ? next_ + 1 : next_;
    ++next_;
    return RecordPacket(index);
  }, 0xBB);
}

}  // namespace ecu8emu
