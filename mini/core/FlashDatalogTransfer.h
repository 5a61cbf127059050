#pragma once
// The ECU's flash datalog: erased and configured (record maximum and
// sample time), or read record by record into the PC datalog. Requests are
// four bytes; the ECU answers with the datalog-memory replies
// (common/transfer/DatalogMemoryReply.h), 18 words, low byte first:
//   C2 (max << 4 | time) AA BB -> "erase started", then "erase done";
//   D2 77 AA BB -> the header (records + 1, settings);
//   E2 88 AA BB -> the next record (its index, 15 channel values),
// one request per record, 1 ms after the last record came.
// Counts and indexes from the ECU are checked before they index anything
// (settings outside their lists are reported as -1);
// the records reach the PC datalog only when the whole read succeeded.
// The reply asked for is looked for in the bytes as they come
// (common/transfer/DatalogMemoryReply.h): stray bytes ahead of it (a live
// frame still under way) and replies not asked for (a record with another
// index) are passed over. 2000 ms without the reply asked for (counted
// from the moment the request has left the PC) ends the transfer with a
// box that says what came: nothing, or how many bytes that were not the
// reply. The first request goes out on a quiet line only
// (common/transfer/Transfer.h).
#include <array>
#include <cstdint>
#include <vector>

#include "common/transfer/DatalogMemoryReply.h"
#include "mini/core/EcuTransfer.h"
#include "mini/core/LiveValues.h"

namespace mini {

class FlashDatalogTransfer : public EcuTransfer {
 public:
  static constexpr int kStartTimer = 0;
  static constexpr int kResponseTimer = 1;
  static constexpr int kNextRecordTimer = 4;
  static constexpr int kStartMs = 50;
  static constexpr int kResponseTimeoutMs = 2000;
  // Erasing the flash takes the ECU a while: the wait from "erase started"
  // to "erase done".
  static constexpr int kEraseTimeoutMs = 60000;
  static constexpr int kHeaderNextMs = 50;
  static constexpr int kRecordNextMs = 1;
  static constexpr int kPacketWords = common::transfer::datalogmemory::kReplyWords;
  static constexpr int kEraseSteps = 463;
  static constexpr int kFewestRecords = 10;
  static constexpr int kRecordMaxCount = common::transfer::datalogmemory::kRecordMaxCount;
  static constexpr int kSampleTimeCount = common::transfer::datalogmemory::kSampleTimeCount;

  enum class Job { EraseConfig, Read };
  // One packet's words as the ECU sends them.
  using Packet = common::transfer::datalogmemory::ReplyWords;

  FlashDatalogTransfer(TransferHost& host, DatalogStore& store, Job job, int recordMaxIndex,
                       int sampleTimeIndex, int portNumber, int baudRate);

  static std::array<std::uint8_t, 4> ConfigRequest(int recordMaxIndex, int sampleTimeIndex);

  void Begin() override;

  QString Caption() const override { return caption_; }
  int ProgressPosition() const override { return progressPosition_; }
  int ProgressMaximum() const override { return progressMaximum_; }
  std::optional<TransferBox> EndBox() const override { return box_; }

  int SectorCount() const { return sectorCount_; }
  int SectorsRead() const { return sectorsRead_; }
  // The settings of a read's header; -1 when the header's index lies
  // outside its list.
  int RecordMaxIndex() const { return recordMaxIndex_; }
  int SampleTimeIndex() const { return sampleTimeIndex_; }

 private:
  enum class Mode { EraseConfig, Header, Records };
  void KillAllTimers() override;
  void LineQuiet() override { SendFirstRequest(); }
  void Tick(int id) override;
  void Take(const std::uint8_t* data, std::size_t count) override;
  // The request `bytes`, which asks for `awaited`.
  void Send(std::initializer_list<std::uint8_t> bytes, common::transfer::datalogmemory::ReplyWait::Awaited awaited);
  void SendFirstRequest();
  // The reply asked for has come.
  void ParseFlashPacket(const Packet& words);
  void End(TransferOutcome outcome, TransferBox box);

  DatalogStore& store_;
  Job job_;
  Mode mode_;
  int recordMaxIndex_, sampleTimeIndex_;
  int portNumber_;
  int sectorCount_ = 0, sectorsRead_ = 0;
  common::transfer::datalogmemory::ReplyWait wait_;
  std::vector<std::array<std::int32_t, DatalogStore::kChannels>> records_;
  QString caption_;
  int progressPosition_ = 0, progressMaximum_ = kEraseSteps;
  std::optional<TransferBox> box_;
};

}  // namespace mini
