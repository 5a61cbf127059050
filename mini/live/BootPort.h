#pragma once
// The firmware update dialog's own serial control and window timers,
// offered to the update sequence: opened with "<baud>,N,8,1", no
// handshaking, RTS on, one receive event per byte waiting; received bytes
// and timer ticks go to the handlers the dialog gives.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "common/firmware/FirmwareHost.h"
#include "platform/CommControl.h"
#include "platform/WindowTimers.h"

namespace mini {

class BootPort : public firmware::FirmwareHost {
 public:
  using BytesHandler = std::function<void(const std::uint8_t* data, std::size_t count)>;
  using TimerHandler = std::function<void(int id)>;

  BootPort(BytesHandler onBytes, TimerHandler onTimer);
  ~BootPort() override;

  bool OpenPort(int portNumber, int baudRate) override;
  void ClosePort() override;
  void Send(const std::uint8_t* bytes, std::size_t count) override;
  void SetTimer(int id, int milliseconds) override;
  void KillTimer(int id) override;
  // Every timer stopped, the port closed, no more events.
  void Stop();

  platform::SerialCommControl& Comm() { return comm_; }

 private:
  void OnCommEvent();

  BytesHandler onBytes_;
  platform::SerialCommControl comm_;
  platform::WindowTimers timers_;
  bool stopped_ = false;
};

}  // namespace mini
