#include "common/link/LinkHost.h"

#include "common/link/PortScan.h"
#include "platform/CommControl.h"

namespace common::link {

LinkHost::LinkHost(platform::CommControl& comm, LinkTimers& timers, LinkMachine& machine)
    : comm_(comm), timers_(timers), machine_(machine) {
  comm_.SetOnComm([this] { OnCommEvent(); });
  comm_.SetOnRemoved([this] { Apply(machine_.OnPortRemoved()); });
}

LinkHost::~LinkHost() {
  comm_.SetOnComm(nullptr);
  comm_.SetOnRemoved(nullptr);
}

bool LinkHost::PortOpen() const { return comm_.PortOpen(); }

void LinkHost::ScanIfClosed() {
  ScanStep(comm_, machine_.ScanIndex(), machine_.ScanFixed(), machine_.ScanBaudRate(),
           machine_.ScanInBufferSize());
}

PortNow LinkHost::Now() const { return {timers_.NowMs(), PortHoldMs(comm_)}; }

void LinkHost::OnTimer(int id) {
  // A program that stood still is told so first, and what came while it
  // did not run (its receive event still to come) is heard before the
  // tick: a link judged silent, or a line judged busy, is judged on what
  // the line did. A tick whose timer that started again or stopped is
  // gone.
  const unsigned starts = starts_[id];
  Ran();
  if (comm_.PortOpen()) {
    comm_.TakeInWaiting();
    if (comm_.InBufferCount() > 0) Receive();
  }
  if (starts_[id] != starts) return;
  due_.Fired(id, timers_.NowMs());
  if (id == machine_.PollTimer()) ScanIfClosed();
  Apply(machine_.OnTimerAt(id, comm_.PortOpen(), Now()));
}

void LinkHost::Ran() {
  if (due_.StoodMs(timers_.NowMs()) > 0) Apply(machine_.StoodStill(Now()));
}

void LinkHost::ClosePort() { Apply(machine_.ClosePort()); }

void LinkHost::ResumeAfterDialog(int countdown) {
  ScanIfClosed();
  Apply(machine_.ResumeAfterDialog(countdown, comm_.PortOpen(), Now()));
}

bool LinkHost::OpenPort(int n) { return common::link::OpenPort(comm_, n); }

namespace {
// The frame's serial control and window timers as CarryOut's port.
struct FramePort {
  platform::CommControl& comm;
  LinkTimers& timers;
  void KillTimer(int id) { timers.KillTimer(id); }
  void SetTimer(int id, int ms) { timers.SetTimer(id, ms); }
  void Purge() { comm.ClearInBuffer(); }
  // The request's bytes go to the port in one write: they leave one after
  // the other with no pause, as separate one-byte writes put them on the
  // line, for one system call in place of one a byte (a live request goes
  // out twenty times a second).
  void Send(const std::uint8_t* bytes, std::size_t count) {
    if (count == 0) return;
    comm.Output(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(count)));
  }
  void ClosePort() {
    if (comm.PortOpen()) comm.SetPortOpen(false);
  }
};
}  // namespace

void LinkHost::Apply(const LinkActions& a) {
  if (a.heardHoldMs > 0) KeepHeardHold(comm_, a.heardHoldMs);
  const long long now = a.setTimers.empty() ? 0 : timers_.NowMs();
  for (int id : a.killTimers) {
    due_.Stopped(id);
    ++starts_[id];
  }
  for (const auto& [id, ms] : a.setTimers) {
    due_.Started(id, ms, now);
    ++starts_[id];
  }
  FramePort port{comm_, timers_};
  CarryOut(a, port);
}

void LinkHost::OnCommEvent() {
  if (comm_.CommEvent() != platform::kCommEvReceive) return;
  Ran();
  Receive();
}

void LinkHost::Receive() {
  const int count = comm_.InBufferCount();
  // Only the bytes that were waiting when the event came: a peer that never
  // stops sending cannot hold the GUI thread here.
  received_.clear();
  received_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const QByteArray b = comm_.Input();
    if (b.isEmpty()) break;
    for (char c : b) received_.push_back(static_cast<std::uint8_t>(c));
  }
  Apply(machine_.OnBytesAt(received_.data(), received_.size(), Now()));
}

}  // namespace common::link
