#pragma once
// The ECU's parameter pages for the stand-in: answers page reads, takes
// page writes after its 'N', sends a written page back on the read-back
// request and keeps it on the commit. It plugs into an Ecu8Peer; failure
// modes make it misbehave on purpose.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <map>

#include "tools/ecu8emu/Ecu8Peer.h"

namespace ecu8emu {

enum class PageFault {
  None,
  Silent,          // page requests go unanswered
  PageFull,        // a write request is answered with '_'
  StrayAfterGo,    // a write request is answered with 'N' and then 'x'
  CorruptReadBack, // the read-back differs in the last word
  ShortPage,       // a read is answered one word short
};

class EcuPageStore {
 public:
  static constexpr int kWords = 808;
  using Words = std::array<std::uint16_t, kWords>;
  static constexpr std::array<std::uint8_t, 4> kCommit = {0x63, 0x5A, 0xA5, 0xBA};

  explicit EcuPageStore(Ecu8Peer& peer);

  void SetFault(PageFault fault) { fault_ = fault; }
  Words& Page(int pageId) { return pages_[pageId]; }
  bool Has(int pageId) const { return pages_.count(pageId) != 0; }
  int Commits() const { return commits_; }
  int LastWrittenPage() const { return writePage_; }

 private:
  static QByteArray Bytes(const Words& w, int count = kWords);

  Ecu8Peer& peer_;
  PageFault fault_ = PageFault::None;
  std::map<int, Words> pages_;
  Words staging_{};
  int writePage_ = -1;
  bool staged_ = false;
  int commits_ = 0;
};

}  // namespace ecu8emu
