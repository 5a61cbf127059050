/*
 * Runs one erase or one read of the ECU's datalog memory as a state machine driven by timer ticks
 * and received bytes. The start tick opens the port, a quiet line sends the first request, and
 * each awaited reply picks the next step: an erase waits on for its second reply, a read goes from
 * the header into a loop of pause, request and record. Send opens the wait and starts its time-out
 * together, so requests go through it. Boxes are queued before Finish ends the transfer.
 */
#include "common/transfer/DatalogMemoryTransfer.h"

#include <algorithm>
#include <utility>

#include "common/link/Wire.h"
#include "common/transfer/FailureTexts.h"
#include "platform/NumberText.h"

namespace common::transfer {

namespace dm = datalogmemory;

namespace {
const char* const kEraseTitle = "Erase flash memory";
const char* const kReadTitle = "Read flash memory";
const char* const kEraseSuccess = "Erase flash memory......Success";
const char* const kReadSuccess = "Read flash memory......Success";
const char* const kNoData = "Read flash memory......No data";
}  // namespace

// The base is initialised first, so it is given config.handover before config is moved from.
DatalogMemoryTransfer::DatalogMemoryTransfer(TransferHost& host, DatalogMemoryConfig config,
                                             MemoryOperation operation, common::datalog::MemorySettings settings,
                                             int portNumber)
    : Transfer(host, config.handover),
      config_(std::move(config)),
      operation_(operation),
      portNumber_(portNumber),
      recordMaxIndex_(settings.recordMaxIndex),
      sampleTimeIndex_(settings.sampleTimeIndex),
      caption_(operation == MemoryOperation::EraseConfig ? "Erase flash memory......Prepare"
                                                         : "Read flash memory......Prepare") {
  // A negative capacity would make recordsToRead_ negative, and the cast to size_t would then ask
  // reserve for a huge size.
  config_.capacity = std::max(config_.capacity, 0);
}

common::datalog::MemoryRead DatalogMemoryTransfer::Result() const {
  common::datalog::MemoryRead r;
  r.recordsRead = recordsStored_;
  // Without a header the two indexes are still the caller's own, so they are not reported as the
  // ECU's.
  if (headerSeen_) {
    r.recordMaxIndex = recordMaxIndex_;
    r.sampleTimeIndex = sampleTimeIndex_;
  }
  return r;
}

void DatalogMemoryTransfer::Begin() { line_.SetTimer(kStartTimer, kStartDelayMs); }

void DatalogMemoryTransfer::KillAllTimers() {
  line_.KillTimer(kStartTimer);
  line_.KillTimer(kResponseTimer);
  line_.KillTimer(kRecordTimer);
}

void DatalogMemoryTransfer::Send(const DatalogMemoryConfig::Request& request, dm::ReplyWait::Awaited awaited) {
  // Records count from 0, so the number received is also the index of the next one wanted. Await
  // clears the window and therefore comes before the request leaves.
  wait_.Await(awaited, recordsReceived_);
  line_.Send(request.data(), request.size());
  // The wait for the answer begins once the request has left.
  line_.SetTimer(kResponseTimer,
                 kResponseTimeoutMs + common::link::wire::BytesMs(static_cast<int>(request.size()), BaudRate()));
}

void DatalogMemoryTransfer::LineQuiet() {
  if (operation_ == MemoryOperation::EraseConfig)
    Send(config_.eraseRequest(recordMaxIndex_, sampleTimeIndex_), dm::ReplyWait::Awaited::Erase);
  else
    Send(config_.headerRequest, dm::ReplyWait::Awaited::Header);
}

void DatalogMemoryTransfer::LineNotQuiet(const QString& text) { Fail(text, config_.failureTitle); }

void DatalogMemoryTransfer::Fail(const QString& text, const QString& title) {
  boxes_.push_back({text, title, false});
  Finish(TransferOutcome::Failed, text);
}

void DatalogMemoryTransfer::Tick(int id) {
  switch (id) {
    case kStartTimer:
      line_.KillTimer(kStartTimer);
      if (step_ != Step::Waiting) return;
      // Set before the port opens, because Take drops bytes while the step is Waiting.
      step_ = Step::Requested;
      if (OpenPort(portNumber_)) return;
      // No request goes out on a port that did not open; the response timer's tick then ends the
      // transfer as an ordinary time-out.
      if (config_.closedPortWaitMs > 0)
        line_.SetTimer(kResponseTimer, config_.closedPortWaitMs);
      else
        Fail(NoResponseText(), config_.failureTitle);
      break;
    case kResponseTimer:
      Fail(wait_.TimeoutText(), config_.failureTitle);
      break;
    case kRecordTimer:
      line_.KillTimer(kRecordTimer);
      if (step_ == Step::Records) RequestNextRecord();
      break;
    default:
      break;
  }
}

void DatalogMemoryTransfer::Take(const std::uint8_t* data, std::size_t count) {
  if (step_ == Step::Waiting) return;
  // A reply may end the transfer in the middle of a block; the bytes after it are not looked at.
  for (std::size_t i = 0; i < count && !Finished(); ++i) {
    if (!wait_.Feed(data[i])) continue;
    // Only the awaited reply is progress: the wait begins again.
    line_.SetTimer(kResponseTimer, kResponseTimeoutMs);
    // Handled after the timer restart, since "erase started" replaces that time-out with its own.
    HandleReply(wait_.Reply());
  }
}

void DatalogMemoryTransfer::HandleReply(const dm::ReplyWords& words) {
  const dm::ReplyKind kind = dm::KindOf(words);
  if (operation_ == MemoryOperation::EraseConfig) {
    // Awaited::Erase accepts both replies, so an "erase done" without an "erase started" before it
    // also succeeds.
    if (kind == dm::ReplyKind::EraseStarted) {
      caption_ = "Erase flash memory......Start";
      progressPosition_ = kEraseProgressStarted;
      // The match closed the wait; without this the second reply would be passed over and the
      // erase would time out.
      wait_.Await(dm::ReplyWait::Awaited::Erase);  // and then "erase done"
      line_.SetTimer(kResponseTimer, config_.eraseDoneTimeoutMs);
    } else if (kind == dm::ReplyKind::EraseDone) {
      caption_ = kEraseSuccess;
      progressPosition_ = kEraseProgressEnd;
      boxes_.push_back({kEraseSuccess, kEraseTitle, true});
      Finish(TransferOutcome::Succeeded);
    }
    return;
  }
  if (kind == dm::ReplyKind::Header) HandleHeader(words);
  else if (kind == dm::ReplyKind::Record) HandleRecord(words);
}

void DatalogMemoryTransfer::HandleHeader(const dm::ReplyWords& words) {
  const dm::Header header = dm::DecodeHeader(words);
  headerSeen_ = true;
  // Settings outside the lists are not taken.
  recordMaxIndex_ = header.recordMaxIndex < dm::kRecordMaxCount ? header.recordMaxIndex : -1;
  sampleTimeIndex_ = header.sampleTimeIndex < dm::kSampleTimeCount ? header.sampleTimeIndex : -1;
  recordTotal_ = header.recordTotal;
  // With 500 records announced and a capacity of 300, 300 are read.
  recordsToRead_ = std::min(recordTotal_, config_.capacity);
  // Tests what the ECU holds, not what will be read, so a small capacity is not taken for missing
  // data. It also stops a total of -1 before reserve sees it.
  if (recordTotal_ < kMinimumRecords) {
    Fail(kNoData, config_.noDataTitle);
    return;
  }
  records_.clear();
  records_.reserve(static_cast<size_t>(recordsToRead_));
  progressMaximum_ = recordsToRead_;
  progressPosition_ = 0;
  recordsReceived_ = 0;
  step_ = Step::Records;
  line_.SetTimer(kRecordTimer, kFirstRecordDelayMs);
}

void DatalogMemoryTransfer::HandleRecord(const dm::ReplyWords& words) {
  records_.push_back(words);
  // The percentage uses the count before this record: of 200 records, index 50 shows 25 % and the
  // last, 199, shows 99 %. The divisor is above 0, as a record is awaited only while
  // recordsReceived_ is below recordsToRead_.
  caption_ = platform::QFormat("Read flash memory sector = %d [ %d %% ]", recordsReceived_,
                               recordsReceived_ * 100 / recordsToRead_);
  ++recordsReceived_;
  progressPosition_ = recordsReceived_;
  line_.SetTimer(kRecordTimer, kNextRecordDelayMs);
}

// Runs on each record tick. The request bytes are the same every time; the order is kept by
// matching the reply's index with recordsReceived_. The tick after the last record finds nothing
// left to ask for and stores the whole read.
void DatalogMemoryTransfer::RequestNextRecord() {
  if (recordsReceived_ < recordsToRead_) {
    Send(config_.nextRecordRequest, dm::ReplyWait::Awaited::Record);
    return;
  }
  config_.storeRecords(records_);
  // Set only here, so Result() reports 0 records for a read that failed or has not finished.
  recordsStored_ = recordsToRead_;
  records_.clear();
  records_.shrink_to_fit();
  if (config_.warnWhenCut && recordsToRead_ < recordTotal_)
    boxes_.push_back({platform::QFormat("The ECU holds %d records; the datalog keeps %d, so only "
                                        "the first %d were read.",
                                        recordTotal_, config_.capacity, recordsToRead_),
                      kReadTitle, false});
  boxes_.push_back({kReadSuccess, kReadTitle, true});
  Finish(TransferOutcome::Succeeded);
}

}  // namespace common::transfer
