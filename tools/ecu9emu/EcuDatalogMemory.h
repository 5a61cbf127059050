#pragma once
// The ECU's own datalog memory, for the ECU stand-in: the records it
// logged and its settings (record maximum and sample time), answering the
// PC's erase, header and next-record requests. Bytes in, bytes out, no
// I/O. Failure modes make it misbehave on purpose.
#include <QByteArray>
#include <functional>

#include "v9/core/DatalogMemory.h"

namespace ecu9emu {

class Ecu9Peer;

enum class DatalogFault {
  None,
  SilentAfterHeader,   // the header is answered, no record request is
  SilentMidRecords,    // no record from the fault record on
  WrongRecordIndex,    // the fault record carries the index after its own
  GarbageBeforeReply,  // three stray bytes before every answer
  NoHeader,            // the header request goes unanswered
  RepeatRecord,        // the fault record carries the index after its own and
                       // is sent again and again, unasked (see Unasked)
};

// The bytes of a reply as the ECU sends them, each word low byte first.
QByteArray DatalogReplyBytes(const v9::datalogmemory::ReplyWords& words);

class EcuDatalogMemory {
 public:
  // The memory holds `count` records of a ride (0..65534).
  void Fill(int count);
  void SetSettings(int recordMaxIndex, int sampleTimeIndex);
  // `record`: the record index the fault begins at.
  void SetFault(DatalogFault fault, int record = 5);

  // The answer to one four-byte request; empty when there is none.
  QByteArray Answer(const QByteArray& request);
  // What the memory sends without being asked, each time it is asked: the
  // repeated record of RepeatRecord once it was requested, until
  // StopRepeat; else nothing.
  QByteArray Unasked() const { return repeat_; }
  // The PC sent something (called before its bytes are answered).
  void StopRepeat() { repeat_.clear(); }

  int RecordCount() const { return count_; }
  int RecordMaxIndex() const { return recordMaxIndex_; }
  int SampleTimeIndex() const { return sampleTimeIndex_; }
  int Erases() const { return erases_; }

  // Record `index` of the ride the memory is filled with.
  static v9::datalogmemory::ReplyWords RecordWords(int index);

  // Called after every erase.
  std::function<void()> onErase;

 private:
  QByteArray Reply(const v9::datalogmemory::ReplyWords& words) const;
  QByteArray Erase(std::uint8_t config);
  QByteArray Header();
  QByteArray NextRecord();

  int count_ = 0;
  int recordMaxIndex_ = 0;
  int sampleTimeIndex_ = 0;
  int cursor_ = 0;
  int erases_ = 0;
  DatalogFault fault_ = DatalogFault::None;
  int faultRecord_ = 5;
  QByteArray repeat_;
};

// Plugs the memory's requests into the peer (the memory must outlive it).
void AttachDatalogMemory(Ecu9Peer& peer, EcuDatalogMemory& memory);

}  // namespace ecu9emu
