#pragma once
// Reading or writing one ECU page over the serial link, as a machine fed
// with received bytes and timer events. It never touches a port or a
// timer itself: each call returns what to send and which timers to set or
// stop, and the dialog that owns the port forwards them.
//
//   read:  'r' code 00 BA -> the ECU answers with the page's 808 words;
//   write: 'R' code 00 BA -> one byte, judged 100 ms after the last one
//          ('N' go on, '_' page full; the line must be quiet for that
//          within 2000 ms of the first byte) -> the 808 words -> 50 ms
//          pause -> 'b' E1 F2 BA -> the ECU's 808 words back, compared
//          word by word -> the commit.
// Words travel low byte first. 2000 ms without a byte after a request or
// a read-back request has left the PC, or after a received byte of the
// words, ends the exchange with no response. The answer to a write request
// is one byte: the first byte ends the no-response time, and the line then
// has 2000 ms, not restarted by what follows, to fall quiet behind the
// answer; a line still busy then (an ECU stuck sending after its 'N') ends
// the exchange before the words go out (LineBusy), one quiet behind an
// answer that was neither 'N' nor '_' ends it with no response. Every wait
// for the ECU counts from the moment what the PC sent has left it (its
// bytes' time at the baud rate), the 50 ms before the read-back among
// them.
//
// The request goes out at the start tick: the transfer that runs the
// exchange has seen the line quiet before it (common/transfer/Transfer.h)
// and asks for the tick once it is. Bytes that came in the start delay are
// no answer; the exchange tells that it heard them (HeardBeforeRequest),
// for the line must then be quiet again first.
//
// The 808 words carry no mark nor check of their own, so a reply is framed
// by its length and by silence: the port's received bytes are dropped just
// before each request (the actions ask the owner to purge), and the words
// are taken only when exactly 808 came and no byte follows them within the
// quiet time. A byte more (a live frame that came late, a backlog of slow
// answers ahead of the words) makes the reply a broken one: its bytes are
// counted until the line is quiet (or for the no-response time at most),
// and the exchange ends telling how many came where 1616 were due; fewer
// end it with no response once the line has been silent for the
// no-response time. Nothing of such a reply is unpacked or committed.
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
#include "common/link/Wire.h"
#include "common/transfer/FailureTexts.h"
#include "mini/core/EcuPages.h"
#include "mini/core/ParameterImage.h"

namespace mini {

class PageExchange {
 public:
  enum class Direction { Read, Write };
  enum class Outcome { Running, Done, NoResponse, BrokenReply, PageFull, VerifyFailed, LineBusy };

  static constexpr int kStartTimer = 0;
  static constexpr int kResponseTimer = 1;
  static constexpr int kFirstReplyTimer = 2;
  static constexpr int kReadBackTimer = 3;
  // The silence after the page's last word that ends the reply.
  static constexpr int kReplyEndTimer = 4;
  // Every timer an exchange runs.
  static constexpr std::array<int, 5> kTimers = {kStartTimer, kResponseTimer, kFirstReplyTimer, kReadBackTimer,
                                                 kReplyEndTimer};

  static constexpr int kResponseTimeoutMs = common::transfer::kNoResponseMs;
  static constexpr int kFirstReplyMs = 100;
  static constexpr int kBeforeReadBackMs = 50;
  static constexpr int kOnePageStartMs = 50;
  static constexpr int kAllPagesStartMs = 5;

  // The exchange's times on its line.
  struct Timing {
    int baudRate = 19200;
    int startDelayMs = kOnePageStartMs;
  };
  // The silence after the last word that makes the words a whole reply:
  // the next byte of a longer reply would have come (a byte or two on the
  // line and the adapter's hold, `holdMs`).
  static int QuietAfterWordsMs(int baudRate, int holdMs);

  // What to send and which timers to stop and set, as a link engine
  // answers (the exchange never closes the port).
  using Actions = common::link::LinkActions;

  static const char* const kPageFullText;
  static const char* const kVerifyText;
  // The message of a failed exchange's outcome (empty for the others); a
  // broken reply and a busy line tell `replyBytes`.
  static QString TextOf(Outcome outcome, int replyBytes = 0);

  // `pageId` picks the layout and the request's code byte (0xA0 + id, for
  // ids 0..33; a larger id sends the request without a code byte).
  // Without a timing, a one-page exchange at 19200 baud.
  // A read of the page into `image`.
  PageExchange(ParameterImage& image, int pageId, const Timing& timing = OnePage());
  // A read of the page's words alone (Received()), unpacked nowhere.
  explicit PageExchange(int pageId, const Timing& timing = OnePage());
  // A write of the page packed from `image`, committed with `commit`.
  PageExchange(ParameterImage& image, int pageId, const PageCommitCode& commit, const Timing& timing = OnePage());
  // A write of words as they stand.
  PageExchange(ParameterImage& image, int pageId, const PageWords& words, const PageCommitCode& commit,
               const Timing& timing = OnePage());

  // Arms the start timer.
  Actions Begin();
  Actions OnTimer(int id);
  // Bytes that came on a port whose adapter holds them back `holdMs` at
  // most (common/link/Wire.h).
  Actions OnBytes(const std::uint8_t* data, std::size_t count, int holdMs = common::link::wire::kLeastHoldMs);

  Outcome Result() const { return outcome_; }
  bool Finished() const { return outcome_ != Outcome::Running; }
  // Begun, and the request not sent yet: the next start tick sends it.
  bool AwaitingStart() const { return phase_ == Phase::Started; }
  // Bytes came while the exchange waited for its start tick.
  bool HeardBeforeRequest() const { return heard_; }
  // The message to show for a failed exchange (empty otherwise).
  QString FailureText() const { return TextOf(outcome_, replyBytes_); }
  // Words of the current phase received so far (0..808; 808 while the
  // quiet time runs).
  int WordIndex() const { return wordIndex_; }
  const PageWords& Sent() const { return tx_; }
  const PageWords& Received() const { return rx_; }
  int PageId() const { return pageId_; }
  // True from the page data's send until the read-back is judged.
  bool Verifying() const {
    return phase_ == Phase::DataSent || phase_ == Phase::ReadBack ||
           (phase_ == Phase::Overrun && direction_ == Direction::Write);
  }
  Direction Dir() const { return direction_; }

  // One word as its two bytes, low byte first.
  static std::pair<std::uint8_t, std::uint8_t> SplitWord(std::uint16_t word);

 private:
  // Overrun: a reply longer than the page, counted until the line is
  // quiet.
  enum class Phase { Idle, Started, Receiving, FirstReply, DataSent, ReadBack, Overrun, Over };

  static Timing OnePage() { return {19200, kOnePageStartMs}; }

  void SendRequest(Actions& a);
  void Finish(Outcome outcome, Actions& a);
  static void Restart(Actions& a, std::initializer_list<std::pair<int, int>> timers);
  void TakeByte(std::uint8_t b, Actions& a);
  void WordsComplete(Actions& a);
  void PageReceived(Actions& a);

  ParameterImage* image_;  // null: a read of the words alone
  int pageId_;
  Direction direction_;
  Timing timing_;
  // The hold of the port the latest bytes came on.
  int holdMs_ = common::link::wire::kLeastHoldMs;
  // A byte came in the start delay.
  bool heard_ = false;
  PageCommitCode commit_{};
  PageWords tx_{};
  PageWords rx_{};
  Phase phase_ = Phase::Idle;
  Outcome outcome_ = Outcome::Running;
  int wordIndex_ = 0;
  // The bytes of the reply being received (the page or its read-back).
  int replyBytes_ = 0;
  int bytePhase_ = 0;
  std::uint8_t lowByte_ = 0;
  int lastReply_ = -1;
  // A byte of the answer to a write request came less than the judging
  // time ago.
  bool answerPending_ = false;
};

}  // namespace mini
