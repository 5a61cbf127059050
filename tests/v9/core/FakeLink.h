#pragma once
// Stand-ins for what the link engine drives: a serial control without a
// device, timers that only record, and status panes that only record.
#include <QByteArray>
#include <map>

#include "common/link/LinkHost.h"
#include "support/FakeComm.h"
#include "v9/core/LinkEngine.h"

namespace linktest {

using FakeComm = testsupport::FakeComm;

using RecordingTimers = testsupport::RecordingTimers<common::link::LinkTimers>;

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

// The test's own link engine driving a frame (whose own link stands
// still): started, its port opened by the first poll, the ECU's link reply
// taken.
struct TestLink {
  explicit TestLink(v9::FrameModel& frame) : engine(frame, panes), host(comm, timers, engine) {
    host.Apply(engine.Start());
    host.OnTimer(0);
    comm.Deliver(LinkReply());
  }
  FakeComm comm;
  RecordingTimers timers;
  RecordingPanes panes;
  v9::LinkEngine engine;
  common::link::LinkHost host;
};

inline QByteArray LinkRequestBytes() {
  return QByteArray::fromHex("010a") + QByteArray(60, '\0') + QByteArray::fromHex("0bf8");
}
inline QByteArray LiveRequestBytes() {
  return QByteArray::fromHex("01bd") + QByteArray(60, '\0') + QByteArray::fromHex("bea9");
}

}  // namespace linktest
