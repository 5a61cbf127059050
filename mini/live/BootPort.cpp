/*
 * Wraps a serial control and its timers for the firmware update, handing received bytes to one
 * handler and timer ticks to another. Stop is final: stopped_ is not cleared again, so later
 * opens, new timers and receive events are ignored.
 */
#include "mini/live/BootPort.h"

#include <QByteArray>
#include <vector>

#include "platform/NumberText.h"

namespace mini {

namespace {
constexpr int kInBufferSize = 4095;
constexpr int kTimerIds = 3;
}  // namespace

BootPort::BootPort(BytesHandler onBytes, TimerHandler onTimer)
    : onBytes_(std::move(onBytes)), timers_(std::move(onTimer)) {
  comm_.SetOnComm([this] { OnCommEvent(); });
}

BootPort::~BootPort() { Stop(); }

bool BootPort::OpenPort(int portNumber, int baudRate) {
  if (stopped_) return false;
  // An open port is kept as it is, so a new number or rate needs ClosePort first.
  if (comm_.PortOpen()) return true;
  if (!comm_.SetSettings(platform::QFormat("%d,N,8,1", baudRate))) return false;
  comm_.SetInBufferSize(kInBufferSize);
  // OnCommEvent keeps just the first byte of each Input call, so it depends on this length of 1.
  comm_.SetInputLen(1);
  comm_.SetRTSEnable(true);
  comm_.SetRThreshold(1);
  comm_.SetHandshaking(platform::kHandshakeNone);
  comm_.SetInputMode(platform::kInputModeBinary);
  comm_.SetCommPort(portNumber);
  return comm_.SetPortOpen(true);
}

void BootPort::ClosePort() { comm_.SetPortOpen(false); }

void BootPort::Send(const std::uint8_t* bytes, std::size_t count) {
  if (count > 0)
    comm_.Output(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(count)));
}

void BootPort::SetTimer(int id, int milliseconds) {
  if (!stopped_) timers_.SetTimer(id, milliseconds);
}

void BootPort::KillTimer(int id) { timers_.KillTimer(id); }

void BootPort::Stop() {
  stopped_ = true;
  // This covers ids 0 to 2; using a higher timer id means raising kTimerIds.
  for (int id = 0; id < kTimerIds; ++id) timers_.KillTimer(id);
  comm_.SetPortOpen(false);
}

void BootPort::OnCommEvent() {
  if (stopped_ || comm_.CommEvent() != platform::kCommEvReceive) return;
  // The count is taken once, so bytes arriving during the loop stay buffered, and an empty read
  // ends it early.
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

}  // namespace mini
