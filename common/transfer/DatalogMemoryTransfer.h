#pragma once
// Erasing and configuring the ECU's own datalog memory, or reading the
// records it logged into the PC datalog: the exchange both ECUs speak, as
// one machine. Each program configures it (DatalogMemoryConfig): the
// bytes of its three requests, the line it takes over, its box titles,
// how long an erase may take, how many records its datalog keeps and how
// they reach it.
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
// latest awaited reply taken; from "erase started" on, the program's erase
// time), 4 paces the record requests. The receiver looks for the reply it
// waits for in the bytes as they come (DatalogMemoryReply.h): stray bytes
// and replies it does not wait for (a record whose index is not the next
// one) are passed over and do not hold the time-out off, so a peer that
// keeps sending wrong replies ends the transfer at the time-out as a
// silent one does; its box then tells how many bytes came instead of the
// reply.
//
// The records are collected apart and reach the PC datalog only when the
// read is complete; a failure, a memory without data or a cancel leave the
// PC datalog exactly as it was. Counts and settings from the ECU are
// checked before they index anything (settings outside their lists are
// reported as -1).
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/datalog/DatalogOptions.h"
#include "common/transfer/DatalogMemoryReply.h"
#include "common/transfer/Transfer.h"

namespace common::transfer {

enum class MemoryOperation { EraseConfig = 0, Read = 1 };

// What differs between the programs' datalog memory exchanges.
struct DatalogMemoryConfig {
  using Request = std::array<std::uint8_t, 4>;

  // The line the transfer takes over from the live link.
  Handover handover;
  // The erase request with the record-maximum and sample-time indexes as
  // the caller gave them, the header request and the next-record request.
  std::function<Request(int recordMaxIndex, int sampleTimeIndex)> eraseRequest;
  Request headerRequest{};
  Request nextRecordRequest{};
  // The title of the box of a failed exchange, and of "no data".
  QString failureTitle;
  QString noDataTitle;
  // How long "erase done" may take after "erase started".
  int eraseDoneTimeoutMs = kNoResponseMs;
  // How long a port that did not open is waited on before the failure
  // box (0: at once).
  int closedPortWaitMs = 0;
  // The records the PC datalog keeps: more are not read, and with
  // `warnWhenCut` a box before the success box says so.
  int capacity = 0;
  bool warnWhenCut = false;
  // Puts the records of a complete read (record k at k) into the PC
  // datalog.
  std::function<void(const std::vector<datalogmemory::ReplyWords>& records)> storeRecords;
};

class DatalogMemoryTransfer : public Transfer {
 public:
  static constexpr int kStartTimer = 0;
  static constexpr int kResponseTimer = 1;
  static constexpr int kRecordTimer = 4;
  static constexpr int kStartDelayMs = 50;
  static constexpr int kResponseTimeoutMs = kNoResponseMs;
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

  // `operation` on port `portNumber`; an erase sends `settings`.
  DatalogMemoryTransfer(TransferHost& host, DatalogMemoryConfig config, MemoryOperation operation,
                        common::datalog::MemorySettings settings, int portNumber);

  void Begin() override;

  const QString& Caption() const { return caption_; }
  int ProgressMaximum() const { return progressMaximum_; }
  int ProgressPosition() const { return progressPosition_; }
  // The records the header announced, as many as the PC datalog keeps
  // (0 before the header).
  int RecordsToRead() const { return recordsToRead_; }
  // Records accepted so far.
  int RecordsReceived() const { return recordsReceived_; }
  // The erase's settings, or those of the read's header (-1 for an index
  // outside its list).
  int RecordMaxIndex() const { return recordMaxIndex_; }
  int SampleTimeIndex() const { return sampleTimeIndex_; }
  // The records that reached the PC datalog and the ECU's settings from
  // its header (0 and 0 without one).
  common::datalog::MemoryRead Result() const;
  const std::vector<Box>& Boxes() const { return boxes_; }

 private:
  enum class Step { Waiting, Requested, Records };

  void KillAllTimers() override;
  void LineQuiet() override;
  // A line that never went quiet fails as a failed exchange does, with its
  // box in Boxes() under the failure title.
  void LineNotQuiet(const QString& text) override;
  void Tick(int id) override;
  void Take(const std::uint8_t* data, std::size_t count) override;
  // `request`, which asks for `awaited`.
  void Send(const DatalogMemoryConfig::Request& request, datalogmemory::ReplyWait::Awaited awaited);
  void HandleReply(const datalogmemory::ReplyWords& words);
  void HandleHeader(const datalogmemory::ReplyWords& words);
  void HandleRecord(const datalogmemory::ReplyWords& words);
  void RequestNextRecord();
  void Fail(const QString& text, const QString& title);

  DatalogMemoryConfig config_;
  MemoryOperation operation_;
  int portNumber_;
  int recordMaxIndex_;
  int sampleTimeIndex_;

  Step step_ = Step::Waiting;
  datalogmemory::ReplyWait wait_;
  bool headerSeen_ = false;
  int recordTotal_ = 0;
  int recordsToRead_ = 0;
  int recordsReceived_ = 0;
  int recordsStored_ = 0;
  std::vector<datalogmemory::ReplyWords> records_;
  QString caption_;
  int progressMaximum_ = kEraseProgressEnd;
  int progressPosition_ = 0;
  std::vector<Box> boxes_;
};

}  // namespace common::transfer
