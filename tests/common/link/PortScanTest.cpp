// The port scan every search for the ECU's port runs, tried once over the
// scan step and both programs' link engines, and the host that runs a fed
// link engine on a serial control and window timers.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/link/LinkHost.h"
#include "common/link/PortScan.h"
#include "common/link/Wire.h"
#include "mini/core/FrameModel.h"
#include "mini/core/LinkEngine.h"
#include "platform/CommControl.h"
#include "support/FakeComm.h"
#include "support/LowLatencyAdapter.h"
#include "support/OfferedPorts.h"
#include "support/PseudoTerminal.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/core/LinkEngine.h"

namespace common::link {
namespace {

using testsupport::FakeComm;
using Timers = testsupport::RecordingTimers<LinkTimers>;

TEST(PortScan, TheNextIndexWrapsPastTheLastPortThatCanHaveADevice) {
  struct Case {
    int index, portCount, next;
  };
  const Case cases[] = {
      {0, 256, 1},   {254, 256, 255}, {255, 256, 0},  // all 256 numbers
      {0, 3, 1},     {1, 3, 2},       {2, 3, 0},      // three devices on the machine
      {0, 1, 0},     {7, 3, 0},                       // one device; an index past the count
      {-4, 10, 0},   {0, 0, 0},                       // out of range; no device counts as one
      {255, 1000, 0}, {300, 1000, 0},                 // never past 256
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextScanIndex(c.index, c.portCount), c.next) << c.index << " of " << c.portCount;
}

// Both programs' link engines on the host that runs the scan before their
// poll tick, started as their frames start them: the poll timer running,
// the scan at port index 0.
class Engine {
 public:
  virtual ~Engine() = default;
  virtual const char* Name() const = 0;
  virtual LinkMachine& Machine() = 0;
  virtual int& PortIndex() = 0;
  virtual void FixPort(bool fixed) = 0;
  virtual void Start(LinkHost& host, Timers& timers) = 0;
  // What goes out on the tick that opens the port.
  virtual QByteArray FirstRequest() const = 0;
};

class V9Engine : public Engine {
 public:
  // The index an earlier link left: the start begins at port 1 whatever
  // the frame held.
  V9Engine() {
    v9::ResetAllDefaults(*frame_);
    frame_->PortIndex = 6;
  }
  const char* Name() const override { return "QueltECM9"; }
  LinkMachine& Machine() override { return engine_; }
  int& PortIndex() override { return frame_->PortIndex; }
  void FixPort(bool fixed) override { frame_->PortFixed = fixed; }
  void Start(LinkHost& host, Timers&) override { host.Apply(engine_.Start()); }
  // The link request.
  QByteArray FirstRequest() const override {
    return QByteArray::fromHex("010a") + QByteArray(60, '\0') + QByteArray::fromHex("0bf8");
  }

 private:
  class NoPanes : public v9::LinkStatusPanes {
    void SetPaneColour(int, platform::COLORREF) override {}
  } panes_;
  std::unique_ptr<v9::FrameModel> frame_ = std::make_unique<v9::FrameModel>();
  v9::LinkEngine engine_{*frame_, panes_};
};

class MiniEngine : public Engine {
 public:
  MiniEngine() {
    frame_->DefaultAll();
    frame_->PortIndex = 0;
    frame_->BaudRate = 19200;
    frame_->MonitorInterval = 5;
    frame_->PagesReady = 1;
  }
  const char* Name() const override { return "QueltEFI8"; }
  LinkMachine& Machine() override { return engine_; }
  int& PortIndex() override { return frame_->PortIndex; }
  void FixPort(bool fixed) override { frame_->PortFixed = fixed; }
  void Start(LinkHost&, Timers& timers) override { timers.SetTimer(0, 50); }
  // The live poll for view 0.
  QByteArray FirstRequest() const override { return QByteArray::fromHex("820089b8"); }

 private:
  std::unique_ptr<mini::FrameModel> frame_ = std::make_unique<mini::FrameModel>();
  mini::LinkEngine engine_{*frame_};
};

// The scan on its own and in both engines: every poll tick tries one port
// number while the port is closed, moves on when it does not open (unless
// the port is fixed) and wraps past the ports that can have a device;
// nothing goes out before a port opens, and the engine's first request
// goes out on the tick that opens it, which stays open.
TEST(PortScan, EachTickTriesOnePortAndTheScanStaysOnTheOneThatOpensInBothEngines) {
  struct Case {
    const char* name;
    std::set<int> devices;
    int portCount;
    bool fixed;
    int index;
    int ticks;
    // Devices that come after those ticks, and the ticks that follow.
    std::set<int> later;
    int laterTicks;
    std::vector<int> tried;
    int indexAfter;
    bool open;
  };
  const Case cases[] = {
      {"wraps at the device count", {}, 3, false, 1, 4, {}, 0, {2, 3, 1, 2}, 2, false},
      {"wraps at 256", {}, 256, false, 254, 3, {}, 0, {255, 256, 1}, 1, false},
      {"a fixed port is retried", {}, 3, true, 6, 3, {}, 0, {7, 7, 7}, 6, false},
      {"the port that opens stays", {2}, 3, false, 0, 4, {}, 0, {1, 2}, 1, true},
      {"from port 1 up to the first that opens", {3}, 256, false, 0, 3, {}, 0, {1, 2, 3}, 2, true},
      {"port 256 fails, back to port 1", {}, 256, false, 255, 1, {}, 0, {256}, 0, false},
      {"two devices on the machine, then port 1 comes", {}, 2, false, 0, 2, {1}, 1, {1, 2, 1}, 0, true},
      {"a fixed port opens once its device comes", {}, 256, true, 4, 3, {5}, 1, {5, 5, 5, 5}, 4, true},
      {"past 256 and on to a port that comes", {}, 256, false, 254, 4, {3}, 2, {255, 256, 1, 2, 3}, 2, true},
      {"a fixed port is retried at every tick", {}, 256, true, 6, 2, {}, 0, {7, 7}, 6, false},
  };
  for (const Case& c : cases) {
    // The scan step alone.
    {
      FakeComm comm;
      comm.devices = c.devices;
      comm.portCount = c.portCount;
      int index = c.index;
      bool open = false;
      for (int i = 0; i < c.ticks; ++i) open = ScanStep(comm, index, c.fixed, 19200);
      comm.devices.insert(c.later.begin(), c.later.end());
      for (int i = 0; i < c.laterTicks; ++i) open = ScanStep(comm, index, c.fixed, 19200);
      EXPECT_EQ(comm.triedPorts, c.tried) << c.name;
      EXPECT_EQ(index, c.indexAfter) << c.name;
      EXPECT_EQ(open, c.open) << c.name;
      EXPECT_EQ(comm.PortOpen(), c.open) << c.name;
    }
    V9Engine v9;
    MiniEngine mini;
    for (Engine* engine : {static_cast<Engine*>(&v9), static_cast<Engine*>(&mini)}) {
      const std::string name = std::string(engine->Name()) + ": " + c.name;
      FakeComm comm;
      comm.devices = c.devices;
      comm.portCount = c.portCount;
      Timers timers;
      LinkHost host(comm, timers, engine->Machine());
      engine->Start(host, timers);
      ASSERT_EQ(engine->PortIndex(), 0) << name;
      engine->PortIndex() = c.index;
      engine->FixPort(c.fixed);
      auto tick = [&] {
        ASSERT_TRUE(timers.IsRunning(0)) << name;
        const bool wasOpen = comm.PortOpen();
        host.OnTimer(0);
        if (!comm.PortOpen()) EXPECT_TRUE(comm.TakeWritten().isEmpty()) << name;
        else if (!wasOpen) EXPECT_EQ(comm.TakeWritten(), engine->FirstRequest()) << name;
      };
      for (int i = 0; i < c.ticks; ++i) tick();
      comm.devices.insert(c.later.begin(), c.later.end());
      for (int i = 0; i < c.laterTicks; ++i) tick();
      EXPECT_EQ(comm.triedPorts, c.tried) << name;
      EXPECT_EQ(engine->PortIndex(), c.indexAfter) << name;
      EXPECT_EQ(comm.PortOpen(), c.open) << name;
      EXPECT_EQ(comm.openedPorts, c.open ? std::vector<int>{c.tried.back()} : std::vector<int>{}) << name;
      EXPECT_EQ(comm.Settings(), "19200,N,8,1") << name;
    }
  }
}

TEST(PortScan, APortIsSetUpForTheLinkAndRefusedSettingsOpenNothing) {
  FakeComm comm;
  int index = 0;
  ASSERT_TRUE(ScanStep(comm, index, false, 9600, 4095));
  EXPECT_EQ(comm.Settings(), "9600,N,8,1");
  EXPECT_EQ(comm.InBufferSize(), 4095);
  EXPECT_EQ(comm.InputLen(), 1);
  EXPECT_TRUE(comm.RTSEnable());
  EXPECT_EQ(comm.RThreshold(), 1);
  EXPECT_EQ(comm.Handshaking(), 0);
  EXPECT_EQ(comm.InputMode(), 1);

  FakeComm refused;
  EXPECT_FALSE(ScanStep(refused, index, false, 0));
  EXPECT_TRUE(refused.triedPorts.empty());
  EXPECT_EQ(index, 0);
}

TEST(LinkActions, AStopAfterAStartWinsAndAStartAfterAStopRestarts) {
  LinkActions a;
  a.Set(0, 50);
  a.Set(0, 200);
  EXPECT_EQ(a.setTimers, (std::vector<std::pair<int, int>>{{0, 200}}));
  a.Kill(0);
  EXPECT_TRUE(a.setTimers.empty());
  EXPECT_TRUE(a.Kills(0));
  a.Kill(1);
  a.Set(1, 2000);
  EXPECT_TRUE(a.Kills(1));
  EXPECT_EQ(a.PeriodSet(1), 2000);
}

// A machine that records what it was fed and answers with set actions.
class ScriptedMachine : public LinkMachine {
 public:
  int index = 0;
  bool fixed = false;
  std::vector<std::string> fed;
  LinkActions answer;
  LinkActions closing;

  int PollTimer() const override { return 0; }
  int& ScanIndex() override { return index; }
  bool ScanFixed() const override { return fixed; }
  int ScanBaudRate() const override { return 19200; }
  const LinkActions& OnTimer(int id, bool portOpen) override {
    fed.push_back("tick " + std::to_string(id) + (portOpen ? " open" : " closed"));
    return answer;
  }
  const LinkActions& OnBytes(const std::uint8_t* data, std::size_t count) override {
    std::string s = "bytes";
    for (std::size_t i = 0; i < count; ++i) s += " " + std::to_string(data[i]);
    fed.push_back(s);
    return answer;
  }
  const LinkActions& OnPortRemoved() override {
    fed.push_back("removed");
    return answer;
  }
  const LinkActions& ClosePort() override {
    closing.closePort = true;
    return closing;
  }
  const LinkActions& ResumeAfterDialog(int countdown, bool portOpen, const PortNow&) override {
    fed.push_back("resume " + std::to_string(countdown) + (portOpen ? " open" : " closed"));
    return answer;
  }
  LinkActions stood;
  const LinkActions& StoodStill(const PortNow& port) override {
    fed.push_back("stood still at " + std::to_string(port.atMs));
    return stood;
  }
};

// Window timers on a clock of the test's own.
struct ClockedTimers : Timers {
  long long now = 0;
  long long NowMs() const override { return now; }
};

TEST(LinkHost, OnlyThePollTickScansAndTheMachineHearsWhetherThePortOpened) {
  FakeComm comm;
  comm.devices = {2};
  comm.portCount = 4;
  Timers timers;
  ScriptedMachine m;
  LinkHost host(comm, timers, m);
  host.OnTimer(1);
  EXPECT_TRUE(comm.triedPorts.empty());
  host.OnTimer(0);
  host.OnTimer(0);
  host.OnTimer(0);
  EXPECT_EQ(comm.triedPorts, (std::vector<int>{1, 2}));
  EXPECT_EQ(m.index, 1);
  EXPECT_EQ(m.fed, (std::vector<std::string>{"tick 1 closed", "tick 0 closed", "tick 0 open", "tick 0 open"}));
  comm.Remove();
  host.ResumeAfterDialog(5);
  EXPECT_EQ(m.fed.back(), "resume 5 open");
  EXPECT_EQ(m.fed[m.fed.size() - 2], "removed");
}

// Bytes that came while the program did not run, their receive event
// still to come, reach the machine before the tick that would judge the
// line without them; with none waiting the tick comes alone.
TEST(LinkHost, WhatThePortHoldsIsHeardBeforeATick) {
  FakeComm comm;
  Timers timers;
  ScriptedMachine m;
  LinkHost host(comm, timers, m);
  host.OnTimer(0);
  comm.Arrive(QByteArray::fromHex("7851"));
  host.OnTimer(1);
  ASSERT_GE(m.fed.size(), 2u);
  EXPECT_EQ(m.fed[m.fed.size() - 2], "bytes 120 81");
  EXPECT_EQ(m.fed.back(), "tick 1 open");
  const std::size_t fed = m.fed.size();
  host.OnTimer(1);
  EXPECT_EQ(m.fed.size(), fed + 1);
  EXPECT_EQ(m.fed.back(), "tick 1 open");
}

// A tick later than any running timer was due, by more than a wake-up's
// 50 ms, shows the program stood still: the machine hears so first, and
// the late tick of a timer it started again then is gone (a silence the
// program did not hear is not the ECU's).
TEST(LinkHost, ATickLateByAStandStillTellsTheMachineFirstAndATimerItStartsAgainLosesItsTick) {
  FakeComm comm;
  ClockedTimers timers;
  ScriptedMachine m;
  LinkHost host(comm, timers, m);
  LinkActions start;
  start.Set(0, 50);
  start.Set(1, 2000);
  host.Apply(start);
  for (long long at = 50; at <= 500; at += 50) {
    timers.now = at + 40;  // late within a wake-up's slack
    host.OnTimer(0);
  }
  for (const std::string& f : m.fed) EXPECT_EQ(f.rfind("stood", 0), std::string::npos) << f;
  // The program stands still from 540 ms to 3 s: the judge's and the
  // poll's ticks come late.
  m.fed.clear();
  m.stood.Set(1, 2000);
  timers.now = 3000;
  host.OnTimer(1);
  EXPECT_EQ(m.fed, std::vector<std::string>{"stood still at 3000"});
  // The poll's tick right after is told nothing more and comes.
  host.OnTimer(0);
  EXPECT_EQ(m.fed, (std::vector<std::string>{"stood still at 3000", "tick 0 open"}));
}

TEST(LinkHost, TheBytesOfOneEventReachTheMachineTogetherAndItsAnswerIsCarriedOut) {
  FakeComm comm;
  Timers timers;
  ScriptedMachine m;
  LinkHost host(comm, timers, m);
  host.OnTimer(0);
  timers.SetTimer(3, 10);
  m.answer.Send(0x82);
  m.answer.Send(0x00);
  m.answer.Kill(3);
  m.answer.Set(1, 2000);
  comm.Deliver(QByteArray::fromHex("7851ff"));
  EXPECT_EQ(m.fed.back(), "bytes 120 81 255");
  EXPECT_EQ(comm.TakeWritten(), QByteArray::fromHex("8200"));
  EXPECT_FALSE(timers.IsRunning(3));
  EXPECT_EQ(timers.Period(1), 2000);
  EXPECT_TRUE(comm.PortOpen());

  m.answer = {};
  m.answer.Send(0x01);
  m.answer.closePort = true;
  host.OnTimer(1);
  EXPECT_EQ(comm.TakeWritten(), QByteArray::fromHex("01"));  // sent before the port closed
  EXPECT_FALSE(comm.PortOpen());
}

TEST(PortScan, EveryPortThatOpensSetsTheHoldTheLinesWaitsCount) {
  FakeComm comm;
  comm.devices = {1, 2, 3};
  comm.latencyMs = {{2, 128}, {3, 8}};
  ASSERT_TRUE(OpenPort(comm, 2));
  EXPECT_EQ(PortHoldMs(comm), 128);
  comm.SetPortOpen(false);
  ASSERT_TRUE(OpenPort(comm, 3));
  EXPECT_EQ(PortHoldMs(comm), 8);
  comm.SetPortOpen(false);
  // No port open, or one that does not open: the least hold.
  EXPECT_EQ(PortHoldMs(comm), 32);
  EXPECT_FALSE(OpenPort(comm, 4));
  EXPECT_EQ(PortHoldMs(comm), 32);
  // Nothing reported: 32 ms.
  ASSERT_TRUE(OpenPort(comm, 1));
  EXPECT_EQ(PortHoldMs(comm), 32);
  comm.SetPortOpen(false);
  int index = 1;
  ASSERT_TRUE(ScanStep(comm, index, false, 19200));
  EXPECT_EQ(PortHoldMs(comm), 128);
}

// A real port's serial control on a pseudo-terminal, whose adapter answers
// the ask for low latency as a test says: the latency timer it reports
// then is the hold every wait of the line counts.
TEST(PortScan, TheLatencyTimerASerialPortReportsAfterItsAskIsTheHoldOfItsLine) {
  testsupport::PseudoTerminal pty;
  ASSERT_TRUE(pty.Ok());
  testsupport::OfferedPorts ports;
  ports.Offer(pty.SlavePath());
  struct Case {
    testsupport::LowLatencyAdapter::Ask ask;
    int timerMs, holdMs;
  };
  const Case cases[] = {{testsupport::LowLatencyAdapter::Ask::Honoured, 1, 1},
                        {testsupport::LowLatencyAdapter::Ask::Refused, 0, 32}};
  for (const Case& c : cases) {
    testsupport::LowLatencyAdapter adapter(16, c.ask);
    platform::SerialCommControl comm;
    int index = 0;
    ASSERT_TRUE(ScanStep(comm, index, true, 19200)) << comm.LastError().toStdString();
    EXPECT_EQ(comm.LatencyTimerMs(), c.timerMs);
    EXPECT_EQ(PortHoldMs(comm), c.holdMs);
  }
}


// A serial port whose device is not there (an adapter unplugged) is never
// opened: the scan moves on from it as from any port that does not open,
// and the next port, whose device is there, opens on the next tick.
TEST(PortScan, APortWhoseDeviceIsNotThereIsPassedWithoutAnOpen) {
  testsupport::PseudoTerminal pty;
  ASSERT_TRUE(pty.Ok());
  QTemporaryDir dir;
  testsupport::OfferedPorts ports;
  ports.Offer(dir.filePath("unplugged") + ":" + pty.SlavePath());
  platform::SerialCommControl comm;
  int index = 0;
  EXPECT_FALSE(ScanStep(comm, index, false, 19200));
  EXPECT_EQ(comm.LastError(), "No device for port 1");
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(ScanStep(comm, index, false, 19200)) << comm.LastError().toStdString();
  EXPECT_EQ(comm.DevicePath(), pty.SlavePath());

  // Nothing there at all: port 1 again at every tick, never opened.
  platform::SerialCommControl alone;
  ports.Offer(dir.filePath("unplugged"));
  index = 0;
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_FALSE(ScanStep(alone, index, false, 19200));
    EXPECT_EQ(alone.LastError(), "No device for port 1");
    EXPECT_EQ(index, 0);
  }
}

}  // namespace
}  // namespace common::link
