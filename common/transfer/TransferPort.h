#pragma once
// The serial port and the timers of a transfer dialog, offered to its
// transfer machine as TransferHost. Each dialog owns one: its own serial
// control (opened on the port the frame has just handed over) and its own
// window timers. Received bytes and timer ticks go to the handlers the
// dialog gives, which forward them to the machine.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/CommControl.h"
#include "platform/WindowTimers.h"
#include "common/transfer/Transfer.h"

namespace common::transfer {

class TransferPort : public TransferHost {
 public:
  using BytesHandler = std::function<void(const std::uint8_t* data, std::size_t count)>;
  using TimerHandler = std::function<void(int id)>;

  // `inBufferSize` as the dialog asks the driver for it.
  TransferPort(int inBufferSize, BytesHandler onBytes, TimerHandler onTimer);
  ~TransferPort() override;

  // The port set up as a link sets it up (common::link::SetUpPort) with
  // the dialog's input buffer; then the port is opened and whatever it had
  // received is dropped. False when it does not open.
  bool OpenPort(int portNumber, int baudRate) override;
  int PortCount() const override;
  void ClosePort() override;
  void Send(const std::uint8_t* bytes, std::size_t count) override;
  void Purge() override;
  void SetTimer(int id, int milliseconds) override;
  void KillTimer(int id) override;

  // Every timer stopped, the port closed, no more events.
  void Stop();

  platform::SerialCommControl& Comm() { return comm_; }
  platform::WindowTimers& Timers() { return timers_; }

 private:
  void OnCommEvent();

  int inBufferSize_;
  BytesHandler onBytes_;
  platform::SerialCommControl comm_;
  platform::WindowTimers timers_;
  bool stopped_ = false;
};

}  // namespace common::transfer
