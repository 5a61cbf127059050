#pragma once
// The firmware update as a fed state machine: the dialog forwards its
// timer ticks and received bytes, the machine opens the port, sends the
// requests and records through the dialog's TransferHost and keeps the
// state, the status line and the progress that the dialog shows.
//
// Search: one port number tried per tick until a port opens (the links'
// port scan over the numbers the host can have a device on), then, once
// the line is quiet (the live link's last frame may still be on its way:
// common/transfer/Transfer.h), the identify request until the bootloader
// answers (Found).
// After the user's confirmation (StartUpdate): once the line is quiet again
// (a line that stays busy ends the update, Failed, before anything is
// erased), the prepare request, the erase request a fixed time later, and after the erase-done reply one
// record per acknowledgement. A bootloader that falls silent once the
// update runs ends it (Failed) after a time-out, one that refuses a
// record ends it at once (Failed, with the record and the bootloader's
// code in the failure text); the last acknowledgement ends it
// (Succeeded). Every end stops the timers and closes the port.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/firmware/BootProtocol.h"
#include "common/firmware/FirmwareRecords.h"
#include "common/link/Wire.h"
#include "common/transfer/Transfer.h"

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
  int recordAnswerMs = common::transfer::kNoResponseMs;  // longest wait for a record's acknowledgement
  // The live link's exchange, whose answer may still be on the line when
  // the search opens a port: the line is quiet once it can no longer be.
  common::link::wire::Exchange linkExchange{64, 64};
};

// The status lines the sequence shows; `progress` takes the records
// acknowledged and their percentage ("%d", "%d"). Its failures say what
// came in the shared texts (common/transfer/FailureTexts.h).
struct BootTexts {
  QString ready, found, erase, eraseStart, eraseSuccess;
  const char* progress = "%d %d";
};

enum class BootPhase { Search, Found, Preparing, Erasing, Programming, Succeeded, Failed, Cancelled };

class BootSequence : public common::transfer::Transfer {
 public:
  static constexpr int kPollTimer = 0;
  static constexpr int kEraseTimer = 1;
  static constexpr int kAnswerTimer = 2;

  BootSequence(common::transfer::TransferHost& host, const BootProtocol& protocol,
               const FirmwareRecords& records,
               BootSettings settings, BootTexts texts);

  // The dialog has opened: the port search starts.
  void Begin() override;
  // The user confirmed the update. False, with nothing sent, unless the
  // bootloader was found, no update ran yet and the current file supplied
  // every record the update sends; else the line is waited on until it is
  // quiet, and the prepare request follows.
  bool StartUpdate();

  BootPhase Phase() const;
  bool DeviceFound() const { return found_; }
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
  void LineQuiet() override;
  void Tick(int id) override;
  void Take(const std::uint8_t* data, std::size_t count) override;
  void KillAllTimers() override;
  void Poll();
  void Send(const BootProtocol::Bytes& bytes);
  void SendRecord();
  // A complete reply; false when the 64 bytes are no reply at all.
  bool Judge(const std::uint8_t* reply);
  void Acknowledge();
  // The reply the answer wait is for, as its failure text names it.
  QString Asked() const;

  const BootProtocol& protocol_;
  const FirmwareRecords& records_;
  BootSettings settings_;
  BootTexts texts_;
  BootPhase phase_ = BootPhase::Search;
  bool begun_ = false;
  bool found_ = false;
  bool awaitingAck_ = false;
  // The bootloader said the erase began (its time-out runs from then).
  bool eraseStarted_ = false;
  int scanIndex_ = 0;
  int acknowledged_ = 0;
  int progress_ = 0;
  QString status_;
  std::vector<std::uint8_t> identity_;
  std::vector<std::uint8_t> rx_;
  // Bytes come since the latest request or accepted reply.
  int otherBytes_ = 0;
};

}  // namespace common::firmware
