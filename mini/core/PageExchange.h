#pragma once
// Reading or writing one ECU page over the serial link, as a machine fed
// with received bytes and timer events. It never touches a port or a
// timer itself: each call returns what to send and which timers to set or
// stop, and the dialog that owns the port forwards them.
//
//   read:  'r' code 00 BA -> the ECU answers with the page's 808 words;
//   write: 'R' code 00 BA -> one byte, judged 100 ms after the last one
//          ('N' go on, '_' page full) -> the 808 words -> 50 ms pause ->
//          'b' E1 F2 BA -> the ECU's 808 words back, compared word by
//          word -> the commit.
// Words travel low byte first. 2000 ms without a byte after a request, a
// read-back request or a received byte ends the exchange with no response.
//
// The 808 words carry no mark nor check of their own, so a reply is framed
// by its length and by silence: the port's received bytes are dropped just
// before each request (the actions ask the owner to purge), and the words
// are taken only when exactly 808 came and no byte follows them within the
// quiet time. A byte more (a live frame that came late, a backlog of slow
// answers ahead of the words) ends the exchange as a broken reply; fewer
// end it with no response. Nothing of such a reply is unpacked or
// committed.
//
// The image changes only when a read succeeded: then the page's words are
// unpacked into it. A write packs the page when the exchange is made.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/link/LinkActions.h"
#include "mini/core/EcuPages.h"
#include "mini/core/ParameterImage.h"

namespace mini {

class PageExchange {
 public:
  enum class Direction { Read, Write };
  enum class Outcome { Running, Done, NoResponse, BrokenReply, PageFull, VerifyFailed };

  static constexpr int kStartTimer = 0;
  static constexpr int kResponseTimer = 1;
  static constexpr int kFirstReplyTimer = 2;
  static constexpr int kReadBackTimer = 3;
  static constexpr int kQuietTimer = 4;

  static constexpr int kResponseTimeoutMs = 2000;
  static constexpr int kFirstReplyMs = 100;
  static constexpr int kBeforeReadBackMs = 50;
  static constexpr int kOnePageStartMs = 50;
  static constexpr int kAllPagesStartMs = 5;
  // The silence after the last word that makes the words a whole reply. At
  // 19200 baud (8N1) a byte takes 0.52 ms, so the next byte of a longer
  // reply is on the wire within a millisecond; a USB serial adapter may
  // hold what it has received for up to 16 ms (its latency timer) before
  // the PC sees it. 20 ms covers both and adds 20 ms to a page that takes
  // 840 ms on the wire.
  static constexpr int kQuietMs = 20;

  // What to send and which timers to stop and set, as a link engine
  // answers (the exchange never closes the port).
  using Actions = common::link::LinkActions;

  static const char* const kNoResponseText;
  static const char* const kPageFullText;
  static const char* const kVerifyText;

  // `pageId` picks the layout and the request's code byte (0xA0 + id, for
  // ids 0..33; a larger id sends the request without a code byte).
  // A read of the page into `image`.
  PageExchange(ParameterImage& image, int pageId, int startDelayMs = kOnePageStartMs);
  // A read of the page's words alone (Received()), unpacked nowhere.
  explicit PageExchange(int pageId, int startDelayMs = kOnePageStartMs);
  // A write of the page packed from `image`, committed with `commit`.
  PageExchange(ParameterImage& image, int pageId, const PageCommitCode& commit,
               int startDelayMs = kOnePageStartMs);
  // A write of words as they stand.
  PageExchange(ParameterImage& image, int pageId, const PageWords& words, const PageCommitCode& commit,
               int startDelayMs = kOnePageStartMs);

  // Arms the start timer.
  Actions Begin();
  Actions OnTimer(int id);
  Actions OnBytes(const std::uint8_t* data, std::size_t count);

  Outcome Result() const { return outcome_; }
  bool Finished() const { return outcome_ != Outcome::Running; }
  // The message to show for a failed exchange (empty otherwise).
  QString FailureText() const;
  // Words of the current phase received so far (0..808; 808 while the
  // quiet time runs).
  int WordIndex() const { return wordIndex_; }
  const PageWords& Sent() const { return tx_; }
  const PageWords& Received() const { return rx_; }
  int PageId() const { return pageId_; }
  // True from the page data's send until the read-back is judged.
  bool Verifying() const { return phase_ == Phase::DataSent || phase_ == Phase::ReadBack; }
  Direction Dir() const { return direction_; }

  // One word as its two bytes, low byte first.
  static std::pair<std::uint8_t, std::uint8_t> SplitWord(std::uint16_t word);

 private:
  enum class Phase { Idle, Started, Receiving, FirstReply, DataSent, ReadBack, Over };

  void SendRequest(Actions& a);
  void Finish(Outcome outcome, Actions& a);
  static void Restart(Actions& a, std::initializer_list<std::pair<int, int>> timers);
  void TakeByte(std::uint8_t b, Actions& a);
  void WordsComplete(Actions& a);
  void PageReceived(Actions& a);

  ParameterImage* image_;  // null: a read of the words alone
  int pageId_;
  Direction direction_;
  int startDelayMs_;
  PageCommitCode commit_{};
  PageWords tx_{};
  PageWords rx_{};
  Phase phase_ = Phase::Idle;
  Outcome outcome_ = Outcome::Running;
  int wordIndex_ = 0;
  int bytePhase_ = 0;
  std::uint8_t lowByte_ = 0;
  int lastReply_ = -1;
};

}  // namespace mini
