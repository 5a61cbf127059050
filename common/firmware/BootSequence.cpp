/*
 * Runs a firmware update from events alone: a timer tick, a quiet line or a received reply moves
 * phase_ on and arms the timer that brings the next step. Requests and records leave through Send
 * and SendRecord; Take cuts the received bytes into 64-byte replies and Judge decides by the phase
 * what a reply means. Begin has to come first, then StartUpdate once the phase is Found;
 * Preparing, Erasing and Programming follow without further calls.
 */
#include "common/firmware/BootSequence.h"

#include <algorithm>
#include <utility>

#include "common/link/PortScan.h"
#include "common/transfer/FailureTexts.h"
#include "platform/NumberText.h"

namespace common::firmware {

// The protocol and the records are kept by reference and must outlive the sequence. status_ copies
// its text from texts_, not from the moved parameter, so texts_ must stay declared before status_.
BootSequence::BootSequence(common::transfer::TransferHost& host, const BootProtocol& protocol,
                           const FirmwareRecords& records, BootSettings settings, BootTexts texts)
    : Transfer(host, {settings.baudRate, settings.linkExchange}),
      protocol_(protocol),
      records_(records),
      settings_(settings),
      texts_(std::move(texts)),
      status_(texts_.ready),
      identity_(BootProtocol::kReplySize, 0) {
  rx_.reserve(BootProtocol::kReplySize);
}

void BootSequence::Begin() {
  if (begun_ || Finished()) return;
  begun_ = true;
  line_.SetTimer(kPollTimer, settings_.scanMs);
}

// phase_ itself only takes the phases of a running update; the three ends come from the base's
// outcome. Code that tests phase_ directly therefore needs Finished() as well where an end
// matters.
BootPhase BootSequence::Phase() const {
  switch (Outcome()) {
    case common::transfer::TransferOutcome::Running: return phase_;
    case common::transfer::TransferOutcome::Succeeded: return BootPhase::Succeeded;
    case common::transfer::TransferOutcome::Failed: return BootPhase::Failed;
    case common::transfer::TransferOutcome::Cancelled: break;
  }
  return BootPhase::Cancelled;
}

void BootSequence::KillAllTimers() {
  for (int id : {kPollTimer, kEraseTimer, kAnswerTimer}) line_.KillTimer(id);
  awaitingAck_ = false;
}

void BootSequence::Tick(int id) {
  switch (id) {
    // One timer has three uses: the next port to try while none is open, the repeated identify
    // request, and the pause before a record.
    case kPollTimer:
      if (!PortOpen()) {
        ScanOpen(scanIndex_, false);
        return;
      }
      Poll();
      break;
    case kEraseTimer:
      if (phase_ != BootPhase::Preparing) return;
      line_.KillTimer(kEraseTimer);
      status_ = texts_.erase;
      phase_ = BootPhase::Erasing;
      eraseStarted_ = false;
      acknowledged_ = 0;
      // Part of a reply received before the erase request must not become the head of the answer
      // to it.
      rx_.clear();
      Send(protocol_.EraseRequest());
      line_.SetTimer(kAnswerTimer, settings_.eraseAnswerMs);
      break;
    case kAnswerTimer:
      // The bootloader fell silent, or spoke past the reply, in the
      // middle of the update.
      Finish(common::transfer::TransferOutcome::Failed,
             common::transfer::ReplyTimeoutText(common::transfer::Sender::Bootloader, otherBytes_, Asked()));
      break;
    default:
      break;
  }
}

// Two waits end here, told apart by the phase: a port just opened gets its first identify request
// at once, and a confirmed update gets its prepare request.
void BootSequence::LineQuiet() {
  if (phase_ != BootPhase::Preparing) {
    Poll();
    return;
  }
  Send(protocol_.PrepareRequest());
  line_.SetTimer(kEraseTimer, settings_.eraseDelayMs);
}

void BootSequence::Poll() {
  if (phase_ == BootPhase::Search) {
    Send(protocol_.IdentifyRequest());
    line_.SetTimer(kPollTimer, settings_.identifyMs);
  } else if (phase_ == BootPhase::Programming) {
    SendRecord();
  }
}

// acknowledged_ doubles as the index of the record on its way: with records 0 to 4 acknowledged it
// is 5, and record 5 is the one awaited.
QString BootSequence::Asked() const {
  return phase_ == BootPhase::Programming ? platform::QFormat("acknowledgement of firmware record %d", acknowledged_)
                                          : QStringLiteral("erase reply");
}

void BootSequence::Send(const BootProtocol::Bytes& bytes) {
  if (bytes.empty()) return;
  line_.Send(bytes.data(), bytes.size());
  otherBytes_ = 0;
}

void BootSequence::SendRecord() {
  // Stopping the timer makes one tick send one record; the next tick is armed only by an
  // acknowledgement.
  line_.KillTimer(kPollTimer);
  if (awaitingAck_ || acknowledged_ >= settings_.recordCount) return;
  const Record& record = records_.At(acknowledged_);
  rx_.clear();
  awaitingAck_ = true;
  line_.Send(record.data(), record.size());
  otherBytes_ = 0;
  line_.SetTimer(kAnswerTimer, settings_.recordAnswerMs);
}

bool BootSequence::StartUpdate() {
  if (Finished() || phase_ != BootPhase::Found || !PortOpen()) return false;
  // A count of 0 could never succeed, since only an acknowledgement ends the update that way. The
  // upper bound and FirstMissing cover the rows SendRecord later reads by index.
  if (settings_.recordCount <= 0 || settings_.recordCount > FirmwareRecords::kRows ||
      records_.FirstMissing(settings_.recordCount) >= 0)
    return false;
  line_.KillTimer(kPollTimer);
  // Set before the wait for a quiet line, because LineQuiet picks the request to send by this
  // phase.
  phase_ = BootPhase::Preparing;
  rx_.clear();
  // The line may have started to jabber since the bootloader was found:
  // nothing is erased unless it is quiet first (LineQuiet).
  AwaitQuietLine();
  return true;
}

void BootSequence::Take(const std::uint8_t* data, std::size_t count) {
  const std::uint8_t start = protocol_.ReplyStart();
  for (std::size_t i = 0; i < count && !Finished(); ++i) {
    ++otherBytes_;
    if (rx_.empty() && data[i] != start) continue;
    rx_.push_back(data[i]);
    // A block that is no reply loses at least its first byte. With the next start byte at index
    // 10, 54 bytes stay and 10 more complete the next try; with none, rx_ is empty again.
    while (rx_.size() == static_cast<size_t>(BootProtocol::kReplySize) && !Finished()) {
      if (Judge(rx_.data())) {
        rx_.clear();
        break;
      }
      // Not a reply: the framing slipped (a stray byte); it is taken up
      // again at the next start byte inside what came.
      rx_.erase(rx_.begin(), std::find(rx_.begin() + 1, rx_.end(), start));
    }
  }
}

// The result tells only whether the bytes have the form of a reply. One that does not fit the
// phase still gives true, so Take drops it whole instead of searching inside it.
bool BootSequence::Judge(const std::uint8_t* reply) {
  if (!protocol_.IsReply(reply)) return false;
  switch (phase_) {
    case BootPhase::Search:
      if (protocol_.IsIdentity(reply)) {
        line_.KillTimer(kPollTimer);
        found_ = true;
        phase_ = BootPhase::Found;
        status_ = texts_.found;
        identity_.assign(reply, reply + BootProtocol::kReplySize);
      }
      break;
    case BootPhase::Erasing:
      if (protocol_.IsEraseStarted(reply)) {
        // The erase's time runs from its start, whatever the bootloader
        // says of it again.
        if (std::exchange(eraseStarted_, true)) break;
        line_.KillTimer(kPollTimer);
        line_.KillTimer(kEraseTimer);
        // The wait starts afresh here, so with the default 15000 ms the whole erase may take up to
        // about 30 s.
        line_.SetTimer(kAnswerTimer, settings_.eraseAnswerMs);
        otherBytes_ = 0;
        status_ = texts_.eraseStart;
      } else if (protocol_.IsRecordAck(reply)) {
        // Erase done is accepted even when no erase-started reply came before it.
        line_.KillTimer(kPollTimer);
        line_.KillTimer(kEraseTimer);
        line_.KillTimer(kAnswerTimer);
        status_ = texts_.eraseSuccess;
        phase_ = BootPhase::Programming;
        acknowledged_ = 0;
        awaitingAck_ = false;
        line_.SetTimer(kPollTimer, settings_.firstRecordMs);
      }
      break;
    case BootPhase::Programming:
      // A repeated acknowledgement in the pause between two records is dropped here, or it would
      // count for a record not yet sent.
      if (!awaitingAck_) break;
      if (protocol_.IsRecordAck(reply)) {
        Acknowledge();
      } else if (const int code = protocol_.RefusalCode(reply); code >= 0) {
        Finish(common::transfer::TransferOutcome::Failed,
               common::transfer::RefusedRecordText(acknowledged_, code));
      }
      break;
    default:
      // Found: a second identity is not taken; Preparing: nothing is
      // expected before the erase request.
      break;
  }
  return true;
}

void BootSequence::Acknowledge() {
  awaitingAck_ = false;
  line_.KillTimer(kAnswerTimer);
  // Taken before the increment: with 200 records, acknowledging record 49 gives position 49, then
  // 50 acknowledged and 25 per cent, rounded down.
  progress_ = acknowledged_;
  ++acknowledged_;
  status_ = platform::QFormat(texts_.progress, acknowledged_,
                              acknowledged_ * 100 / settings_.recordCount);
  if (acknowledged_ < settings_.recordCount)
    line_.SetTimer(kPollTimer, settings_.nextRecordMs);
  else
    Finish(common::transfer::TransferOutcome::Succeeded);
}

}  // namespace common::firmware
