#pragma once
// The dialog's side of a firmware update: its serial port and its window
// timers, the same operations a transfer dialog offers its transfer.
#include <cstddef>
#include <cstdint>

namespace firmware {

class FirmwareHost {
 public:
  virtual ~FirmwareHost() = default;
  // Opens the port with "<baudRate>,N,8,1"; true when it is open.
  virtual bool OpenPort(int portNumber, int baudRate) = 0;
  // Closes the port if it is open.
  virtual void ClosePort() = 0;
  virtual void Send(const std::uint8_t* bytes, std::size_t count) = 0;
  // Starts (or restarts) a repeating timer of the dialog.
  virtual void SetTimer(int id, int milliseconds) = 0;
  virtual void KillTimer(int id) = 0;
};

}  // namespace firmware
