#include "mini/core/PageExchange.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "common/link/Wire.h"
#include "common/transfer/FailureTexts.h"

namespace mini {

const char* const PageExchange::kPageFullText = "You Send data fully in this page.";
const char* const PageExchange::kVerifyText = "Found error.\nPlease retry again!";

namespace wire = common::link::wire;

namespace {
constexpr int kRequestBytes = 4;
constexpr int kPageBytes = 2 * kPageWordCount;
}  // namespace

int PageExchange::QuietAfterWordsMs(int baudRate, int holdMs) { return wire::ByteGapMs(baudRate, holdMs); }

QString PageExchange::TextOf(Outcome outcome, int replyBytes) {
  switch (outcome) {
    case Outcome::NoResponse: return common::transfer::NoResponseText();
    case Outcome::BrokenReply: return common::transfer::ReplyLengthText(replyBytes, kPageBytes);
    case Outcome::PageFull: return QString::fromLatin1(kPageFullText);
    case Outcome::VerifyFailed: return QString::fromLatin1(kVerifyText);
    case Outcome::LineBusy: return common::transfer::BusyLineText(replyBytes, kResponseTimeoutMs);
    case Outcome::Running:
    case Outcome::Done: break;
  }
  return {};
}

PageExchange::PageExchange(ParameterImage& image, int pageId, const Timing& timing)
    : image_(&image), pageId_(pageId), direction_(Direction::Read), timing_(timing) {}

PageExchange::PageExchange(int pageId, const Timing& timing)
    : image_(nullptr), pageId_(pageId), direction_(Direction::Read), timing_(timing) {}

PageExchange::PageExchange(ParameterImage& image, int pageId, const PageCommitCode& commit, const Timing& timing)
    : PageExchange(image, pageId, PackPage(image, pageId), commit, timing) {}

PageExchange::PageExchange(ParameterImage& image, int pageId, const PageWords& words,
                           const PageCommitCode& commit, const Timing& timing)
    : image_(&image), pageId_(pageId), direction_(Direction::Write), timing_(timing), commit_(commit), tx_(words) {}

std::pair<std::uint8_t, std::uint8_t> PageExchange::SplitWord(std::uint16_t word) {
  return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

PageExchange::Actions PageExchange::Begin() {
  Actions a;
  if (phase_ != Phase::Idle) return a;
  phase_ = Phase::Started;
  a.Set(kStartTimer, timing_.startDelayMs);
  return a;
}

void PageExchange::SendRequest(Actions& a) {
  a.Purge();
  a.Send(direction_ == Direction::Read ? std::uint8_t{0x72} : std::uint8_t{0x52});
  if (pageId_ >= 0 && pageId_ <= 33) a.Send(static_cast<std::uint8_t>(0xA0 + pageId_));
  a.Send(0x00);
  a.Send(0xBA);
  const int requestBytes = static_cast<int>(a.send.size());
  wordIndex_ = 0;
  replyBytes_ = 0;
  bytePhase_ = 0;
  if (direction_ == Direction::Read) {
    rx_.fill(0);
    phase_ = Phase::Receiving;
  } else {
    lastReply_ = -1;
    answerPending_ = false;
    phase_ = Phase::FirstReply;
  }
  a.Set(kResponseTimer, kResponseTimeoutMs + wire::BytesMs(requestBytes, timing_.baudRate));
}

void PageExchange::Finish(Outcome outcome, Actions& a) {
  outcome_ = outcome;
  phase_ = Phase::Over;
  for (int id : kTimers) a.Kill(id);
}

PageExchange::Actions PageExchange::OnTimer(int id) {
  Actions a;
  if (phase_ == Phase::Over || phase_ == Phase::Idle) return a;
  switch (id) {
    case kStartTimer:
      a.Kill(kStartTimer);
      if (phase_ == Phase::Started) SendRequest(a);
      break;
    case kResponseTimer:
      if (phase_ == Phase::Overrun)
        Finish(Outcome::BrokenReply, a);
      else if (phase_ == Phase::FirstReply && answerPending_)
        Finish(Outcome::LineBusy, a);
      else
        Finish(Outcome::NoResponse, a);
      break;
    case kFirstReplyTimer:
      a.Kill(kFirstReplyTimer);
      if (phase_ != Phase::FirstReply) break;
      answerPending_ = false;
      if (lastReply_ == 0x4E) {
        for (std::uint16_t w : tx_) {
          const auto [lo, hi] = SplitWord(w);
          a.Send(lo);
          a.Send(hi);
        }
        phase_ = Phase::DataSent;
        // Nothing is asked until the read-back, whose pause follows the
        // words' time out.
        a.Kill(kResponseTimer);
        a.Set(kReadBackTimer, kBeforeReadBackMs + wire::BytesMs(kPageBytes, timing_.baudRate));
      } else if (lastReply_ == 0x5F) {
        Finish(Outcome::PageFull, a);
      }
      // Any other byte: wait on; the response time-out ends it.
      break;
    case kReadBackTimer:
      a.Kill(kReadBackTimer);
      if (phase_ != Phase::DataSent) break;
      a.Purge();
      a.SendAll(std::array<std::uint8_t, 4>{0x62, 0xE1, 0xF2, 0xBA});
      wordIndex_ = 0;
      replyBytes_ = 0;
      bytePhase_ = 0;
      rx_.fill(0);
      phase_ = Phase::ReadBack;
      a.Set(kResponseTimer, kResponseTimeoutMs + wire::BytesMs(kRequestBytes, timing_.baudRate));
      break;
    case kReplyEndTimer:
      a.Kill(kReplyEndTimer);
      if (phase_ == Phase::Overrun)
        Finish(Outcome::BrokenReply, a);
      else if ((phase_ == Phase::Receiving || phase_ == Phase::ReadBack) && wordIndex_ == kPageWordCount)
        PageReceived(a);
      break;
    default:
      break;
  }
  return a;
}

PageExchange::Actions PageExchange::OnBytes(const std::uint8_t* data, std::size_t count, int holdMs) {
  holdMs_ = holdMs;
  Actions a;
  for (std::size_t i = 0; i < count && phase_ != Phase::Over; ++i) TakeByte(data[i], a);
  return a;
}

// Bytes come by the hundred: restarts the actions already end with, in
// this order, stand as they are (setting them again would take each out
// and put it back, in the same order).
void PageExchange::Restart(Actions& a, std::initializer_list<std::pair<int, int>> timers) {
  const auto n = static_cast<std::ptrdiff_t>(timers.size());
  if (std::ssize(a.setTimers) >= n && std::equal(timers.begin(), timers.end(), a.setTimers.end() - n)) return;
  for (const auto& [id, ms] : timers) a.Set(id, ms);
}

void PageExchange::TakeByte(std::uint8_t b, Actions& a) {
  switch (phase_) {
    case Phase::Started:
      heard_ = true;
      return;
    case Phase::FirstReply:
      // The first byte shows the ECU is there: the no-response time gives
      // way to the line's time to fall quiet behind the answer, which no
      // later byte moves. The answer is judged once the line has been
      // quiet a while.
      lastReply_ = b;
      answerPending_ = true;
      if (replyBytes_++ == 0) a.Set(kResponseTimer, kResponseTimeoutMs);
      Restart(a, {{kFirstReplyTimer, kFirstReplyMs}});
      return;
    case Phase::Overrun:
      ++replyBytes_;
      Restart(a, {{kReplyEndTimer, QuietAfterWordsMs(timing_.baudRate, holdMs_)}});
      return;
    case Phase::Receiving:
    case Phase::ReadBack:
      ++replyBytes_;
      if (wordIndex_ == kPageWordCount) {
        // A byte within the quiet time: the reply is longer than the page.
        // The rest of it is counted until the line is quiet, for the
        // no-response time at most.
        phase_ = Phase::Overrun;
        a.Set(kResponseTimer, kResponseTimeoutMs);
        a.Set(kReplyEndTimer, QuietAfterWordsMs(timing_.baudRate, holdMs_));
        return;
      }
      if (bytePhase_ == 0) {
        lowByte_ = b;
        bytePhase_ = 1;
        Restart(a, {{kResponseTimer, kResponseTimeoutMs}});
        return;
      }
      bytePhase_ = 0;
      rx_[wordIndex_++] = static_cast<std::uint16_t>(b << 8 | lowByte_);
      if (wordIndex_ == kPageWordCount) {
        WordsComplete(a);
      } else {
        Restart(a, {{kResponseTimer, kResponseTimeoutMs}});
      }
      return;
    default:
      return;  // nothing expected: stray bytes are dropped
  }
}

// The words are whole once the line stays quiet: the no-response time
// gives way to the quiet time.
void PageExchange::WordsComplete(Actions& a) {
  a.Kill(kResponseTimer);
  a.Set(kReplyEndTimer, QuietAfterWordsMs(timing_.baudRate, holdMs_));
}

void PageExchange::PageReceived(Actions& a) {
  if (phase_ == Phase::Receiving) {
    if (image_) UnpackPage(*image_, pageId_, rx_);
    Finish(Outcome::Done, a);
    return;
  }
  if (rx_ != tx_) {
    Finish(Outcome::VerifyFailed, a);
    return;
  }
  a.SendAll(commit_);
  Finish(Outcome::Done, a);
}

}  // namespace mini
