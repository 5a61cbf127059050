#include "mini/core/PageExchange.h"

namespace mini {

const char* const PageExchange::kNoResponseText = "No response from hardware, Please retry again.";
const char* const PageExchange::kPageFullText = "You Send data fully in this page.";
const char* const PageExchange::kVerifyText = "Found error.\nPlease retry again!";

PageExchange::PageExchange(ParameterImage& image, int pageId, int startDelayMs)
    : image_(image), pageId_(pageId), direction_(Direction::Read), startDelayMs_(startDelayMs) {}

PageExchange::PageExchange(ParameterImage& image, int pageId, const PageCommitCode& commit, int startDelayMs)
    : PageExchange(image, pageId, PackPage(image, pageId), commit, startDelayMs) {}

PageExchange::PageExchange(ParameterImage& image, int pageId, const PageWords& words,
                           const PageCommitCode& commit, int startDelayMs)
    : image_(image), pageId_(pageId), direction_(Direction::Write), startDelayMs_(startDelayMs),
      commit_(commit), tx_(words) {}

void PageExchange::Arm(Actions& a, int id, int ms) {
  std::erase_if(a.setTimers, [id](const std::pair<int, int>& t) { return t.first == id; });
  a.setTimers.push_back({id, ms});
}

std::pair<std::uint8_t, std::uint8_t> PageExchange::SplitWord(std::uint16_t word) {
  return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

PageExchange::Actions PageExchange::Begin() {
  Actions a;
  if (phase_ != Phase::Idle) return a;
  phase_ = Phase::Started;
  a.setTimers.push_back({kStartTimer, startDelayMs_});
  return a;
}

void PageExchange::SendRequest(Actions& a) {
  a.send.push_back(direction_ == Direction::Read ? 0x72 : 0x52);
  if (pageId_ >= 0 && pageId_ <= 33) a.send.push_back(static_cast<std::uint8_t>(0xA0 + pageId_));
  a.send.push_back(0x00);
  a.send.push_back(0xBA);
  wordIndex_ = 0;
  bytePhase_ = 0;
  if (direction_ == Direction::Read) {
    rx_.fill(0);
    phase_ = Phase::Receiving;
  } else {
    lastReply_ = -1;
    phase_ = Phase::FirstReply;
  }
  Arm(a, kResponseTimer, kResponseTimeoutMs);
}

void PageExchange::Finish(Outcome outcome, Actions& a) {
  outcome_ = outcome;
  phase_ = Phase::Over;
  a.setTimers.clear();
  for (int id : {kStartTimer, kResponseTimer, kFirstReplyTimer, kReadBackTimer}) a.killTimers.push_back(id);
}

PageExchange::Actions PageExchange::OnTimer(int id) {
  Actions a;
  if (phase_ == Phase::Over || phase_ == Phase::Idle) return a;
  switch (id) {
    case kStartTimer:
      a.killTimers.push_back(kStartTimer);
      if (phase_ == Phase::Started) SendRequest(a);
      break;
    case kResponseTimer:
      Finish(Outcome::NoResponse, a);
      break;
    case kFirstReplyTimer:
      a.killTimers.push_back(kFirstReplyTimer);
      if (phase_ != Phase::FirstReply) break;
      if (lastReply_ == 0x4E) {
        for (std::uint16_t w : tx_) {
          const auto [lo, hi] = SplitWord(w);
          a.send.push_back(lo);
          a.send.push_back(hi);
        }
        phase_ = Phase::DataSent;
        a.setTimers.push_back({kReadBackTimer, kBeforeReadBackMs});
      } else if (lastReply_ == 0x5F) {
        Finish(Outcome::PageFull, a);
      }
      // Any other byte: wait on; the response time-out ends it.
      break;
    case kReadBackTimer:
      a.killTimers.push_back(kReadBackTimer);
      if (phase_ != Phase::DataSent) break;
      a.send.insert(a.send.end(), {0x62, 0xE1, 0xF2, 0xBA});
      wordIndex_ = 0;
      bytePhase_ = 0;
      rx_.fill(0);
      phase_ = Phase::ReadBack;
      a.setTimers.push_back({kResponseTimer, kResponseTimeoutMs});
      break;
    default:
      break;
  }
  return a;
}

PageExchange::Actions PageExchange::OnBytes(const std::uint8_t* data, std::size_t count) {
  Actions a;
  for (std::size_t i = 0; i < count && phase_ != Phase::Over; ++i) TakeByte(data[i], a);
  return a;
}

void PageExchange::TakeByte(std::uint8_t b, Actions& a) {
  switch (phase_) {
    case Phase::FirstReply:
      // Every byte shows the ECU is there: the no-response time starts
      // again, and the answer is judged once it has been quiet a while.
      lastReply_ = b;
      Arm(a, kResponseTimer, kResponseTimeoutMs);
      Arm(a, kFirstReplyTimer, kFirstReplyMs);
      return;
    case Phase::Receiving:
    case Phase::ReadBack:
      if (bytePhase_ == 0) {
        lowByte_ = b;
        bytePhase_ = 1;
        Arm(a, kResponseTimer, kResponseTimeoutMs);
        return;
      }
      bytePhase_ = 0;
      rx_[wordIndex_++] = static_cast<std::uint16_t>(b << 8 | lowByte_);
      if (wordIndex_ == kPageWordCount) {
        PageReceived(a);
      } else {
        Arm(a, kResponseTimer, kResponseTimeoutMs);
      }
      return;
    default:
      return;  // nothing expected: stray bytes are dropped
  }
}

void PageExchange::PageReceived(Actions& a) {
  if (phase_ == Phase::Receiving) {
    UnpackPage(image_, pageId_, rx_);
    Finish(Outcome::Done, a);
    return;
  }
  if (rx_ != tx_) {
    Finish(Outcome::VerifyFailed, a);
    return;
  }
  a.send.insert(a.send.end(), commit_.begin(), commit_.end());
  Finish(Outcome::Done, a);
}

QString PageExchange::FailureText() const {
  switch (outcome_) {
    case Outcome::NoResponse: return QString::fromLatin1(kNoResponseText);
    case Outcome::PageFull: return QString::fromLatin1(kPageFullText);
    case Outcome::VerifyFailed: return QString::fromLatin1(kVerifyText);
    default: return {};
  }
}

}  // namespace mini
