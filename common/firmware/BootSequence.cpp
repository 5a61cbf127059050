#include "common/firmware/BootSequence.h"

#include <algorithm>

#include "common/link/PortScan.h"
#include "platform/NumberText.h"

namespace common::firmware {

BootSequence::BootSequence(common::transfer::TransferHost& host, const BootProtocol& protocol,
                           const FirmwareRecords& records, BootSettings settings, BootTexts texts)
    : host_(host),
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
  host_.SetTimer(kPollTimer, settings_.scanMs);
}

void BootSequence::OnTimer(int id) {
  if (Finished()) return;
  switch (id) {
    case kPollTimer:
      Tick();
      break;
    case kEraseTimer:
      if (phase_ != BootPhase::Preparing) return;
      host_.KillTimer(kEraseTimer);
      status_ = texts_.erase;
      phase_ = BootPhase::Erasing;
      acknowledged_ = 0;
      rx_.clear();
      Send(protocol_.EraseRequest());
      host_.SetTimer(kAnswerTimer, settings_.eraseAnswerMs);
      break;
    case kAnswerTimer:
      // The bootloader fell silent in the middle of the update.
      Finish(BootPhase::Failed);
      break;
    default:
      break;
  }
}

void BootSequence::Tick() {
  if (!portOpen_) {
    portOpen_ = common::link::ScanOpen(scanIndex_, false, host_.PortCount(),
                                       [this](int n) { return host_.OpenPort(n, settings_.baudRate); });
    if (!portOpen_) return;
  }
  if (phase_ == BootPhase::Search) {
    Send(protocol_.IdentifyRequest());
    host_.SetTimer(kPollTimer, settings_.identifyMs);
  } else if (phase_ == BootPhase::Programming) {
    SendRecord();
  }
}

void BootSequence::Send(const BootProtocol::Bytes& bytes) {
  if (portOpen_ && !bytes.empty()) host_.Send(bytes.data(), bytes.size());
}

void BootSequence::SendRecord() {
  host_.KillTimer(kPollTimer);
  if (awaitingAck_ || acknowledged_ >= settings_.recordCount) return;
  const Record& record = records_.At(acknowledged_);
  rx_.clear();
  awaitingAck_ = true;
  host_.Send(record.data(), record.size());
  host_.SetTimer(kAnswerTimer, settings_.recordAnswerMs);
}

bool BootSequence::StartUpdate() {
  if (phase_ != BootPhase::Found || !portOpen_) return false;
  if (settings_.recordCount <= 0 || settings_.recordCount > FirmwareRecords::kRows ||
      records_.FirstMissing(settings_.recordCount) >= 0)
    return false;
  host_.KillTimer(kPollTimer);
  phase_ = BootPhase::Preparing;
  Send(protocol_.PrepareRequest());
  rx_.clear();
  host_.SetTimer(kEraseTimer, settings_.eraseDelayMs);
  return true;
}

void BootSequence::OnBytes(const std::uint8_t* data, std::size_t count) {
  const std::uint8_t start = protocol_.ReplyStart();
  for (std::size_t i = 0; i < count && !Finished(); ++i) {
    if (rx_.empty() && data[i] != start) continue;
    rx_.push_back(data[i]);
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

bool BootSequence::Judge(const std::uint8_t* reply) {
  if (!protocol_.IsReply(reply)) return false;
  switch (phase_) {
    case BootPhase::Search:
      if (protocol_.IsIdentity(reply)) {
        host_.KillTimer(kPollTimer);
        found_ = true;
        phase_ = BootPhase::Found;
        status_ = texts_.found;
        identity_.assign(reply, reply + BootProtocol::kReplySize);
      }
      break;
    case BootPhase::Erasing:
      if (protocol_.IsEraseStarted(reply)) {
        host_.KillTimer(kPollTimer);
        host_.KillTimer(kEraseTimer);
        host_.SetTimer(kAnswerTimer, settings_.eraseAnswerMs);
        status_ = texts_.eraseStart;
      } else if (protocol_.IsRecordAck(reply)) {
        host_.KillTimer(kPollTimer);
        host_.KillTimer(kEraseTimer);
        host_.KillTimer(kAnswerTimer);
        status_ = texts_.eraseSuccess;
        phase_ = BootPhase::Programming;
        acknowledged_ = 0;
        awaitingAck_ = false;
        host_.SetTimer(kPollTimer, settings_.firstRecordMs);
      }
      break;
    case BootPhase::Programming:
      if (awaitingAck_ && protocol_.IsRecordAck(reply)) Acknowledge();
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
  host_.KillTimer(kAnswerTimer);
  progress_ = acknowledged_;
  ++acknowledged_;
  status_ = platform::QFormat(texts_.progress, acknowledged_,
                              acknowledged_ * 100 / settings_.recordCount);
  if (acknowledged_ < settings_.recordCount)
    host_.SetTimer(kPollTimer, settings_.nextRecordMs);
  else
    Finish(BootPhase::Succeeded);
}

void BootSequence::Cancel() {
  if (!Finished()) Finish(BootPhase::Cancelled);
}

void BootSequence::Finish(BootPhase end) {
  for (int id : {kPollTimer, kEraseTimer, kAnswerTimer}) host_.KillTimer(id);
  host_.ClosePort();
  portOpen_ = false;
  awaitingAck_ = false;
  phase_ = end;
}

}  // namespace common::firmware
