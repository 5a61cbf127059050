#include "common/transfer/TransferPort.h"

#include <QByteArray>
#include <vector>

#include "common/link/PortScan.h"

namespace common::transfer {

TransferPort::TransferPort(int inBufferSize, BytesHandler onBytes, TimerHandler onTimer)
    : inBufferSize_(inBufferSize), onBytes_(std::move(onBytes)), timers_(std::move(onTimer)) {
  comm_.SetOnComm([this] { OnCommEvent(); });
}

TransferPort::~TransferPort() { Stop(); }

bool TransferPort::OpenPort(int portNumber, int baudRate) {
  if (stopped_) return false;
  if (comm_.PortOpen()) return true;
  if (!common::link::SetUpPort(comm_, baudRate, inBufferSize_)) return false;
  if (!common::link::OpenPort(comm_, portNumber)) return false;
  // What the line held before (a late answer to the link's last poll) is
  // no answer to this transfer.
  comm_.ClearInBuffer();
  return true;
}

int TransferPort::PortCount() const { return comm_.PortCount(); }

void TransferPort::ClosePort() { comm_.SetPortOpen(false); }

void TransferPort::Send(const std::uint8_t* bytes, std::size_t count) {
  if (count == 0) return;
  comm_.Output(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(count)));
}

// Received bytes go to the machine in the receive event that reads them,
// so none wait in the dialog: the control's buffers are all there is.
void TransferPort::Purge() { comm_.ClearInBuffer(); }

void TransferPort::SetTimer(int id, int milliseconds) {
  if (!stopped_) timers_.SetTimer(id, milliseconds);
}

void TransferPort::KillTimer(int id) { timers_.KillTimer(id); }

void TransferPort::Stop() {
  stopped_ = true;
  for (int id = 0; id < 8; ++id) timers_.KillTimer(id);
  comm_.SetPortOpen(false);
}

void TransferPort::OnCommEvent() {
  if (stopped_ || comm_.CommEvent() != platform::kCommEvReceive) return;
  // One byte per Input (InputLen 1), as many as wait.
  const int waiting = comm_.InBufferCount();
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(waiting));
  for (int i = 0; i < waiting; ++i) {
    const QByteArray one = comm_.Input();
    if (one.isEmpty()) break;
    bytes.push_back(static_cast<std::uint8_t>(one[0]));
  }
  if (!bytes.empty() && onBytes_) onBytes_(bytes.data(), bytes.size());
}

}  // namespace common::transfer
