#include "common/transfer/Transfer.h"

#include <algorithm>

#include "common/link/PortScan.h"
#include "common/transfer/FailureTexts.h"

namespace common::transfer {

void Transfer::OnTimer(int id) {
  if (Finished()) return;
  if (quiet_.Waiting()) {
    if (id == kQuietBoundTimer) {
      StayedBusy();
      return;
    }
    common::link::LinkActions a;
    if (!quiet_.Quiet(id, a)) return;  // the machine's timers wait with it
    host_.KillTimer(kQuietBoundTimer);
    common::link::CarryOut(a, host_);
    writable_ = true;
    LineQuiet();
    return;
  }
  if (id == kQuietTimer || id == kQuietBoundTimer) return;  // a tick of the wait, come after it ended
  Tick(id);
}

void Transfer::StayedBusy() {
  // The wait ends here; the port is left to the machine's choice.
  EndWait();
  lineStayedBusy_ = true;
  LineNotQuiet(BusyLineText(heardInWait_, kQuietBoundMs));
}

void Transfer::EndWait() {
  quiet_ = common::link::QuietLine(kQuietTimer);
  host_.KillTimer(kQuietTimer);
  host_.KillTimer(kQuietBoundTimer);
}

void Transfer::LineNotQuiet(const QString& text) { Finish(TransferOutcome::Failed, text); }

void Transfer::OnBytes(const std::uint8_t* data, std::size_t count) {
  if (Finished() || count == 0) return;
  if (quiet_.Waiting()) {
    // What was left on the line, no answer of the machine's: the wait
    // begins again.
    heardInWait_ = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(heardInWait_) + count, kMaxHeard));
    common::link::LinkActions a;
    quiet_.Heard(a);
    common::link::CarryOut(a, host_);
    return;
  }
  Take(data, count);
}

void Transfer::WaitForQuiet() {
  writable_ = false;
  heardInWait_ = 0;
  lineStayedBusy_ = false;
  common::link::LinkActions a;
  quiet_.Wait(a, common::link::wire::WholeReplyMs(handover_.linkExchange, handover_.baudRate));
  common::link::CarryOut(a, host_);
  // Counted from here, whatever comes.
  host_.SetTimer(kQuietBoundTimer, kQuietBoundMs);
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
  ClosePort();
  outcome_ = outcome;
  failureText_ = failureText;
}

}  // namespace common::transfer
