#include "common/transfer/Transfer.h"

#include <algorithm>

#include "common/link/PortScan.h"
#include "common/transfer/FailureTexts.h"

namespace common::transfer {

namespace {
// The base's timers go through the transfer's clock; the rest to the host.
struct ClockedPort {
  TransferHost& host;
  TransferClock& clock;
  void KillTimer(int id) { clock.Kill(id); }
  void SetTimer(int id, int ms) { clock.Set(id, ms); }
  void Purge() { host.Purge(); }
  void Send(const std::uint8_t* bytes, std::size_t count) { host.Send(bytes, count); }
  void ClosePort() { host.ClosePort(); }
};
}  // namespace

void Transfer::OnTimer(int id) {
  if (Finished()) return;
  clock_.Ran();
  if (id == TransferClock::kBeatTimer) {
    clock_.Beaten();
    return;
  }
  if (!clock_.Running(id)) return;  // a tick come after its timer stopped
  // What came while the program did not run may answer the wait: it is
  // heard before the tick, and a wait it ended or began again is gone.
  const unsigned starts = clock_.Starts(id);
  TakeWaiting();
  if (Finished() || clock_.Starts(id) != starts || !clock_.Due(id)) return;
  if (quiet_.Waiting()) {
    if (id == kQuietBoundTimer) {
      StayedBusy();
      return;
    }
    common::link::LinkActions a;
    if (!quiet_.Quiet(id, a)) return;  // the machine's timers wait with it
    clock_.Kill(kQuietBoundTimer);
    ClockedPort port{host_, clock_};
    common::link::CarryOut(a, port);
    writable_ = true;
    LineQuiet();
    return;
  }
  if (id == kQuietTimer || id == kQuietBoundTimer) return;  // a tick of the wait, come after it ended
  Tick(id);
}

void Transfer::TakeWaiting() {
  waiting_.clear();
  host_.TakeWaiting(waiting_);
  if (!waiting_.empty()) Received(waiting_.data(), waiting_.size());
}

void Transfer::StayedBusy() {
  // The wait ends here; the port is left to the machine's choice.
  EndWait();
  lineStayedBusy_ = true;
  LineNotQuiet(BusyLineText(heardInWait_, kNoResponseMs));
}

void Transfer::EndWait() {
  quiet_ = common::link::QuietLine(kQuietTimer);
  clock_.Kill(kQuietTimer);
  clock_.Kill(kQuietBoundTimer);
}

void Transfer::LineNotQuiet(const QString& text) { Finish(TransferOutcome::Failed, text); }

void Transfer::OnBytes(const std::uint8_t* data, std::size_t count) {
  if (Finished() || count == 0) return;
  clock_.Ran();
  Received(data, count);
}

void Transfer::Received(const std::uint8_t* data, std::size_t count) {
  if (quiet_.Waiting()) {
    // What was left on the line, no answer of the machine's: the wait
    // begins again.
    heardInWait_ = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(heardInWait_) + count, kMaxHeard));
    common::link::LinkActions a;
    quiet_.Heard(a);
    ClockedPort port{host_, clock_};
    common::link::CarryOut(a, port);
    return;
  }
  Take(data, count);
}

void Transfer::WaitForQuiet() {
  writable_ = false;
  heardInWait_ = 0;
  lineStayedBusy_ = false;
  common::link::LinkActions a;
  quiet_.Wait(a, common::link::wire::WholeReplyMs(handover_.linkExchange, handover_.baudRate, host_.AdapterHoldMs()));
  ClockedPort port{host_, clock_};
  common::link::CarryOut(a, port);
  // Counted from here, whatever comes.
  clock_.Set(kQuietBoundTimer, kNoResponseMs);
}

void Transfer::Opened() {
  portOpen_ = true;
  WaitForQuiet();
}

bool Transfer::OpenPort(int portNumber) {
  if (Finished() || portOpen_) return portOpen_;
  if (!host_.OpenPort(portNumber, handover_.baudRate)) return false;
  Opened();
  return true;
}

bool Transfer::ScanOpen(int& index, bool fixed) {
  if (Finished() || portOpen_) return portOpen_;
  if (!common::link::ScanOpen(index, fixed, host_.PortCount(),
                              [&](int n) { return host_.OpenPort(n, handover_.baudRate); }))
    return false;
  Opened();
  return true;
}

void Transfer::AwaitQuietLine() {
  if (!Finished() && portOpen_) WaitForQuiet();
}

void Transfer::ClosePort() {
  OnPortRemoved();
  host_.ClosePort();
}

void Transfer::OnPortRemoved() {
  EndWait();
  portOpen_ = false;
  writable_ = false;
}

void Transfer::Cancel() {
  if (Finished()) return;
  Finish(TransferOutcome::Cancelled);
}

void Transfer::Finish(TransferOutcome outcome, const QString& failureText) {
  KillAllTimers();
  clock_.KillAll();
  ClosePort();
  outcome_ = outcome;
  failureText_ = failureText;
}

}  // namespace common::transfer
