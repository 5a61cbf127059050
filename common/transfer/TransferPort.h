#pragma once
// The serial port and the timers of a transfer dialog, offered to its
// transfer machine as TransferHost. Each dialog owns one: its own serial
// control (opened on the port the frame has just handed over) and its own
// window timers. Received bytes and timer ticks go to the handlers the
// dialog gives, which forward them to the machine.
//
// CommTransferHost is the same on a serial control and window timers the
// dialog keeps itself (the link setup dialog, whose control a test may
// hand in); TransferPort owns both.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/CommControl.h"
#include "platform/WindowTimers.h"
#include "common/transfer/Transfer.h"

namespace common::transfer {

class CommTransferHost : public TransferHost {
 public:
  using BytesHandler = std::function<void(const std::uint8_t* data, std::size_t count)>;
  using RemovedHandler = std::function<void()>;

  // `inBufferSize` as the dialog asks the driver for it. `onRemoved`: the
  // open port's device went away (the control has closed the port).
  CommTransferHost(platform::CommControl& comm, platform::WindowTimers& timers, int inBufferSize,
                   BytesHandler onBytes, RemovedHandler onRemoved = {});
  ~CommTransferHost() override;
  CommTransferHost(const CommTransferHost&) = delete;
  CommTransferHost& operator=(const CommTransferHost&) = delete;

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
  // The machine's steady clock.
  long long NowMs() const override;
  // What the system reports of the open port's adapter and what was heard
  // of it (common/link/Wire.h, HoldMs).
  int AdapterHoldMs() const override;
  void TakeWaiting(std::vector<std::uint8_t>& bytes) override;

  // Every timer stopped, the port closed, no more events.
  void Stop();

 private:
  void OnCommEvent();
  // Appends the bytes that wait in the port.
  void Read(std::vector<std::uint8_t>& bytes);

  platform::CommControl& control_;
  platform::WindowTimers& windowTimers_;
  int inBufferSize_;
  BytesHandler onBytes_;
  bool stopped_ = false;
};

namespace detail {
// The control and the timers a TransferPort owns, made before the host
// that works on them.
struct OwnedPort {
  explicit OwnedPort(platform::WindowTimers::Handler onTimer) : timers(std::move(onTimer)) {}
  platform::SerialCommControl comm;
  platform::WindowTimers timers;
};
}  // namespace detail

class TransferPort : private detail::OwnedPort, public CommTransferHost {
 public:
  using TimerHandler = std::function<void(int id)>;

  TransferPort(int inBufferSize, BytesHandler onBytes, TimerHandler onTimer)
      : detail::OwnedPort(std::move(onTimer)),
        CommTransferHost(OwnedPort::comm, OwnedPort::timers, inBufferSize, std::move(onBytes)) {}

  platform::SerialCommControl& Comm() { return OwnedPort::comm; }
  platform::WindowTimers& Timers() { return OwnedPort::timers; }
};

}  // namespace common::transfer
