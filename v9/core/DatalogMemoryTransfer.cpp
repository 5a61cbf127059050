/*
 * Runs one erase or one read of the ECU's datalog memory as a state machine driven by timers and
 * received bytes. Begin starts a delay, Tick opens the port, LineQuiet sends the first request,
 * and Take feeds incoming bytes to wait_ until the awaited reply is complete and HandleReply can
 * act on it. A read then alternates between RequestNextRecord and HandleRecord, paced by the
 * record timer, and collects into records_. StoreRecords copies these to the PC datalog once the
 * last one is in. Texts for the user gather in boxes_ before Finish is called.
 */
#include "v9/core/DatalogMemoryTransfer.h"

#include <algorithm>

#include "common/link/Wire.h"
#include "platform/NumberText.h"

namespace v9 {

namespace dm = datalogmemory;

namespace {
const char* const kEraseTitle = "Erase flash memory";
const char* const kReadTitle = "Read flash memory";
const char* const kEraseSuccess = "Erase flash memory......Success";
const char* const kReadSuccess = "Read flash memory......Success";
const char* const kNoData = "Read flash memory......No data";
}  // namespace

std::unique_ptr<DatalogMemoryTransfer> DatalogMemoryTransfer::EraseConfig(
    TransferHost& host, DatalogStore& store, int portNumber, int baudRate, int recordMaxIndex,
    int sampleTimeIndex) {
  return std::unique_ptr<DatalogMemoryTransfer>(
      new DatalogMemoryTransfer(host, store, MemoryOperation::EraseConfig, portNumber, baudRate,
                                recordMaxIndex, sampleTimeIndex, 0));
}

std::unique_ptr<DatalogMemoryTransfer> DatalogMemoryTransfer::Read(TransferHost& host,
                                                                   DatalogStore& store,
                                                                   int portNumber, int baudRate,
                                                                   int capacity) {
  // The settings are passed as 0 because a read sends none; the header reply overwrites them. The
  // clamp keeps StoreRecords inside the store, as it does not check its indexes.
  return std::unique_ptr<DatalogMemoryTransfer>(new DatalogMemoryTransfer(
      host, store, MemoryOperation::Read, portNumber, baudRate, 0, 0,
      std::clamp(capacity, 0, DatalogStore::kSamples)));
}

DatalogMemoryTransfer::DatalogMemoryTransfer(TransferHost& host, DatalogStore& store,
                                             MemoryOperation operation, int portNumber,
                                             int baudRate, int recordMaxIndex,
                                             int sampleTimeIndex, int capacity)
    : Transfer(host, LinkLine(baudRate)),
      store_(store),
      operation_(operation),
      portNumber_(portNumber),
      recordMaxIndex_(recordMaxIndex),
      sampleTimeIndex_(sampleTimeIndex),
      capacity_(capacity),
      caption_(operation == MemoryOperation::EraseConfig ? "Erase flash memory......Prepare"
                                                         : "Read flash memory......Prepare") {}

// The settings are handed back only once a header has come. An erase never sets headerSeen_, so
// the indexes it was asked to send are not reported as the ECU's own.
DatalogMemoryResult DatalogMemoryTransfer::Result() const {
  DatalogMemoryResult r;
  r.recordsRead = recordsStored_;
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

void DatalogMemoryTransfer::Send(const dm::Request& request, dm::ReplyWait::Awaited awaited) {
  // The wait is set up before the bytes leave, so the answer is matched against this request and
  // not the one before. recordsReceived_ is also the index of the next record, which lets the wait
  // pass over a record with another index.
  wait_.Await(awaited, recordsReceived_);
  line_.Send(request.data(), request.size());
  // The wait for the answer begins once the request has left.
  line_.SetTimer(kResponseTimer,
                 kResponseTimeoutMs + common::link::wire::BytesMs(static_cast<int>(request.size()), BaudRate()));
}

void DatalogMemoryTransfer::SendFirstRequest() {
  if (operation_ == MemoryOperation::EraseConfig)
    Send(dm::EraseRequest(recordMaxIndex_, sampleTimeIndex_), dm::ReplyWait::Awaited::Erase);
  else
    Send(dm::HeaderRequest(), dm::ReplyWait::Awaited::Header);
}

void DatalogMemoryTransfer::Fail(const QString& text, const QString& title) {
  // Queued before Finish, so the box is already in the list when the transfer ends.
  boxes_.push_back({text, title, false});
  Finish(TransferOutcome::Failed, text);
}

void DatalogMemoryTransfer::LineQuiet() { SendFirstRequest(); }

void DatalogMemoryTransfer::Tick(int id) {
  switch (id) {
    case kStartTimer:
      line_.KillTimer(kStartTimer);
      // Only the first start tick opens the port; a later one finds the step moved on and does
      // nothing.
      if (step_ != Step::Waiting) return;
      step_ = Step::Requested;
      // With no port open no request goes out, so the time-out is started here to end the
      // transfer; otherwise Send starts it.
      if (!OpenPort(portNumber_)) line_.SetTimer(kResponseTimer, kResponseTimeoutMs);
      break;
    case kResponseTimer:
      Fail(wait_.TimeoutText(), kCommunicationErrorTitle);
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
  // Bytes that come before the start tick belong to no request of this transfer.
  if (step_ == Step::Waiting) return;
  // Finished() is checked for each byte because a reply in the middle of the block can end the
  // transfer; the bytes after it are then left alone.
  for (std::size_t i = 0; i < count && !Finished(); ++i) {
    if (!wait_.Feed(data[i])) continue;
    // Only the awaited reply is progress: the wait begins again.
    line_.SetTimer(kResponseTimer, kResponseTimeoutMs);
    // Comes after the timer is restarted: in the other order, a reply that ends the transfer would
    // be followed by a new time-out.
    HandleReply(wait_.Reply());
  }
}

void DatalogMemoryTransfer::HandleReply(const dm::ReplyWords& words) {
  const dm::ReplyKind kind = dm::KindOf(words);
  if (operation_ == MemoryOperation::EraseConfig) {
    if (kind == dm::ReplyKind::EraseStarted) {
      caption_ = "Erase flash memory......Start";
      progressPosition_ = kEraseProgressStarted;
      wait_.Await(dm::ReplyWait::Awaited::Erase);  // and then "erase done"
    } else if (kind == dm::ReplyKind::EraseDone) {
      caption_ = kEraseSuccess;
      progressPosition_ = kEraseProgressEnd;
      boxes_.push_back({kEraseSuccess, kEraseTitle, true});
      Finish(TransferOutcome::Succeeded);
    }
    // Replies of an erase end here, so they never reach the header and record handling below.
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
  // An index outside the list becomes -1, which Result passes on, so whoever takes the result must
  // expect it.
  sampleTimeIndex_ = header.sampleTimeIndex < dm::kSampleTimeCount ? header.sampleTimeIndex : -1;
  recordTotal_ = header.recordTotal;
  if (recordTotal_ < kMinimumRecords) {
    Fail(kNoData, kReadTitle);
    return;
  }
  // A header of 500 records with a capacity of 300 gives 300 to read, and the difference brings up
  // the warning at the end. With a capacity of 0 no record is requested, and the first record tick
  // completes the read with an empty datalog.
  recordsToRead_ = std::min(recordTotal_, capacity_);
  // Sized in advance, because HandleRecord writes by index and does not append.
  records_.assign(static_cast<size_t>(recordsToRead_), dm::RecordChannels{});
  progressMaximum_ = recordsToRead_;
  progressPosition_ = 0;
  recordsReceived_ = 0;
  step_ = Step::Records;
  line_.SetTimer(kRecordTimer, kFirstRecordDelayMs);
}

void DatalogMemoryTransfer::HandleRecord(const dm::ReplyWords& words) {
  records_[static_cast<size_t>(recordsReceived_)] = dm::RecordToChannels(words);
  // Uses the count before this record: with 200 to read, the record at index 50 shows 25 % and the
  // last, at 199, shows 99 %, while the progress position does reach 200. The divisor is not 0
  // here, since a record is requested only while some are left to read.
  caption_ = platform::QFormat("Read flash memory sector = %d [ %d %% ]", recordsReceived_,
                               recordsReceived_ * 100 / recordsToRead_);
  ++recordsReceived_;
  progressPosition_ = recordsReceived_;
  line_.SetTimer(kRecordTimer, kNextRecordDelayMs);
}

// Also ends the read: the record timer is set after the last record too, and that tick finds
// nothing left to request and goes on to store the records.
void DatalogMemoryTransfer::RequestNextRecord() {
  if (recordsReceived_ < recordsToRead_) {
    Send(dm::NextRecordRequest(), dm::ReplyWait::Awaited::Record);
    return;
  }
  // Stored before Finish, so Result already gives the new count when success is reported.
  StoreRecords();
  if (recordsToRead_ < recordTotal_)
    boxes_.push_back({platform::QFormat("The ECU holds %d records; the datalog keeps %d, so only "
                                        "the first %d were read.",
                                        recordTotal_, capacity_, recordsToRead_),
                      kReadTitle, false});
  boxes_.push_back({kReadSuccess, kReadTitle, true});
  Finish(TransferOutcome::Succeeded);
}

void DatalogMemoryTransfer::StoreRecords() {
  // The whole sample area is zeroed first, so nothing of the earlier recording shows past the new
  // count.
  std::fill(store_.DatalogChannels.begin(), store_.DatalogChannels.end(), 0);
  for (int k = 0; k < recordsToRead_; ++k)
    for (int c = 0; c < dm::kRecordChannels; ++c)
      store_.Sample(c, k) = records_[static_cast<size_t>(k)][static_cast<size_t>(c)];
  store_.DatalogRecordCount = recordsToRead_;
  store_.DatalogWriteIndex = recordsToRead_;
  // Set nowhere else, which is why Result reports 0 records after a failed or cancelled read.
  recordsStored_ = recordsToRead_;
  records_.clear();
  // clear() keeps the allocation; this asks for the memory back while the finished transfer object
  // lives on.
  records_.shrink_to_fit();
}

}  // namespace v9
