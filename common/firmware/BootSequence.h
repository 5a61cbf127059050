#pragma once
// The firmware update as a fed state machine: the dialog forwards its
// timer ticks and received bytes, the machine opens the port, sends the
// requests and records through the dialog's TransferHost and keeps the
// state, the status line and the progress that the dialog shows.
//
// Search: one port number tried per tick until a port opens (the links'
// port scan over the numbers the host can have a device on), then the
// identify request until the bootloader answers (Found). After the user's
// confirmation (StartUpdate): the prepare request, the erase request a
// fixed time later, and after the erase-done reply one record per
// acknowledgement. A bootloader that falls silent once the update runs
// ends it (Failed) after a time-out; the last acknowledgement ends it
// (Succeeded). Every end stops the timers and closes the port.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/firmware/BootProtocol.h"
#include "common/transfer/Transfer.h"
#include "common/firmware/FirmwareRecords.h"

namespace common::firmware {

struct BootSettings {
  int recordCount = 0;         // records 0..recordCount-1 go out
  int baudRate = 19200;
  int scanMs = 100;            // period of the port search
  int identifyMs = 100;        // period of the identify request on an open port
  int eraseDelayMs = 3000;     // from the prepare request to the erase request
  int firstRecordMs = 50;      // from the erase-done reply to record 0
  int nextRecordMs = 5;        // from an acknowledgement to the next record
  int eraseAnswerMs = 15000;   // longest wait for erase started and erase done
  int recordAnswerMs = 2000;   // longest wait for a record's acknowledgement
};

// The status lines the sequence shows; `progress` takes the records
// acknowledged and their percentage ("%d", "%d").
struct BootTexts {
  QString ready, found, erase, eraseStart, eraseSuccess;
  const char* progress = "%d %d";
};

enum class BootPhase { Search, Found, Preparing, Erasing, Programming, Succeeded, Failed, Cancelled };

class BootSequence {
 public:
  static constexpr int kPollTimer = 0;
  static constexpr int kEraseTimer = 1;
  static constexpr int kAnswerTimer = 2;

  BootSequence(common::transfer::TransferHost& host, const BootProtocol& protocol,
               const FirmwareRecords& records,
               BootSettings settings, BootTexts texts);

  // The dialog has opened: the port search starts.
  void Begin();
  void OnTimer(int id);
  void OnBytes(const std::uint8_t* data, std::size_t count);
  void OnByte(std::uint8_t b) { OnBytes(&b, 1); }
  // The user confirmed the update. False, with nothing sent, unless the
  // bootloader was found, no update ran yet and the current file supplied
  // every record the update sends.
  bool StartUpdate();
  // The dialog closes: timers stop, the port closes.
  void Cancel();

  BootPhase Phase() const { return phase_; }
  bool Finished() const {
    return phase_ == BootPhase::Succeeded || phase_ == BootPhase::Failed ||
           phase_ == BootPhase::Cancelled;
  }
  bool DeviceFound() const { return found_; }
  bool PortOpen() const { return portOpen_; }
  // The port open now, or the one tried next.
  int PortNumber() const { return scanIndex_ + 1; }
  // The accepted identify reply (zeros before).
  const std::vector<std::uint8_t>& Identity() const { return identity_; }
  // Records acknowledged so far, and the progress bar's position (the
  // index of the last acknowledged record).
  int Acknowledged() const { return acknowledged_; }
  int ProgressPosition() const { return progress_; }
  const QString& StatusText() const { return status_; }
  const BootSettings& Settings() const { return settings_; }

 private:
  void Tick();
  void Send(const BootProtocol::Bytes& bytes);
  void SendRecord();
  // A complete reply; false when the 64 bytes are no reply at all.
  bool Judge(const std::uint8_t* reply);
  void Acknowledge();
  void Finish(BootPhase end);

  common::transfer::TransferHost& host_;
  const BootProtocol& protocol_;
  const FirmwareRecords& records_;
  BootSettings settings_;
  BootTexts texts_;
  BootPhase phase_ = BootPhase::Search;
  bool begun_ = false;
  bool portOpen_ = false;
  bool found_ = false;
  bool awaitingAck_ = false;
  int scanIndex_ = 0;
  int acknowledged_ = 0;
  int progress_ = 0;
  QString status_;
  std::vector<std::uint8_t> identity_;
  std::vector<std::uint8_t> rx_;
};

}  // namespace common::firmware
