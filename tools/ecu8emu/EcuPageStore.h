#pragma once
// The ECU's parameter pages for the stand-in: answers page reads, takes
// page writes after its 'N', sends a written page back on the read-back
// request and keeps it on the commit, when the commit carries the store's
// commit code (a store without one never keeps a page, like a firmware
// whose code differs). It plugs into an Ecu8Peer; failure modes make it
// misbehave on purpose, on every page or on one page only.
#include <QByteArray>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "tools/ecu8emu/Ecu8Peer.h"

namespace ecu8emu {

enum class PageFault {
  None,
  Silent,           // page requests go unanswered
  LateAnswer,       // the answer to a page request comes 1950 ms late
  PageFull,         // a write request is answered with '_'
  StrayAfterGo,     // a write request is answered with 'N' and then 'x'
  CorruptReadBack,  // the read-back differs in the last word
  ShortPage,        // a read is answered one word short
  SilentMidPage,    // reads and read-backs stop after half the page
  LiveFrameFirst,   // a read is answered with a live frame ahead of the words
  StrayAfterPage,   // a read's answer is followed, some 0.4 s later, by a stray byte
  EndlessMidPage,   // as SilentMidPage, and the ECU gets stuck sending (StuckSending)
  EndlessAfterPage, // some 0.4 s after a read's answer or a read-back, the ECU gets stuck sending
  EndlessAfterGo,   // a write request is answered with 'N', and right behind it the ECU gets stuck sending
};

class EcuPageStore {
 public:
  static constexpr int kWords = 808;
  static constexpr int kAnyPage = -1;
  static constexpr int kLateAnswerMs = 1950;
  static constexpr int kStrayAfterPageMs = 400;
  using Words = std::array<std::uint16_t, kWords>;
  using CommitCode = std::array<std::uint8_t, 4>;

  explicit EcuPageStore(Ecu8Peer& peer, std::optional<CommitCode> commit = std::nullopt);

  // The fault, on every page or on `pageId` only.
  void SetFault(PageFault fault, int pageId = kAnyPage) {
    fault_ = fault;
    faultPage_ = pageId;
  }
  Words& Page(int pageId) { return pages_[pageId]; }
  bool Has(int pageId) const { return pages_.count(pageId) != 0; }
  const std::map<int, Words>& Pages() const { return pages_; }
  int Commits() const { return commits_; }
  int LastWrittenPage() const { return writePage_; }
  // Once an Endless fault struck (else -1): the milliseconds after the
  // answer just given after which the ECU sends stray bytes without end
  // (tools/emulink/EmulatorLink.h). Mid-page that is right behind the half
  // page (0), after the go right behind the 'N' (0); after a page once the program has judged it whole
  // (kStrayAfterPageMs), while it waits before its next request.
  int TakeStuckSending() { return std::exchange(stuckAfterMs_, -1); }

  // What the ECU sends of itself now: the stray byte of StrayAfterPage
  // once its time after the page's answer has come, else nothing.
  QByteArray Unasked();

  // The pages as text: one line per page, its id and then its 808 words.
  QByteArray ToText() const;
  // Replaces the pages with those of the text; false (nothing changed)
  // when a line is not an id in 0..255 followed by 808 words.
  bool FromText(const QByteArray& text);

 private:
  static QByteArray Bytes(const Words& w, int count = kWords);
  bool Faulty(PageFault fault, int pageId) const {
    return fault_ == fault && (faultPage_ == kAnyPage || faultPage_ == pageId);
  }
  QByteArray Answer(int pageId, QByteArray bytes);
  // The words of a page's answer: all, or half where it stops midway.
  int AnswerWords(int pageId);

  Ecu8Peer& peer_;
  std::optional<CommitCode> commit_;
  PageFault fault_ = PageFault::None;
  int faultPage_ = kAnyPage;
  std::map<int, Words> pages_;
  Words staging_{};
  int writePage_ = -1;
  bool staged_ = false;
  int commits_ = 0;
  int stuckAfterMs_ = -1;
  std::optional<std::chrono::steady_clock::time_point> strayAt_;
};

}  // namespace ecu8emu
