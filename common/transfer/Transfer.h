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
// is not enough, for the rest of it comes after. The machine says which
// line it takes over (Handover: its baud rate and the link's exchange);
// once the port is open the base watches the line until no byte has come
// for as long as that exchange can take (common/link/QuietLine.h), drops
// what the port holds, and only then calls the machine's LineQuiet, where
// its first request goes out. Until then the machine sees neither the
// bytes nor its own timers' ticks. A send made while the line is waited
// on (or with the port closed) goes nowhere: the base refuses it, counts
// it (RefusedRequests) and, in a debug build, stops there.
//
// A line that never goes quiet (a stuck adapter, an ECU that sends without
// a pause) must not hold the transfer: the wait has the no-response time
// of every transfer (kNoResponseMs), counted from when it began and not
// restarted by the bytes. A line still busy then ends the transfer
// (Failed, LineStayedBusy) with a text that tells how many bytes came;
// nothing reaches the machine, which sent nothing yet, so what it holds
// stays as it was. A machine that ends otherwise overrides LineNotQuiet.
//
// Every wait, the base's and the machine's, is judged on what the line
// did while the program ran to hear it. A timer's tick first takes what
// the port holds (bytes that came while the program stood still, whose
// receive event may come after the tick): when they answer the wait, the
// tick is gone. And a program that stood still owes every running timer
// that time (common/transfer/TransferClock.h): a late tick waits it out
// before it counts.
//
// The wait runs on timers of the base's own (kQuietTimer, kQuietBoundTimer);
// the machine's timers take the ids below kMachineTimers.
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/link/QuietLine.h"
#include "common/link/Wire.h"
#include "common/transfer/FailureTexts.h"
#include "common/transfer/TransferClock.h"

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
  // The host's clock in milliseconds (any fixed start), or -1 where it
  // keeps none: then a program that stood still is not told from a silent
  // line.
  virtual long long NowMs() const { return -1; }
  // The longest the adapter of the open port holds received bytes back
  // (common/link/Wire.h, HoldMs).
  virtual int AdapterHoldMs() const { return common::link::wire::kLeastHoldMs; }
  // Appends what the port has received and no receive event has handed
  // over yet.
  virtual void TakeWaiting(std::vector<std::uint8_t>& bytes) { static_cast<void>(bytes); }
};

// What a machine does with the dialog's port once the base has opened it:
// send, drop what came, and run its timers. Opening and closing stay with
// the base. Nothing is sent unless the port is open and its line has been
// quiet (`writable`, which the base keeps), and no timer id but the
// machine's own is touched: what is refused counts in `refused`.
class TransferLine {
 public:
  // Timer ids 0 to kMachineTimers - 1 are the machine's.
  static constexpr int kMachineTimers = 16;

  TransferLine(TransferHost& host, TransferClock& clock, const bool& writable, int& refused)
      : host_(host), clock_(clock), writable_(writable), refused_(refused) {}
  void Send(const std::uint8_t* bytes, std::size_t count) {
    if (Refused(!writable_, "a send before the line was quiet")) return;
    host_.Send(bytes, count);
  }
  void Purge() { host_.Purge(); }
  void SetTimer(int id, int milliseconds) {
    if (!Refused(!MachineTimer(id), "a timer id that is not the machine's")) clock_.Set(id, milliseconds);
  }
  void KillTimer(int id) {
    if (!Refused(!MachineTimer(id), "a timer id that is not the machine's")) clock_.Kill(id);
  }
  int PortCount() const { return host_.PortCount(); }
  // The open port's adapter hold, which the machine's waits count.
  int AdapterHoldMs() const { return host_.AdapterHoldMs(); }

 private:
  static bool MachineTimer(int id) { return id >= 0 && id < kMachineTimers; }
  bool Refused(bool refused, const char* what) {
    if (!refused) return false;
    ++refused_;
    Q_ASSERT_X(false, "TransferLine", what);
    static_cast<void>(what);
    return true;
  }

  TransferHost& host_;
  TransferClock& clock_;
  const bool& writable_;
  int& refused_;
};

// The handover of the line from the live link to a transfer: the baud
// rate the transfer's port opens at, and the link's exchange, whose answer
// may still be on the line or held in the adapter when the port changes
// hands. The line is quiet once no byte has come for as long as that
// exchange can take.
struct Handover {
  int baudRate = 19200;
  common::link::wire::Exchange linkExchange;
};

enum class TransferOutcome { Running, Succeeded, Failed, Cancelled };

class Transfer {
 public:
  // Timer ids 0 to kMachineTimers - 1 are the machine's.
  static constexpr int kMachineTimers = TransferLine::kMachineTimers;
  // The timer of the wait for a quiet line, past the machine's.
  static constexpr int kQuietTimer = kMachineTimers;
  // The end of a wait the line never let end.
  static constexpr int kQuietBoundTimer = kMachineTimers + 1;
  static_assert(kQuietBoundTimer < TransferClock::kTimers);

  Transfer(TransferHost& host, const Handover& handover)
      : clock_(host), line_(host, clock_, writable_, refused_), host_(host), handover_(handover), quiet_(kQuietTimer) {}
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
  // The latest wait for a quiet line ran out with the line still busy
  // (the transfer ended then, unless its machine went on).
  bool LineStayedBusy() const { return lineStayedBusy_; }
  bool PortOpen() const { return portOpen_; }
  // What the machine asked of the port and the base refused: sends made
  // before the line was quiet or with the port closed, timer ids not the
  // machine's. A sound machine has none.
  int RefusedRequests() const { return refused_; }
  int BaudRate() const { return handover_.baudRate; }

 protected:
  // Opens port `portNumber` at the line's baud rate; true when it opened.
  // Then the line is waited on until it is quiet, and LineQuiet follows.
  bool OpenPort(int portNumber);
  // One step of the port scan (common/link/PortScan.h) on the port
  // numbers the host can have a device on, from port `index` + 1; a port
  // that opens is waited on as OpenPort's is. True when it opened.
  bool ScanOpen(int& index, bool fixed);
  // The port stays open but bytes came that may belong to the link's last
  // exchange: the line is waited on again, and LineQuiet follows.
  void AwaitQuietLine();
  // The port closes, the machine goes on (the next OpenPort waits again).
  void ClosePort();

  // The line has been quiet since the port opened and what the port held
  // is dropped: the first request may go out.
  virtual void LineQuiet() = 0;
  // The wait for a quiet line ran out with the line still busy: `text`
  // says what came. By default the transfer ends (Failed) with it; a
  // machine that must go on (a search the user restarts) closes the port
  // instead (ClosePort) and tells its owner.
  virtual void LineNotQuiet(const QString& text);

  // The machine's own timer ticks and received bytes.
  virtual void Tick(int id) = 0;
  virtual void Take(const std::uint8_t* data, std::size_t count) = 0;

  // Ends the transfer: every timer killed, the port closed.
  void Finish(TransferOutcome outcome, const QString& failureText = {});
  // Kills the machine's own timers, for Finish and Cancel (the base kills
  // the quiet wait's).
  virtual void KillAllTimers() = 0;

  // (Made before the line, which starts the machine's timers on it.)
 private:
  // Every timer of the transfer, the machine's and the wait's.
  TransferClock clock_;

 protected:
  // The machine's way to the line: sends, purges and its own timers.
  TransferLine line_;

 private:
  // Far more than any line carries in the wait: the count stops there.
  static constexpr int kMaxHeard = 1 << 30;

  // What came, the base's while the line is waited on, else the machine's.
  void Received(const std::uint8_t* data, std::size_t count);
  // What the port holds and no receive event brought yet, as received now.
  void TakeWaiting();
  void Opened();
  void WaitForQuiet();
  void StayedBusy();
  // No wait for a quiet line runs, and its timers are stopped.
  void EndWait();

  TransferHost& host_;
  Handover handover_;
  // The port is open and its line was quiet: the machine may send.
  bool writable_ = false;
  int refused_ = 0;
  common::link::QuietLine quiet_;
  // The bytes heard in the current wait for a quiet line.
  int heardInWait_ = 0;
  bool lineStayedBusy_ = false;
  bool portOpen_ = false;
  TransferOutcome outcome_ = TransferOutcome::Running;
  QString failureText_;
  std::vector<std::uint8_t> waiting_;
};

}  // namespace common::transfer
