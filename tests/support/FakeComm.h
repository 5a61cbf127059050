#pragma once
// Stand-ins for what the programs' link code drives: a serial control
// without a device and timers that only record.
#include <QByteArray>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/CommControl.h"

namespace testsupport {

class FakeComm : public platform::CommControl {
 public:
  // Port numbers that open; every other number fails.
  std::set<int> devices{1};
  QByteArray written;
  int writes = 0;  // calls that handed bytes to the driver
  std::vector<int> openedPorts;
  std::vector<int> triedPorts;
  int portCount = 256;
  // The latency timer the system reports as a port opens (none: 0).
  std::map<int, int> latencyMs;

  // Bytes from the peer: queued, then the receive event.
  void Deliver(const QByteArray& bytes) {
    rx_ += bytes;
    NotifyReceived();
  }
  // Bytes from the peer that the driver holds, their receive event still
  // to come (the program did not run since): TakeInWaiting takes them in.
  void Arrive(const QByteArray& bytes) { driver_ += bytes; }
  // The device of the open port goes away: the control closes the port.
  void Remove() {
    open_ = false;
    rx_.clear();
    NotifyRemoved();
  }
  QByteArray TakeWritten() { return std::exchange(written, {}); }
  int PortCount() const override { return portCount; }

 protected:
  bool DoOpen(int port) override {
    triedPorts.push_back(port);
    if (!devices.count(port)) {
      SetLastError("no device");
      return false;
    }
    open_ = true;
    openedPorts.push_back(port);
    SetLatencyTimerMs(latencyMs.count(port) ? latencyMs[port] : 0);
    return true;
  }
  void DoClose() override {
    open_ = false;
    rx_.clear();
    driver_.clear();
  }
  void DoTakeIn() override { rx_ += std::exchange(driver_, {}); }
  bool DoIsOpen() const override { return open_; }
  int DoBytesAvailable() const override { return static_cast<int>(rx_.size()); }
  QByteArray DoRead(int n) override {
    QByteArray out = rx_.left(n);
    rx_.remove(0, n);
    return out;
  }
  bool DoWrite(const QByteArray& bytes) override {
    written += bytes;
    ++writes;
    return true;
  }

 private:
  bool open_ = false;
  QByteArray rx_;
  QByteArray driver_;
};

// Running timers by id with their periods, and every set in order; `Base`
// is the program's timer interface (SetTimer and KillTimer).
template <class Base>
class RecordingTimers : public Base {
 public:
  std::map<int, int> running;
  std::vector<std::pair<int, int>> sets;  // (id, period)
  void SetTimer(int id, int ms) override {
    running[id] = ms;
    sets.emplace_back(id, ms);
  }
  void KillTimer(int id) override { running.erase(id); }
  bool IsRunning(int id) const { return running.count(id) != 0; }
  int Period(int id) const { return IsRunning(id) ? running.at(id) : -1; }
};

}  // namespace testsupport
