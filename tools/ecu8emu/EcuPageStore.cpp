#include "tools/ecu8emu/EcuPageStore.h"

namespace ecu8emu {

QByteArray EcuPageStore::Bytes(const Words& w, int count) {
  QByteArray out;
  out.reserve(count * 2);
  for (int i = 0; i < count; ++i) {
    out.append(static_cast<char>(w[i] & 0xFF));
    out.append(static_cast<char>(w[i] >> 8));
  }
  return out;
}

EcuPageStore::EcuPageStore(Ecu8Peer& peer) : peer_(peer) {
  peer_.SetRequest(0x72, 4, [this](const QByteArray& r) -> QByteArray {
    if (fault_ == PageFault::Silent) return {};
    const int id = static_cast<std::uint8_t>(r[1]) - 0xA0;
    return Bytes(pages_[id], fault_ == PageFault::ShortPage ? kWords - 1 : kWords);
  }, 0xBA);
  peer_.SetRequest(0x52, 4, [this](const QByteArray& r) -> QByteArray {
    if (fault_ == PageFault::Silent) return {};
    if (fault_ == PageFault::PageFull) return QByteArray(1, '_');
    writePage_ = static_cast<std::uint8_t>(r[1]) - 0xA0;
    staged_ = false;
    peer_.ExpectBlock(kWords * 2, [this](const QByteArray& block) -> QByteArray {
      for (int i = 0; i < kWords; ++i)
        staging_[i] = static_cast<std::uint16_t>(static_cast<std::uint8_t>(block[2 * i]) |
                                                 static_cast<std::uint8_t>(block[2 * i + 1]) << 8);
      staged_ = true;
      return {};
    });
    return fault_ == PageFault::StrayAfterGo ? QByteArray("Nx") : QByteArray(1, 'N');
  }, 0xBA);
  peer_.SetRequest(0x62, 4, [this](const QByteArray&) -> QByteArray {
    if (!staged_) return {};
    Words back = staging_;
    if (fault_ == PageFault::CorruptReadBack) back[kWords - 1] ^= 1;
    return Bytes(back);
  }, 0xBA);
  peer_.SetRequest(kCommit[0], 4, [this](const QByteArray& r) -> QByteArray {
    if (!staged_ || static_cast<std::uint8_t>(r[1]) != kCommit[1] ||
        static_cast<std::uint8_t>(r[2]) != kCommit[2])
      return {};
    pages_[writePage_] = staging_;
    staged_ = false;
    ++commits_;
    return {};
  }, kCommit[3]);
}

}  // namespace ecu8emu
