#pragma once
// Stand-ins for what the link engine drives: a serial control without a
// device, timers that only record, and status panes that only record.
#include <QByteArray>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/CommControl.h"
#include "v9/core/LinkEngine.h"

namespace linktest {

class FakeComm : public platform::CommControl {
 public:
  // Port numbers that open; every other number fails.
  std::set<int> devices{1};
  QByteArray written;
  std::vector<int> openedPorts;

  // Bytes from the peer: queued, then the receive event.
  void Deliver(const QByteArray& bytes) {
    rx_ += bytes;
    NotifyReceived();
  }
  // The device of the open port goes away.
  void Remove() {
    open_ = false;
    rx_.clear();
    NotifyRemoved();
  }
  QByteArray TakeWritten() { return std::exchange(written, {}); }
  int portCount = 256;
  int PortCount() const override { return portCount; }

 protected:
  bool DoOpen(int port) override {
    if (!devices.count(port)) {
      SetLastError("no device");
      return false;
    }
    open_ = true;
    openedPorts.push_back(port);
    return true;
  }
  void DoClose() override {
    open_ = false;
    rx_.clear();
  }
  bool DoIsOpen() const override { return open_; }
  int DoBytesAvailable() const override { return static_cast<int>(rx_.size()); }
  QByteArray DoRead(int n) override {
    QByteArray out = rx_.left(n);
    rx_.remove(0, n);
    return out;
  }
  bool DoWrite(const QByteArray& bytes) override {
    written += bytes;
    return true;
  }

 private:
  bool open_ = false;
  QByteArray rx_;
};

// Running timers by id with their periods, and every call in order.
class RecordingTimers : public v9::LinkTimers {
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

class RecordingPanes : public v9::LinkStatusPanes {
 public:
  std::map<int, platform::COLORREF> colour;
  int changes = 0;
  void SetPaneColour(int pane, platform::COLORREF c) override {
    colour[pane] = c;
    ++changes;
  }
};

// Frames as an ECU sends them, written out byte by byte here so the tests
// do not lean on the code they test.
inline QByteArray EcuFrame(unsigned char command, unsigned char trailer,
                           std::map<int, unsigned char> payload = {}) {
  QByteArray f(64, '\0');
  f[0] = 0x02;
  f[1] = static_cast<char>(command);
  for (auto [i, b] : payload) f[i] = static_cast<char>(b);
  unsigned sum = 0;
  for (int i = 0; i < 62; ++i) sum += static_cast<unsigned char>(f[i]);
  f[62] = static_cast<char>(sum & 0xFF);
  f[63] = static_cast<char>(trailer);
  return f;
}
inline QByteArray LinkReply(std::map<int, unsigned char> payload = {}) { return EcuFrame(0x0A, 0xF9, payload); }
inline QByteArray LiveData(std::map<int, unsigned char> payload = {}) { return EcuFrame(0x08, 0xC9, payload); }

inline QByteArray LinkRequestBytes() {
  return QByteArray::fromHex("010a") + QByteArray(60, '\0') + QByteArray::fromHex("0bf8");
}
inline QByteArray LiveRequestBytes() {
  return QByteArray::fromHex("01bd") + QByteArray(60, '\0') + QByteArray::fromHex("bea9");
}

}  // namespace linktest
