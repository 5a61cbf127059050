#pragma once
// The ECU's flash datalog for the stand-in: the erase/config request
// (answered with "erase started" and "erase done"), the read's start
// (answered with the header) and one record per next-record request.
// Packets are 18 words, low byte first. Record values follow from the
// record index and channel (RecordValue), so a test can check them.
#include <QByteArray>
#include <cstdint>

#include "tools/ecu8emu/Ecu8Peer.h"

namespace ecu8emu {

class FlashLog {
 public:
  static constexpr int kPacketWords = 18;
  static constexpr int kChannels = 15;

  FlashLog(Ecu8Peer& peer, int records);

  // The record requests after the first `n` go unanswered (negative: all
  // are answered).
  void SetSilentAfter(int n) { silentAfter_ = n; }
  // The request for record `n` is answered with the record after it
  // (negative: every record comes as asked).
  void SetWrongRecord(int n) { wrongRecord_ = n; }
  // The header comes behind a live frame, as from an ECU that still
  // answered a live poll.
  void SetLiveFrameFirst(bool on) { liveFrameFirst_ = on; }
  // The request for record `n` (negative: none) is answered with a record
  // of the wrong index, and more such records follow unasked, one behind
  // the other as fast as a line at `baud` carries them (Unasked), until
  // EndStream.
  void SetEndlessWrongRecords(int n, int baud) {
    endlessFrom_ = n;
    streamBaud_ = baud;
  }
  // The records of the stream due by `nowMs` (milliseconds on a steady
  // clock), two ahead, and not yet sent: none before the stream began.
  QByteArray Unasked(double nowMs);
  // The PC asked for something else: the stream stops.
  void EndStream() { streaming_ = false; }
  int Records() const { return records_; }
  int RecordMaxIndex() const { return recordMaxIndex_; }
  int SampleTimeIndex() const { return sampleTimeIndex_; }
  void SetSettings(int recordMaxIndex, int sampleTimeIndex) {
    recordMaxIndex_ = recordMaxIndex;
    sampleTimeIndex_ = sampleTimeIndex;
  }
  int Erases() const { return erases_; }

  static int RecordValue(int record, int channel);

 private:
  Ecu8Peer& peer_;
  int records_;
  int recordMaxIndex_ = 1;
  int sampleTimeIndex_ = 1;
  int next_ = 0;
  int silentAfter_ = -1;
  int wrongRecord_ = -1;
  bool liveFrameFirst_ = false;
  int erases_ = 0;
  int endlessFrom_ = -1;
  int streamBaud_ = 19200;
  bool streaming_ = false;
  int streamIndex_ = 0;        // the index of the stream's next record
  double streamStartMs_ = -1;  // when Unasked first saw the stream
  long streamSent_ = 0;        // its records sent unasked
};

}  // namespace ecu8emu
