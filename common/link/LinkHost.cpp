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

void LinkHost::OnTimer(int id) {
  if (id == machine_.PollTimer()) ScanIfClosed();
  Apply(machine_.OnTimer(id, comm_.PortOpen()));
}

void LinkHost::ClosePort() { Apply(machine_.ClosePort()); }

void LinkHost::ResumeAfterDialog(int countdown) {
  ScanIfClosed();
  Apply(machine_.ResumeAfterDialog(countdown, comm_.PortOpen()));
}

bool LinkHost::OpenPort(int n) { return common::link::OpenPort(comm_, n); }

void LinkHost::Apply(const LinkActions& a) {
  for (int id : a.killTimers) timers_.KillTimer(id);
  for (const auto& [id, ms] : a.setTimers) timers_.SetTimer(id, ms);
  if (a.purge) comm_.ClearInBuffer();
  // Every byte goes out alone, as the ECUs expect.
  for (std::uint8_t b : a.send) comm_.Output(b);
  if (a.closePort && comm_.PortOpen()) comm_.SetPortOpen(false);
}

void LinkHost::OnCommEvent() {
  const int count = comm_.InBufferCount();
  if (comm_.CommEvent() != platform::kCommEvReceive) return;
  // Only the bytes that were waiting when the event came: a peer that never
  // stops sending cannot hold the GUI thread here.
  received_.clear();
  received_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const QByteArray b = comm_.Input();
    if (b.isEmpty()) break;
    for (char c : b) received_.push_back(static_cast<std::uint8_t>(c));
  }
  Apply(machine_.OnBytes(received_.data(), received_.size()));
}

}  // namespace common::link
