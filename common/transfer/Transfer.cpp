#include "common/transfer/Transfer.h"

#include "common/link/PortScan.h"

namespace common::transfer {

void Transfer::OnTimer(int id) {
  if (Finished()) return;
  if (quiet_.Waiting()) {
    common::link::LinkActions a;
    if (!quiet_.Quiet(id, a)) return;  // the machine's timers wait with it
    common::link::CarryOut(a, host_);
    writable_ = true;
    LineQuiet();
    return;
  }
  Tick(id);
}

void Transfer::OnBytes(const std::uint8_t* data, std::size_t count) {
  if (Finished() || count == 0) return;
  if (quiet_.Waiting()) {
    // What was left on the line, no answer of the machine's: the wait
    // begins again.
    common::link::LinkActions a;
    quiet_.Heard(a);
    common::link::CarryOut(a, host_);
    return;
  }
  Take(data, count);
}

void Transfer::Opened(int quietMs) {
  portOpen_ = true;
  writable_ = false;
  common::link::LinkActions a;
  quiet_.Wait(a, quietMs);
  common::link::CarryOut(a, host_);
}

bool Transfer::OpenPort(int portNumber, int baudRate, int quietMs) {
  if (Finished() || portOpen_) return portOpen_;
  if (!host_.OpenPort(portNumber, baudRate)) return false;
  Opened(quietMs);
  return true;
}

bool Transfer::ScanOpen(int& index, bool fixed, int baudRate, int quietMs) {
  if (Finished() || portOpen_) return portOpen_;
  if (!common::link::ScanOpen(index, fixed, host_.PortCount(),
                              [&](int n) { return host_.OpenPort(n, baudRate); }))
    return false;
  Opened(quietMs);
  return true;
}

void Transfer::ClosePort() {
  OnPortRemoved();
  host_.ClosePort();
}

void Transfer::OnPortRemoved() {
  quiet_ = common::link::QuietLine(quietTimer_);
  host_.KillTimer(quietTimer_);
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
