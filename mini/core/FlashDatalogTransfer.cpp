/*
 * Erases and configures the ECU's flash datalog, or reads it into the PC's store, as a machine
 * driven by ticks and bytes. The start tick opens the port and SendFirstRequest asks for the erase
 * or the header. Take feeds bytes to wait_ and passes complete replies to ParseFlashPacket, which
 * acts by mode_. In a read, the header sets the record count, then each record's arrival starts a
 * short pause whose tick requests the next one. All endings with a box go through End.
 */
#include "mini/core/FlashDatalogTransfer.h"

#include "common/link/Wire.h"
#include "common/transfer/FailureTexts.h"
#include "platform/NumberText.h"

namespace mini {

namespace dm = common::transfer::datalogmemory;

FlashDatalogTransfer::FlashDatalogTransfer(TransferHost& host, DatalogStore& store, Job job, int recordMaxIndex,
                                           int sampleTimeIndex, int portNumber, int baudRate)
    : EcuTransfer(host, baudRate),
      store_(store),
      job_(job),
      mode_(job == Job::EraseConfig ? Mode::EraseConfig : Mode::Header),
      recordMaxIndex_(recordMaxIndex),
      sampleTimeIndex_(sampleTimeIndex),
      portNumber_(portNumber) {
  caption_ = job == Job::EraseConfig ? QStringLiteral("Erase flash memory......Prepare")
                                     : QStringLiteral("Read flash memory......Prepare");
}

std::array<std::uint8_t, 4> FlashDatalogTransfer::ConfigRequest(int recordMaxIndex, int sampleTimeIndex) {
  // One byte carries both settings, the record maximum in the high four bits: indexes 2 and 7 give
  // 0x27. Higher bits are masked off, so an index of 16 would be sent as 0.
  return {0xC2, static_cast<std::uint8_t>((recordMaxIndex & 0x0F) << 4 | (sampleTimeIndex & 0x0F)), 0xAA, 0xBB};
}

void FlashDatalogTransfer::Begin() { line_.SetTimer(kStartTimer, kStartMs); }

void FlashDatalogTransfer::Send(std::initializer_list<std::uint8_t> bytes, dm::ReplyWait::Awaited awaited) {
  const std::vector<std::uint8_t> v(bytes);
  // The expected reply is set before the bytes go out, so an answer cannot meet the previous
  // expectation. sectorsRead_ counts the records already held.
  wait_.Await(awaited, sectorsRead_);
  line_.Send(v.data(), v.size());
  // The response time is lengthened by the time the request itself needs on the line, so a slow
  // baud rate does not shorten the ECU's share.
  line_.SetTimer(kResponseTimer,
                 kResponseTimeoutMs + common::link::wire::BytesMs(static_cast<int>(v.size()), BaudRate()));
}

void FlashDatalogTransfer::SendFirstRequest() {
  if (job_ == Job::EraseConfig) {
    const auto r = ConfigRequest(recordMaxIndex_, sampleTimeIndex_);
    Send({r[0], r[1], r[2], r[3]}, dm::ReplyWait::Awaited::Erase);
  } else {
    Send({0xD2, 0x77, 0xAA, 0xBB}, dm::ReplyWait::Awaited::Header);
  }
}

namespace {
TransferBox CommunicationErrorBox(const QString& text) {
  return {text, QStringLiteral("TORQUILL v2015 < Communication error >"), platform::BoxIcon::Warning};
}
}  // namespace

void FlashDatalogTransfer::Tick(int id) {
  switch (id) {
    case kStartTimer:
      line_.KillTimer(kStartTimer);
      if (!OpenPort(portNumber_))
        End(TransferOutcome::Failed, CommunicationErrorBox(common::transfer::NoResponseText()));
      return;
    case kResponseTimer:
      End(TransferOutcome::Failed, CommunicationErrorBox(wait_.TimeoutText()));
      return;
    case kNextRecordTimer:
      line_.KillTimer(kNextRecordTimer);
      // Records are requested only after a header has been accepted and has set sectorCount_.
      if (mode_ != Mode::Records) return;
      if (sectorsRead_ < sectorCount_) {
        Send({0xE2, 0x88, 0xAA, 0xBB}, dm::ReplyWait::Awaited::Record);
        return;
      }
      // The store is filled only now, with all records in, so a read that fails midway leaves it
      // unchanged. The sample index stays in range because sectorCount_ was limited to kSamples.
      for (int n = 0; n < static_cast<int>(records_.size()); ++n)
        for (int c = 0; c < DatalogStore::kChannels; ++c) store_.Sample(c, n) = records_[static_cast<size_t>(n)][static_cast<size_t>(c)];
      End(TransferOutcome::Succeeded, {QStringLiteral("Read flash memory......Success"),
                                       QStringLiteral("Read flash memory"), platform::BoxIcon::Information});
      return;
    default:
      return;
  }
}

void FlashDatalogTransfer::Take(const std::uint8_t* data, std::size_t count) {
  // Bytes are fed singly because one block may hold the end of a reply and more behind it. The
  // Finished test drops the rest once a reply has ended the transfer.
  for (std::size_t i = 0; i < count && !Finished(); ++i)
    if (wait_.Feed(data[i])) ParseFlashPacket(wait_.Reply());
}

void FlashDatalogTransfer::ParseFlashPacket(const Packet& w) {
  const dm::ReplyKind kind = dm::KindOf(w);
  switch (mode_) {
    case Mode::EraseConfig:
      if (kind == dm::ReplyKind::EraseStarted) {
        caption_ = QStringLiteral("Erase flash memory......Start");
        progressPosition_ = 230;
        wait_.Await(dm::ReplyWait::Awaited::Erase);  // and then "erase done"
        // The same timer now carries the longer job of waiting for the erase itself, so its expiry
        // still ends in the timeout case of Tick.
        line_.SetTimer(kResponseTimer, kEraseTimeoutMs);
      } else if (kind == dm::ReplyKind::EraseDone) {
        caption_ = QStringLiteral("Erase flash memory......Success");
        progressPosition_ = kEraseSteps;
        End(TransferOutcome::Succeeded, {QStringLiteral("Erase flash memory......Success"),
                                         QStringLiteral("Erase flash memory"), platform::BoxIcon::Information});
      }
      return;
    case Mode::Header: {
      if (kind != dm::ReplyKind::Header) return;
      const dm::Header header = dm::DecodeHeader(w);
      sectorCount_ = header.recordTotal;
      // Settings outside their lists are not taken.
      recordMaxIndex_ = header.recordMaxIndex < kRecordMaxCount ? header.recordMaxIndex : -1;
      sampleTimeIndex_ = header.sampleTimeIndex < kSampleTimeCount ? header.sampleTimeIndex : -1;
      if (sectorCount_ < kFewestRecords) {
        End(TransferOutcome::Failed, {QStringLiteral("Read flash memory......No data"),
                                      QStringLiteral("Erase flash memory"), platform::BoxIcon::Warning});
        return;
      }
      // The store holds no more than its samples per channel.
      if (sectorCount_ > DatalogStore::kSamples) sectorCount_ = DatalogStore::kSamples;
      progressPosition_ = 0;
      progressMaximum_ = sectorCount_;
      mode_ = Mode::Records;
      sectorsRead_ = 0;
      records_.clear();
      records_.reserve(static_cast<size_t>(sectorCount_));
      // The ECU owes nothing during the pause before the next request, so the response time must
      // not run on; Send starts it again.
      line_.KillTimer(kResponseTimer);
      line_.SetTimer(kNextRecordTimer, kHeaderNextMs);
      return;
    }
    case Mode::Records: {
      // Another kind of reply is ignored and leaves the response timer running, so it does not
      // extend the wait for the record.
      if (kind != dm::ReplyKind::Record) return;
      std::array<std::int32_t, DatalogStore::kChannels> values{};
      for (int c = 0; c < DatalogStore::kChannels; ++c) values[static_cast<size_t>(c)] = w[static_cast<size_t>(2 + c)];
      records_.push_back(values);
      ++sectorsRead_;
      // The caption uses the index the ECU sent, while the bar counts records received. Index 50
      // of 200 shows 25 %.
      caption_ = platform::QFormat("Read flash memory sector = %d [ %d %% ]", static_cast<int>(w[1]),
                                   static_cast<int>(w[1]) * 100 / sectorCount_);
      progressPosition_ = sectorsRead_;
      line_.KillTimer(kResponseTimer);
      line_.SetTimer(kNextRecordTimer, kRecordNextMs);
      return;
    }
  }
}

// The box is stored before Finish, so it is already there when the transfer is reported as ended.
// The failure text is read from box_ because box has been moved from.
void FlashDatalogTransfer::End(TransferOutcome outcome, TransferBox box) {
  box_ = std::move(box);
  Finish(outcome, outcome == TransferOutcome::Failed ? box_->text : QString());
}

void FlashDatalogTransfer::KillAllTimers() {
  for (int id : {kStartTimer, kResponseTimer, kNextRecordTimer}) line_.KillTimer(id);
}

}  // namespace mini
