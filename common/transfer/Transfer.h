#pragma once
// What the ECU exchanges of the transfer dialogs have in common. A
// transfer is a state machine that is fed: the dialog forwards its timer
// ticks (OnTimer) and the bytes its serial port received (OnBytes), and
// the machine asks the dialog, through TransferHost, to open or close the
// port, send bytes and start or kill timers. The dialog reads the outcome,
// the texts and the progress back after every call it forwards.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace common::transfer {

// The dialog's side: its serial port and its timers.
class TransferHost {
 public:
  virtual ~TransferHost() = default;
  // Opens the port with "<baudRate>,N,8,1"; true when it is open.
  virtual bool OpenPort(int portNumber, int baudRate) = 0;
  // Closes the port if it is open.
  virtual void ClosePort() = 0;
  virtual void Send(const std::uint8_t* bytes, std::size_t count) = 0;
  // Drops every byte the port has received and the machine has not been
  // given yet, those the driver holds included: what comes next answers
  // what the machine sends next.
  virtual void Purge() = 0;
  // Starts (or restarts) a repeating timer of the dialog.
  virtual void SetTimer(int id, int milliseconds) = 0;
  virtual void KillTimer(int id) = 0;
  // How many port numbers can have a device behind them: a port scan
  // wraps past it.
  virtual int PortCount() const { return 256; }
};

enum class TransferOutcome { Running, Succeeded, Failed, Cancelled };

class Transfer {
 public:
  explicit Transfer(TransferHost& host) : host_(host) {}
  virtual ~Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // The dialog has opened: the machine starts its timers.
  virtual void Begin() = 0;
  virtual void OnTimer(int id) = 0;
  virtual void OnBytes(const std::uint8_t* data, std::size_t count) = 0;
  void OnByte(std::uint8_t b) { OnBytes(&b, 1); }
  // The user closed the dialog: timers stop, the port closes, nothing is
  // changed.
  void Cancel();

  TransferOutcome Outcome() const { return outcome_; }
  bool Finished() const { return outcome_ != TransferOutcome::Running; }
  bool Succeeded() const { return outcome_ == TransferOutcome::Succeeded; }
  // The message to show after a failure; empty otherwise.
  const QString& FailureText() const { return failureText_; }

 protected:
  // Ends the transfer: every timer killed, the port closed.
  void Finish(TransferOutcome outcome, const QString& failureText = {});
  // The timer ids Finish and Cancel kill.
  virtual void KillAllTimers() = 0;

  TransferHost& host_;

 private:
  TransferOutcome outcome_ = TransferOutcome::Running;
  QString failureText_;
};

}  // namespace common::transfer
