/*
 * Joins a serial control and window timers to the transfer machine. Received bytes reach it by two
 * paths that share Read: the control's receive event passes them to the handler, while TakeWaiting
 * returns them to a machine that asks. Once Stop has set the stopped flag, opening, timer starts
 * and both byte paths do nothing.
 */
#include "common/transfer/TransferPort.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <vector>

#include "common/link/PortScan.h"

namespace common::transfer {

CommTransferHost::CommTransferHost(platform::CommControl& comm, platform::WindowTimers& timers, int inBufferSize,
                                   BytesHandler onBytes, RemovedHandler onRemoved)
    : control_(comm), windowTimers_(timers), inBufferSize_(inBufferSize), onBytes_(std::move(onBytes)) {
  control_.SetOnComm([this] { OnCommEvent(); });
  control_.SetOnRemoved([this, onRemoved = std::move(onRemoved)] {
    if (!stopped_ && onRemoved) onRemoved();
  });
}

CommTransferHost::~CommTransferHost() {
  // The port and timers are stopped first; then the handlers are cleared, because they capture
  // this object and the control may outlive it.
  Stop();
  control_.SetOnComm(nullptr);
  control_.SetOnRemoved(nullptr);
}

bool CommTransferHost::OpenPort(int portNumber, int baudRate) {
  if (stopped_) return false;
  // A port that is already open is kept as it is: neither the baud rate nor the buffered bytes are
  // touched.
  if (control_.PortOpen()) return true;
  if (!common::link::SetUpPort(control_, baudRate, inBufferSize_)) return false;
  if (!common::link::OpenPort(control_, portNumber)) return false;
  // What the line held before (a late answer to the link's last poll) is
  // no answer to this transfer.
  control_.ClearInBuffer();
  return true;
}

int CommTransferHost::PortCount() const { return control_.PortCount(); }

void CommTransferHost::ClosePort() {
  if (control_.PortOpen()) control_.SetPortOpen(false);
}

void CommTransferHost::Send(const std::uint8_t* bytes, std::size_t count) {
  if (count == 0) return;
  // QByteArray copies the bytes, so the caller's buffer is not needed after the call.
  control_.Output(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(count)));
}

// Received bytes go to the machine in the receive event that reads them,
// so none wait in the dialog: the control's buffers are all there is.
void CommTransferHost::Purge() { control_.ClearInBuffer(); }

void CommTransferHost::SetTimer(int id, int milliseconds) {
  if (!stopped_) windowTimers_.SetTimer(id, milliseconds);
}

void CommTransferHost::KillTimer(int id) { windowTimers_.KillTimer(id); }

long long CommTransferHost::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int CommTransferHost::AdapterHoldMs() const {
  return common::link::PortHoldMs(control_);
}

void CommTransferHost::TakeWaiting(std::vector<std::uint8_t>& bytes) {
  if (stopped_ || !control_.PortOpen()) return;
  control_.TakeInWaiting();
  Read(bytes);
}

void CommTransferHost::Stop() {
  stopped_ = true;
  // The bound is inclusive because the beat's id follows the last ordinary timer id: 0 to 17, then
  // 18.
  for (int id = 0; id <= TransferClock::kBeatTimer; ++id) windowTimers_.KillTimer(id);
  ClosePort();
}

void CommTransferHost::Read(std::vector<std::uint8_t>& bytes) {
  // One byte per Input (InputLen 1), as many as wait.
  const int waiting = control_.InBufferCount();
  // A negative count is raised to 0, since the cast would turn it into a huge size.
  bytes.reserve(bytes.size() + static_cast<size_t>(std::max(waiting, 0)));
  // The count is read once, so bytes arriving during the loop are left for a later read; an empty
  // Input ends it early.
  for (int i = 0; i < waiting; ++i) {
    const QByteArray one = control_.Input();
    if (one.isEmpty()) break;
    for (char c : one) bytes.push_back(static_cast<std::uint8_t>(c));
  }
}

void CommTransferHost::OnCommEvent() {
  if (stopped_ || control_.CommEvent() != platform::kCommEvReceive) return;
  std::vector<std::uint8_t> bytes;
  Read(bytes);
  // TakeWaiting may already have emptied the port before this event is delivered, so finding
  // nothing is normal and the handler is not called.
  if (!bytes.empty() && onBytes_) onBytes_(bytes.data(), bytes.size());
}

}  // namespace common::transfer
