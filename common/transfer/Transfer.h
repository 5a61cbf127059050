#pragma once
// What the ECU exchanges of the transfer dialogs have in common. A
// transfer is a state machine that is fed: the dialog forwards its timer
// ticks (OnTimer) and the bytes its serial port received (OnBytes), and
// the machine asks the dialog, through TransferHost, to send bytes and
// start or kill timers. The dialog reads the outcome, the texts and the
// progress back after every call it forwards.
//
// A machine gets the port only through this base (OpenPort, ScanOpen),
// and the base starts it on a quiet line: when a dialog takes the port
// over from the live link, the answer to the link's last request may still
// be on the line or held in the adapter, and dropping what the port holds
// is not enough, for the rest of it comes after. So once the port is open
// the base watches the line until no byte has come for the quiet time the
// machine gives (common/link/QuietLine.h), drops what the port holds, and
// only then calls the machine's LineQuiet, where its first request goes
// out. Until then the machine sees neither the bytes nor its own timers'
// ticks, and it holds no way to open the port or to send around the wait.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "common/link/QuietLine.h"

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

// What a machine does with the dialog's port once the base has opened it:
// send, drop what came, and run its timers. Opening and closing stay with
// the base, and nothing is sent unless the port is open and its line has
// been quiet (`writable`, which the base keeps).
class TransferLine {
 public:
  TransferLine(TransferHost& host, const bool& writable) : host_(host), writable_(writable) {}
  void Send(const std::uint8_t* bytes, std::size_t count) {
    if (writable_) host_.Send(bytes, count);
  }
  void Purge() { host_.Purge(); }
  void SetTimer(int id, int milliseconds) { host_.SetTimer(id, milliseconds); }
  void KillTimer(int id) { host_.KillTimer(id); }
  int PortCount() const { return host_.PortCount(); }

 private:
  TransferHost& host_;
  const bool& writable_;
};

enum class TransferOutcome { Running, Succeeded, Failed, Cancelled };

class Transfer {
 public:
  // `quietTimer`: the timer id of the wait for a quiet line, one the
  // machine does not run while the wait lasts.
  Transfer(TransferHost& host, int quietTimer)
      : port_(host, writable_), host_(host), quiet_(quietTimer), quietTimer_(quietTimer) {}
  virtual ~Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // The dialog has opened: the machine starts its timers.
  virtual void Begin() = 0;
  // A timer tick and the bytes of a receive event: while the line is
  // waited on they are the base's; otherwise the machine's.
  void OnTimer(int id);
  void OnBytes(const std::uint8_t* data, std::size_t count);
  void OnByte(std::uint8_t b) { OnBytes(&b, 1); }
  // The user closed the dialog: timers stop, the port closes, nothing is
  // changed.
  void Cancel();
  // The open port's device went away (the control has closed the port):
  // the next OpenPort or ScanOpen opens it again and waits again.
  void OnPortRemoved();

  TransferOutcome Outcome() const { return outcome_; }
  bool Finished() const { return outcome_ != TransferOutcome::Running; }
  bool Succeeded() const { return outcome_ == TransferOutcome::Succeeded; }
  // The message to show after a failure; empty otherwise.
  const QString& FailureText() const { return failureText_; }
  // The port is open and the line is still waited on.
  bool WaitingForQuietLine() const { return quiet_.Waiting(); }
  bool PortOpen() const { return portOpen_; }

 protected:
  // Opens port `portNumber` at `baudRate`; true when it opened. Then the
  // line is waited on until `quietMs` pass without a byte, and LineQuiet
  // follows.
  bool OpenPort(int portNumber, int baudRate, int quietMs);
  // One step of the port scan (common/link/PortScan.h) on the port
  // numbers the host can have a device on, from port `index` + 1; a port
  // that opens is waited on as OpenPort's is. True when it opened.
  bool ScanOpen(int& index, bool fixed, int baudRate, int quietMs);
  // The port closes, the machine goes on (the next OpenPort waits again).
  void ClosePort();

  // The line has been quiet since the port opened and what the port held
  // is dropped: the first request may go out.
  virtual void LineQuiet() = 0;
  // The machine's own timer ticks and received bytes.
  virtual void Tick(int id) = 0;
  virtual void Take(const std::uint8_t* data, std::size_t count) = 0;

  // Ends the transfer: every timer killed, the port closed.
  void Finish(TransferOutcome outcome, const QString& failureText = {});
  // The timer ids Finish and Cancel kill (the quiet wait's too).
  virtual void KillAllTimers() = 0;

  // The machine's way to the port.
  TransferLine port_;

 private:
  void Opened(int quietMs);

  TransferHost& host_;
  // The port is open and its line was quiet: the machine may send.
  bool writable_ = false;
  common::link::QuietLine quiet_;
  int quietTimer_;
  bool portOpen_ = false;
  TransferOutcome outcome_ = TransferOutcome::Running;
  QString failureText_;
};

}  // namespace common::transfer
