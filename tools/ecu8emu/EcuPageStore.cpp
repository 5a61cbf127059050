/*
 * Holds pages of 808 words and serves them to the PC through request handlers registered with the
 * peer. A write runs in steps: the 0x52 request names the page, the block after it fills a staging
 * copy, 0x62 sends that copy back, and the commit moves it into the stored pages. The handlers
 * capture this object, so it must stay alive and in place while the peer can call them.
 */
#include "tools/ecu8emu/EcuPageStore.h"

#include <QList>

namespace ecu8emu {

QByteArray EcuPageStore::Bytes(const Words& w, int count) {
  QByteArray out;
  out.reserve(count * 2);
  for (int i = 0; i < count; ++i) {
    // Low byte first: 0x1234 goes out as 0x34, 0x12.
    out.append(static_cast<char>(w[i] & 0xFF));
    out.append(static_cast<char>(w[i] >> 8));
  }
  return out;
}

QByteArray EcuPageStore::Answer(int pageId, QByteArray bytes) {
  if (Faulty(PageFault::LateAnswer, pageId)) peer_.HoldAnswer(kLateAnswerMs);
  return bytes;
}

// Also arms the stuck-sending delay, so call it once for each read or read-back answer. Half a
// page is 404 words.
int EcuPageStore::AnswerWords(int pageId) {
  const bool endless = Faulty(PageFault::EndlessMidPage, pageId);
  if (endless) stuckAfterMs_ = 0;
  if (Faulty(PageFault::EndlessAfterPage, pageId)) stuckAfterMs_ = kStrayAfterPageMs;
  return endless || Faulty(PageFault::SilentMidPage, pageId) ? kWords / 2 : kWords;
}

EcuPageStore::EcuPageStore(Ecu8Peer& peer, std::optional<CommitCode> commit)
    : peer_(peer), commit_(commit) {
  peer_.SetRequest(0x72, 4, [this](const QByteArray& r) -> QByteArray {
    const int id = static_cast<std::uint8_t>(r[1]) - 0xA0;
    if (Faulty(PageFault::Silent, id)) return {};
    int words = AnswerWords(id);
    if (Faulty(PageFault::ShortPage, id)) words = kWords - 1;
    // The answer to a live poll that came late, then the page's own.
    const QByteArray before = Faulty(PageFault::LiveFrameFirst, id) ? peer_.LiveFrame(peer_.LivePolls()) : QByteArray();
    if (Faulty(PageFault::StrayAfterPage, id))
      strayAt_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStrayAfterPageMs);
    // A page not stored yet is created here with all its words 0.
    return Answer(id, before + Bytes(pages_[id], words));
  }, 0xBA);
  peer_.SetRequest(0x52, 4, [this](const QByteArray& r) -> QByteArray {
    const int id = static_cast<std::uint8_t>(r[1]) - 0xA0;
    if (Faulty(PageFault::Silent, id)) return {};
    if (Faulty(PageFault::PageFull, id)) return QByteArray(1, '_');
    // Block, read-back and commit carry no page number, so it is kept here. Clearing staged_ stops
    // the latter two from acting on an earlier block.
    writePage_ = id;
    staged_ = false;
    if (Faulty(PageFault::EndlessAfterGo, id)) stuckAfterMs_ = 0;
    peer_.ExpectBlock(kWords * 2, [this](const QByteArray& block) -> QByteArray {
      // The casts keep bytes from 0x80 up from sign-extending over the rest of the word.
      for (int i = 0; i < kWords; ++i)
        staging_[i] = static_cast<std::uint16_t>(static_cast<std::uint8_t>(block[2 * i]) |
                                                 static_cast<std::uint8_t>(block[2 * i + 1]) << 8);
      staged_ = true;
      return {};
    });
    return Answer(id, Faulty(PageFault::StrayAfterGo, id) ? QByteArray("Nx") : QByteArray(1, 'N'));
  }, 0xBA);
  peer_.SetRequest(0x62, 4, [this](const QByteArray& r) -> QByteArray {
    if (!staged_ || static_cast<std::uint8_t>(r[1]) != 0xE1 || static_cast<std::uint8_t>(r[2]) != 0xF2)
      return {};
    Words back = staging_;
    // Only the copy changes, so a commit still stores the words received.
    if (Faulty(PageFault::CorruptReadBack, writePage_)) back[kWords - 1] ^= 1;
    return Bytes(back, AnswerWords(writePage_));
  }, 0xBA);
  if (commit_) {
    const CommitCode code = *commit_;
    peer_.SetRequest(code[0], 4, [this, code](const QByteArray& r) -> QByteArray {
      if (!staged_ || static_cast<std::uint8_t>(r[1]) != code[1] || static_cast<std::uint8_t>(r[2]) != code[2])
        return {};
      pages_[writePage_] = staging_;
      // Another commit or read-back needs a new block first.
      staged_ = false;
      ++commits_;
      peer_.NameRequest("commit");
      return {};
    }, code[3]);
  }
}

QByteArray EcuPageStore::Unasked() {
  if (!strayAt_ || std::chrono::steady_clock::now() < *strayAt_) return {};
  // One read gives at most one stray byte.
  strayAt_.reset();
  return QByteArray(1, 'x');
}

QByteArray EcuPageStore::ToText() const {
  QByteArray out;
  for (const auto& [id, words] : pages_) {
    out += QByteArray::number(id);
    for (std::uint16_t w : words) out += ' ' + QByteArray::number(w);
    out += '\n';
  }
  return out;
}

bool EcuPageStore::FromText(const QByteArray& text) {
  std::map<int, Words> pages;
  for (const QByteArray& line : text.split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    // The newline ending ToText's last line leaves an empty piece, which must not fail the field
    // count.
    if (line.trimmed().isEmpty()) continue;
    if (fields.size() != kWords + 1) return false;
    bool ok = false;
    const int id = fields[0].toInt(&ok);
    if (!ok || id < 0 || id > 255) return false;
    Words& w = pages[id];
    for (int i = 0; i < kWords; ++i) {
      const uint v = fields[i + 1].toUInt(&ok);
      if (!ok || v > 0xFFFF) return false;
      w[i] = static_cast<std::uint16_t>(v);
    }
  }
  pages_ = std::move(pages);
  return true;
}

}  // namespace ecu8emu
