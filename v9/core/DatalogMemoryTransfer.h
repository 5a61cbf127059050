#pragma once
// Erasing and configuring the ECU's own datalog memory, or reading the
// records it logged into the PC datalog.
//
//   erase: erase request -> erase started (progress 230 of 463) -> erase
//          done (463) -> "Erase flash memory......Success"
//   read:  header request -> header; fewer than 10 records end with
//          "Read flash memory......No data"; otherwise one next-record
//          request 50 ms after the header and 1 ms after each record
//          accepted, until every record the header announced is in.
//
// Timers: 0 opens the port (50 ms after Begin; the first request goes out
// once the line is quiet, for the live link's last frame may still be on
// its way: common/transfer/Transfer.h), 1 is the no-response time-out
// (2000 ms from the moment the latest request has left the PC, or from the
// latest awaited reply taken), 4 paces the record requests. The receiver
// looks for the reply it waits for in the bytes as they come
// (common/transfer/DatalogMemoryReply.h): stray bytes and replies it does
// not wait for (a record whose index is not the next one) are passed over
// and do not hold the time-out off, so a peer that keeps sending wrong
// replies ends the transfer at the time-out as a silent one does; its box
// then tells how many bytes came instead of the reply.
//
// The records are collected apart and replace the PC datalog only when the
// read is complete; a failure, a memory without data or a cancel leave the
// PC datalog exactly as it was.
#include <QString>
#include <memory>
#include <vector>

#include "common/datalog/DatalogOptions.h"
#include "v9/core/DatalogMemory.h"
#include "v9/core/FrameModel.h"
#include "v9/core/Transfer.h"

namespace v9 {

enum class MemoryOperation { EraseConfig = 0, Read = 1 };

// What the datalogger setup takes back from a memory operation: the
// records that replaced the PC datalog's (0 unless a read was complete)
// and the ECU's settings from its header.
using DatalogMemoryResult = common::datalog::MemoryRead;

class DatalogMemoryTransfer : public Transfer {
 public:
  static constexpr int kStartTimer = 0;
  static constexpr int kResponseTimer = 1;
  static constexpr int kRecordTimer = 4;
  static constexpr int kStartDelayMs = 50;
  static constexpr int kResponseTimeoutMs = 2000;
  static constexpr int kFirstRecordDelayMs = 50;
  static constexpr int kNextRecordDelayMs = 1;
  static constexpr int kMinimumRecords = 10;
  static constexpr int kEraseProgressEnd = 463;
  static constexpr int kEraseProgressStarted = 230;

  // A box the dialog shows when the transfer has ended, in list order.
  struct Box {
    QString text;
    QString title;
    bool information = false;  // else the exclamation icon
  };

  static std::unique_ptr<DatalogMemoryTransfer> EraseConfig(TransferHost& host, DatalogStore& store,
                                                            int portNumber, int baudRate,
                                                            int recordMaxIndex,
                                                            int sampleTimeIndex);
  // At most `capacity` records are read; more are cut with a warning.
  static std::unique_ptr<DatalogMemoryTransfer> Read(TransferHost& host, DatalogStore& store,
                                                     int portNumber, int baudRate,
                                                     int capacity = DatalogStore::kSamples);

  void Begin() override;

  const QString& Caption() const { return caption_; }
  int ProgressMaximum() const { return progressMaximum_; }
  int ProgressPosition() const { return progressPosition_; }
  // Records accepted so far.
  int RecordsReceived() const { return recordsReceived_; }
  DatalogMemoryResult Result() const;
  const std::vector<Box>& Boxes() const { return boxes_; }

 private:
  enum class Step { Waiting, Requested, Records };

  DatalogMemoryTransfer(TransferHost& host, DatalogStore& store, MemoryOperation operation,
                        int portNumber, int baudRate, int recordMaxIndex, int sampleTimeIndex,
                        int capacity);
  void KillAllTimers() override;
  void LineQuiet() override;
  void Tick(int id) override;
  void Take(const std::uint8_t* data, std::size_t count) override;
  // `request`, which asks for `awaited`.
  void Send(const datalogmemory::Request& request, datalogmemory::ReplyWait::Awaited awaited);
  void SendFirstRequest();
  void HandleReply(const datalogmemory::ReplyWords& words);
  void HandleHeader(const datalogmemory::ReplyWords& words);
  void HandleRecord(const datalogmemory::ReplyWords& words);
  void RequestNextRecord();
  void Fail(const QString& text, const QString& title);
  void StoreRecords();

  DatalogStore& store_;
  MemoryOperation operation_;
  int portNumber_;
  int recordMaxIndex_;
  int sampleTimeIndex_;
  int capacity_;

  Step step_ = Step::Waiting;
  datalogmemory::ReplyWait wait_;
  bool headerSeen_ = false;
  int recordTotal_ = -1;
  int recordsToRead_ = 0;
  int recordsReceived_ = 0;
  int recordsStored_ = 0;
  std::vector<datalogmemory::RecordChannels> records_;
  QString caption_;
  int progressMaximum_ = kEraseProgressEnd;
  int progressPosition_ = 0;
  std::vector<Box> boxes_;
};

}  // namespace v9
