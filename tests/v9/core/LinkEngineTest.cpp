/*
 * Drives the link engine through a fake serial port, recorded timers and recorded status panes,
 * and checks the bytes it sends, the timer periods it sets and the values it leaves in the frame
 * model. Timers fire only when a test calls OnTimer, and received bytes come in through Deliver.
 * The order of calls matters: Start sets the timers, the first poll opens the port and asks for
 * the link, and live frames are taken only after a link reply. The last test feeds the engine
 * directly and reads the actions it returns.
 */
#include "v9/core/LinkEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "FakeLink.h"
#include "TestSupport.h"
#include "v9/core/Defaults.h"
#include "v9/core/TextForms.h"
#include "LinkFlagWriter.h"

namespace {

using namespace linktest;
constexpr platform::COLORREF kRed = 0x0000FF;
constexpr platform::COLORREF kGreen = 0x00FF00;

QString Padded(const char* text) { return QString(text) + QString(500, ' '); }

class Link : public ::testing::Test {
 protected:
  Link() : engine(f, panes), link(comm, timers, engine) {}
  void SetUp() override {
    v9::ResetAllDefaults(f);
    link.Apply(engine.Start());
  }
  // Timer 0 fires (it must be running), after the line's time: a request
  // that waits for the line has gone out.
  void Tick() {
    ASSERT_TRUE(timers.IsRunning(0));
    // Timer 2 is fired at most twice, and only while it runs, so the loop ends even if firing it
    // starts it again.
    for (int phase = 0; phase < 2 && timers.IsRunning(2); ++phase) link.OnTimer(2);
    link.OnTimer(0);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  void Connect(std::map<int, unsigned char> reply = {}) {
    Tick();
    comm.Deliver(LinkReply(reply));
    ASSERT_TRUE(f.EcuConnected);
    comm.TakeWritten();
  }
  // One poll answered by a live frame.
  void LiveExchange(std::map<int, unsigned char> live = {{2, 0x1F}, {3, 0x40}}) {
    Tick();
    comm.Deliver(LiveData(live));
  }
  // Looks only at whole-frame steps from the start. An extra byte in front of a frame would shift
  // the rest and lower the count, so a full count also shows that nothing came in between. A
  // cut-off frame at the end is not counted.
  static int Count(const QByteArray& written, const QByteArray& frame) {
    int n = 0;
    for (qsizetype i = 0; i + frame.size() <= written.size(); i += frame.size())
      n += written.mid(i, frame.size()) == frame;
    return n;
  }

  // Members are built in the order written here: the engine needs the model and the panes, the
  // host needs the port, the timers and the engine. Moving engine or link up would hand them
  // objects not yet built.
  v9::FrameModel f;
  FakeComm comm;
  RecordingTimers timers;
  RecordingPanes panes;
  v9::LinkEngine engine;
  common::link::LinkHost link;
};

TEST_F(Link, StartsOnPort1WithTheSerialSettingsAndSendsTheLinkRequest) {
  // Index 0 opens port number 1. The monitor interval counts in steps of 10 ms, so 5 goes with the
  // 50 ms poll period.
  EXPECT_EQ(f.PortIndex, 0);
  EXPECT_EQ(f.BaudRate, 19200);
  EXPECT_EQ(f.MonitorInterval, 5);
  EXPECT_EQ(timers.Period(0), 50);
  EXPECT_EQ(timers.Period(5), 50);
  Tick();
  EXPECT_EQ(comm.openedPorts, std::vector<int>{1});
  EXPECT_EQ(comm.Settings(), "19200,N,8,1");
  EXPECT_EQ(comm.InBufferSize(), 1024);
  EXPECT_EQ(comm.InputLen(), 1);
  EXPECT_TRUE(comm.RTSEnable());
  EXPECT_EQ(comm.RThreshold(), 1);
  EXPECT_EQ(comm.Handshaking(), 0);
  EXPECT_EQ(comm.InputMode(), 1);
  EXPECT_EQ(comm.written.toHex(), LinkRequestBytes().toHex());
}

TEST_F(Link, APortWithoutEcuGetsALinkRequestEvery21TicksOnTheSamePort) {
  // The first tick sends a request, ticks 2 to 21 send none, tick 22 sends the second and tick 43
  // the third. The total of 3 * 64 bytes shows that nothing else was written.
  Ticks(21);
  EXPECT_EQ(Count(comm.written, LinkRequestBytes()), 1);
  Tick();
  EXPECT_EQ(Count(comm.written, LinkRequestBytes()), 2);
  Ticks(21);
  EXPECT_EQ(Count(comm.written, LinkRequestBytes()), 3);
  EXPECT_EQ(comm.written.size(), 3 * 64);
  EXPECT_EQ(comm.openedPorts, std::vector<int>{1});
  EXPECT_EQ(timers.Period(0), 50);
}

TEST_F(Link, TheLinkReplyGivesTheEcusIdentityAndModePane) {
  struct Case {
    unsigned char flags;
    const char* modeText;
    platform::COLORREF colour;
  };
  for (const Case& c : {Case{0x00, " Bootloader mode is off.", kRed}, Case{0x01, " Bootloader mode is on.", kGreen}}) {
    v9::FrameModel model;
    FakeComm port;
    RecordingTimers t;
    RecordingPanes p;
    v9::LinkEngine engine(model, p);
    common::link::LinkHost e(port, t, engine);
    e.Apply(engine.Start());
    e.OnTimer(0);
    std::map<int, unsigned char> reply = {{2, 1}, {3, c.flags}, {56, 2}, {57, 0}, {58, 13}, {59, 1}, {60, 4}, {61, 0}};
    const char* serial = "V9X00012345";
    for (int i = 0; i < 11; ++i) reply[4 + i] = static_cast<unsigned char>(serial[i]);
    port.Deliver(LinkReply(reply));
    EXPECT_TRUE(model.EcuConnected);
    EXPECT_EQ(model.LinkMode, 1);
    EXPECT_EQ(model.EcuModeFlag, c.flags == 1);
    EXPECT_EQ(model.BootModeStatusText, Padded(c.modeText));
    EXPECT_EQ(p.colour[1], c.colour);
    EXPECT_EQ(p.colour.count(2), 0u);  // the reply alone does not show the link
    EXPECT_EQ(model.EcuModelText, v9::ModelName(1));
    EXPECT_NE(model.EcuModelText, "No Model Found.");
    EXPECT_EQ(model.EcuSerialText, "V9X00012345");
    EXPECT_EQ(model.EcuFirmwareText, "2.0.13");
    EXPECT_EQ(model.EcuHardwareText, "1.4.0");
  }
}

TEST_F(Link, FrameAssemblyAcceptsOnlyWholeCorrectLinkReplies) {
  const QByteArray good = LinkReply({{2, 5}, {20, 0x02}});  // a 0x02 inside the frame
  QByteArray badSum = good;
  // Each damaged copy differs from the good frame in one byte, so only the check of that byte can
  // refuse it. 0xC9 is the trailer of live data.
  badSum[62] = static_cast<char>(badSum[62] + 1);
  QByteArray badTrailer = good;
  badTrailer[63] = static_cast<char>(0xC9);
  struct Case {
    const char* name;
    QByteArray bytes;
    int chunk;  // bytes per receive event, 0 = all at once
    bool accepted;
  };
  // A frame is judged when 64 bytes are in, and a failed one is dropped whole. With a stray 0x02
  // in front, the first 64 bytes are that byte and 63 of the good frame, so the check fails. The
  // left-over 0xF9 starts nothing: a second good frame is taken, a single one is lost. The 0x02 at
  // byte 20 must not start a new frame.
  const Case cases[] = {
      {"clean", good, 0, true},
      {"garbage before", QByteArray::fromHex("00ff0a55") + good, 0, true},
      {"one byte per event", good, 1, true},
      {"split in odd chunks", good, 7, true},
      {"bad checksum", badSum, 0, false},
      {"wrong trailer", badTrailer, 0, false},
      {"live data before the link", LiveData(), 0, false},
      {"short frame", good.left(63), 0, false},
      {"bad then good", badSum + good, 0, true},
      {"stray start byte shifts one frame", QByteArray::fromHex("02") + good + good, 0, true},
      {"stray start byte before the only frame", QByteArray::fromHex("02") + good, 0, false},
  };
  for (const Case& c : cases) {
    v9::FrameModel model;
    FakeComm port;
    RecordingTimers t;
    RecordingPanes p;
    v9::LinkEngine engine(model, p);
    common::link::LinkHost e(port, t, engine);
    e.Apply(engine.Start());
    e.OnTimer(0);
    if (c.chunk == 0) {
      port.Deliver(c.bytes);
    } else {
      for (qsizetype i = 0; i < c.bytes.size(); i += c.chunk) port.Deliver(c.bytes.mid(i, c.chunk));
    }
    EXPECT_EQ(model.EcuConnected, c.accepted) << c.name;
    EXPECT_EQ(model.EcuModelText, c.accepted ? v9::ModelName(5) : QString("No Model Found.")) << c.name;
  }
}

TEST_F(Link, OnceConnectedOnlyLiveFramesAreTakenAndMoreLinkRepliesAreDropped) {
  Connect({{2, 3}});
  // This reply is well formed and differs only in its model code, so the name of model 3 staying
  // shows that it was dropped. The next frame has a correct checksum and the live trailer; only
  // its command gets it refused.
  comm.Deliver(LinkReply({{2, 9}}));
  EXPECT_EQ(f.EcuModelText, v9::ModelName(3));
  comm.Deliver(EcuFrame(0x07, 0xC9));  // wrong command
  EXPECT_FALSE(f.LiveValid);
  LiveExchange();
  EXPECT_TRUE(f.LiveValid);
}

TEST_F(Link, ALiveFrameTurnsTheLinkPaneGreenAndPollsAtTheMonitorInterval) {
  f.PagesReady = true;
  f.DatalogRecording = true;
  Connect();
  Tick();
  EXPECT_EQ(comm.TakeWritten().toHex(), LiveRequestBytes().toHex());
  EXPECT_EQ(timers.Period(1), 2000);  // the judge runs from the link reply on
  comm.Deliver(LiveData({{2, 0x1F}, {3, 0x40}}));
  EXPECT_TRUE(f.LiveValid);
  EXPECT_TRUE(f.LinkStatusShown);
  EXPECT_EQ(f.LinkStatusText, Padded(" Usart commuication is connect"));
  EXPECT_EQ(panes.colour[2], kGreen);
  EXPECT_EQ(f.LinkMode, 1);
  EXPECT_FLOAT_EQ(f.LiveRpm, 8000);
  EXPECT_EQ(f.Sample(0, 0), 8000);  // the live update ran
  // A live frame sets the countdown of unanswered polls back to 30.
  EXPECT_EQ(f.PollCountdown, 30);
  EXPECT_EQ(timers.Period(0), 50);
  EXPECT_EQ(timers.Period(1), 2000);
  // A pane is painted when its state changes, not at each frame, so a second exchange adds no
  // paint.
  const int changes = panes.changes;
  LiveExchange();
  EXPECT_EQ(panes.changes, changes);

  f.MonitorInterval = 20;
  LiveExchange();
  EXPECT_EQ(timers.Period(0), 200);
}

// Twenty requests a second: each reaches the driver in one write, not in
// one system call a byte.
TEST_F(Link, EachRequestReachesThePortInOneWrite) {
  Tick();
  EXPECT_EQ(comm.writes, 1);
  EXPECT_EQ(comm.TakeWritten().toHex(), LinkRequestBytes().toHex());
  comm.Deliver(LinkReply({}));
  ASSERT_TRUE(f.EcuConnected);
  // The counter is not reset again before the output test below, so the 2 there is the live
  // request and one write for all four test bytes.
  comm.writes = 0;
  Tick();
  EXPECT_EQ(comm.writes, 1);
  EXPECT_EQ(comm.TakeWritten().toHex(), LiveRequestBytes().toHex());
  comm.Deliver(LiveData());
  f.TestRequest = 2;
  f.TestCommand = 2;
  f.TestOutput = 5;
  Tick();
  EXPECT_EQ(comm.writes, 2);
  EXPECT_EQ(comm.TakeWritten().toHex(), QByteArray("01d885eb"));
}

TEST_F(Link, ThirtyUnansweredLiveRequestsLoseTheLinkAndPollingGoesOnAt200ms) {
  Connect();
  LiveExchange();
  comm.TakeWritten();
  // The live frame set the countdown to 30. After 29 polls 1 is left and the link still counts as
  // valid; the 30th takes it to 0 and clears the live values.
  Ticks(29);
  EXPECT_TRUE(f.LiveValid);
  EXPECT_EQ(timers.Period(0), 50);
  Tick();
  EXPECT_FALSE(f.LiveValid);
  EXPECT_FALSE(f.LinkStatusShown);
  EXPECT_EQ(f.LinkMode, 0);
  EXPECT_FLOAT_EQ(f.LiveRpm, 0);
  EXPECT_EQ(f.PollCountdown, 0);
  EXPECT_EQ(f.BootModeStatusText, Padded(" Bootloader mode is off."));
  EXPECT_EQ(f.LinkStatusText, Padded(" Usart commuication is disconnect"));
  EXPECT_EQ(panes.colour[1], kRed);
  EXPECT_EQ(panes.colour[2], kRed);
  EXPECT_EQ(timers.Period(0), 200);
  // The loss does not undo the link itself: EcuConnected stays set, so the engine keeps sending
  // live requests and does not ask for the link again.
  EXPECT_TRUE(f.EcuConnected);
  const int changes = panes.changes;
  Ticks(5);
  EXPECT_EQ(Count(comm.written, LiveRequestBytes()), 35);
  EXPECT_EQ(comm.openedPorts, std::vector<int>{1});
  EXPECT_EQ(timers.Period(0), 200);
  EXPECT_EQ(panes.changes, changes);
  // The ECU answers again: the link shows again.
  comm.Deliver(LiveData());
  EXPECT_TRUE(f.LiveValid);
  EXPECT_EQ(panes.colour[2], kGreen);
  EXPECT_EQ(timers.Period(0), 50);
}

TEST_F(Link, TheWatchdogClosesThePortAndTheNextTickReopensIt) {
  Connect();
  LiveExchange();
  ASSERT_TRUE(timers.IsRunning(1));
  // Timer 1 is set anew by each live frame, so it fires only after 2000 ms of silence. It leaves
  // the port closed, and the next poll has to open it.
  link.OnTimer(1);
  EXPECT_FALSE(comm.PortOpen());
  EXPECT_FALSE(timers.IsRunning(1));
  EXPECT_EQ(timers.Period(0), 250);
  EXPECT_FALSE(f.LiveValid);
  EXPECT_EQ(f.LinkMode, 0);
  EXPECT_FLOAT_EQ(f.LiveRpm, 0);
  EXPECT_EQ(panes.colour[2], kRed);
  comm.TakeWritten();
  Tick();
  EXPECT_TRUE(comm.PortOpen());
  EXPECT_EQ(comm.openedPorts, (std::vector<int>{1, 1}));
  EXPECT_EQ(comm.written.toHex(), LiveRequestBytes().toHex());
}

TEST_F(Link, OutputTestBytesReplaceTheLiveRequestWhileATestRuns) {
  Connect();
  LiveExchange();
  comm.TakeWritten();
  // The third byte sent is the command times 64 plus the output: 2 * 64 + 5 = 133 = 0x85. A
  // TestRequest of 2 is good for one sending and falls to 0 with it.
  f.TestRequest = 2;
  f.TestCommand = 2;
  f.TestOutput = 5;
  Tick();
  EXPECT_EQ(comm.TakeWritten().toHex(), QByteArray("01d885eb"));
  EXPECT_EQ(f.TestRequest, 0);
  EXPECT_EQ(timers.Period(0), 50);
  // The ECU does not answer a test: its silence counts from the test on.
  EXPECT_EQ(timers.Period(1), 2000);
  Tick();
  EXPECT_EQ(comm.TakeWritten().toHex(), LiveRequestBytes().toHex());

  // A TestRequest of 1 stays set and repeats the test at each poll. These polls count down too: 2
  // reaches 0 in two ticks, and the period becomes 200 ms.
  f.TestRequest = 1;
  f.PollCountdown = 2;
  Tick();
  Tick();
  EXPECT_EQ(comm.TakeWritten().toHex(), QByteArray("01d885eb01d885eb"));
  EXPECT_EQ(f.TestRequest, 1);
  EXPECT_EQ(f.PollCountdown, 0);
  EXPECT_EQ(timers.Period(0), 200);
  EXPECT_TRUE(f.LiveValid);  // no other link-loss action
}

TEST_F(Link, AnOutputTestThatWaitsForTheLineIsNotLostToALaterLiveRequest) {
  Connect();
  LiveExchange();
  // OnTimer is called directly, not through Tick, because Tick would fire timer 2 first and the
  // test bytes would not have to wait.
  link.OnTimer(0);  // a live request the ECU has not answered yet
  comm.TakeWritten();
  f.TestRequest = 2;
  f.TestCommand = 2;
  f.TestOutput = 5;
  // At 19200 a 64-byte request and the adapter's hold keep the line busy
  // past the next tick (50 ms); by the one after, no answer has begun.
  link.OnTimer(0);
  // TestRequest is already 0 although the bytes are still held back. At 10 bits a byte the 64
  // bytes alone take 640 / 19200 s, about 33 ms. The next poll brings a live request of its own,
  // which must neither replace the waiting test nor go out along with it.
  EXPECT_TRUE(comm.TakeWritten().isEmpty());
  EXPECT_EQ(f.TestRequest, 0);
  link.OnTimer(0);
  EXPECT_EQ(comm.TakeWritten().toHex(), QByteArray("01d885eb"));
}

TEST_F(Link, AfterADialogThePollTimerRunsAgainWhateverThePortDid) {
  struct Case {
    const char* name;
    bool connected;
    bool deviceBack;
  };
  for (const Case& c : {Case{"no ECU yet", false, true}, Case{"port does not reopen", true, false},
                        Case{"connected", true, true}}) {
    v9::FrameModel model;
    FakeComm port;
    RecordingTimers t;
    RecordingPanes p;
    v9::LinkEngine engine(model, p);
    common::link::LinkHost e(port, t, engine);
    e.Apply(engine.Start());
    e.OnTimer(0);
    if (c.connected) port.Deliver(LinkReply());
    // ClosePort stops timers 0 and 1 as well, so no poll opens the port during the dialog;
    // ResumeAfterDialog has to start polling again.
    e.ClosePort();
    EXPECT_FALSE(t.IsRunning(0)) << c.name;
    EXPECT_FALSE(t.IsRunning(1)) << c.name;
    EXPECT_FALSE(port.PortOpen()) << c.name;
    // With no device listed the port cannot reopen. The poll timer must run even then, or nothing
    // would try the port again.
    if (!c.deviceBack) port.devices.clear();
    port.TakeWritten();
    e.ResumeAfterDialog(5);
    EXPECT_EQ(t.Period(0), 50) << c.name;
    EXPECT_EQ(model.PollCountdown, 5) << c.name;
    EXPECT_EQ(port.PortOpen(), c.deviceBack) << c.name;
    if (c.connected && c.deviceBack) {
      EXPECT_EQ(port.written.toHex(), LiveRequestBytes().toHex()) << c.name;
    }
  }
}

TEST_F(Link, BlinkTogglesEvery10TicksAndShowsAChangedBootloaderMode) {
  for (int i = 0; i < 9; ++i) link.OnTimer(5);
  EXPECT_FALSE(f.BlinkPhase);
  link.OnTimer(5);
  EXPECT_TRUE(f.BlinkPhase);
  EXPECT_EQ(panes.changes, 0);
  testsupport::SetLinkFlag(f.EcuModeFlag, true);
  link.OnTimer(5);
  EXPECT_EQ(f.BootModeStatusText, Padded(" Bootloader mode is on."));
  EXPECT_EQ(panes.colour[1], kGreen);
  EXPECT_TRUE(f.EcuModeShown);
  link.OnTimer(5);
  // One change gives one paint: the second call finds the mode already shown.
  EXPECT_EQ(panes.changes, 1);
  testsupport::SetLinkFlag(f.EcuModeFlag, false);
  link.OnTimer(5);
  EXPECT_EQ(f.BootModeStatusText, Padded(" Bootloader mode is off."));
  EXPECT_EQ(panes.colour[1], kRed);
}

TEST_F(Link, EachLiveFrameTellsTheEcusMode) {
  Connect();
  // Only the top bit of byte 61 counts: 0x80 sets the mode, and 0x7F, with the other seven bits
  // set, clears it.
  LiveExchange({{61, 0x80}});
  EXPECT_TRUE(f.EcuModeFlag);
  LiveExchange({{61, 0x7F}});
  EXPECT_FALSE(f.EcuModeFlag);
}

TEST_F(Link, RemovingThePortsDeviceLosesTheLinkAndItComesBackWithTheDevice) {
  f.PortFixed = true;
  Connect();
  LiveExchange();
  ASSERT_EQ(panes.colour[2], kGreen);
  Tick();  // a live request, and no answer
  comm.devices.clear();
  comm.Remove();
  EXPECT_FALSE(f.LiveValid);
  EXPECT_EQ(f.LinkMode, 0);
  EXPECT_FLOAT_EQ(f.LiveRpm, 0);
  EXPECT_TRUE(f.EcuConnected);
  Ticks(3);
  EXPECT_FALSE(comm.PortOpen());
  // The judge, which no request stopped, shows the lost link.
  ASSERT_EQ(timers.Period(1), 2000);
  // The panes are checked only after timer 1 has fired, since a removal by itself paints none.
  link.OnTimer(1);
  EXPECT_EQ(panes.colour[1], kRed);
  EXPECT_EQ(panes.colour[2], kRed);
  EXPECT_EQ(f.LinkStatusText, Padded(" Usart commuication is disconnect"));
  EXPECT_EQ(timers.Period(0), 250);
  Ticks(3);
  EXPECT_FALSE(comm.PortOpen());
  EXPECT_EQ(f.PortIndex, 0);
  comm.devices = {1};
  comm.TakeWritten();
  Tick();
  EXPECT_TRUE(comm.PortOpen());
  EXPECT_EQ(comm.TakeWritten().toHex(), LiveRequestBytes().toHex());
  comm.Deliver(LiveData());
  EXPECT_TRUE(f.LiveValid);
  EXPECT_EQ(panes.colour[2], kGreen);
}

TEST_F(Link, RemovalOfAnotherDeviceClearsTheLiveValuesButKeepsThePort) {
  Connect();
  LiveExchange();
  const int changes = panes.changes;
  // The call tells the kind of change but not which device it was. So the live values are cleared
  // while the port stays open, ready for the next live frame.
  link.Apply(engine.OnDeviceChange(v9::DeviceChange::RemoveComplete));
  EXPECT_FALSE(f.LiveValid);
  EXPECT_EQ(f.LinkMode, 0);
  EXPECT_FLOAT_EQ(f.LiveRpm, 0);
  EXPECT_TRUE(comm.PortOpen());
  EXPECT_TRUE(f.EcuConnected);
  EXPECT_EQ(panes.changes, changes);
  const common::link::LinkActions arrival = engine.OnDeviceChange(v9::DeviceChange::Arrival);
  EXPECT_TRUE(arrival.send.empty() && arrival.setTimers.empty() && arrival.killTimers.empty() &&
              !arrival.closePort);
}

TEST(LinkLoss, WhileRecordingOnlyDecodedLiveFramesAddRecords) {
  struct Rig {
    v9::FrameModel f;
    FakeComm comm;
    RecordingTimers timers;
    RecordingPanes panes;
    v9::LinkEngine engine{f, panes};
    common::link::LinkHost link{comm, timers, engine};
  };
  struct Case {
    const char* name;
    std::function<void(Rig&)> lose;
  };
  const Case cases[] = {
      {"watchdog", [](Rig& r) { r.link.OnTimer(1); }},
      {"thirty unanswered requests",
       [](Rig& r) {
         // The live frame before this set the countdown to 30, so this many polls lose the link.
         // They count although timer 2 is not fired here.
         for (int i = 0; i < 30; ++i) r.link.OnTimer(0);
       }},
      {"device removed", [](Rig& r) { r.comm.Remove(); }},
  };
  for (const Case& c : cases) {
    auto r = std::make_unique<Rig>();
    v9::ResetAllDefaults(r->f);
    r->link.Apply(r->engine.Start());
    r->f.PagesReady = true;
    r->f.DatalogRecording = true;
    r->link.OnTimer(0);
    r->comm.Deliver(LinkReply({}));
    r->link.OnTimer(0);
    r->comm.Deliver(LiveData({{2, 0x1F}, {3, 0x40}, {4, 55}}));
    ASSERT_EQ(r->f.DatalogRecordCount, 1) << c.name;
    c.lose(*r);
    EXPECT_FALSE(r->f.LiveValid) << c.name;
    // Losing the link sets the live values to zero. If that passed for a live update, a record of
    // zeros would follow the real one and both count and write index would be 2.
    EXPECT_EQ(r->f.DatalogRecordCount, 1) << c.name;
    EXPECT_EQ(r->f.DatalogWriteIndex, 1) << c.name;
    EXPECT_EQ(r->f.Sample(0, 0), 8000) << c.name;
    EXPECT_EQ(r->f.Sample(1, 0), 55) << c.name;
    EXPECT_EQ(r->f.Sample(0, 1), 0) << c.name;
  }
}

TEST_F(Link, GarbageFromThePeerNeverBreaksTheLink) {
  std::mt19937 rng(12345);
  auto garbage = [&](int n) {
    QByteArray b;
    // About one byte in four becomes 0x02, so that frames start often and in the wrong places.
    for (int i = 0; i < n; ++i) b.append(static_cast<char>(rng() % 4 == 0 ? 0x02 : rng() & 0xFF));
    return b;
  };
  Tick();
  for (int round = 0; round < 200; ++round) {
    comm.Deliver(garbage(static_cast<int>(rng() % 300)));
    ASSERT_GE(f.RxCount, 0);
    ASSERT_LE(f.RxCount, 64);
  }
  // A stray frame start may swallow the reply, the next one gets through.
  f.RxInFrame = false;
  // With the flag cleared, a frame begun by the garbage is given up and the reply's own 0x02
  // starts the next one.
  comm.Deliver(LinkReply());
  EXPECT_TRUE(f.EcuConnected);
  for (int round = 0; round < 200; ++round) {
    Tick();
    comm.Deliver(garbage(static_cast<int>(rng() % 300)));
    ASSERT_GE(f.RxCount, 0);
    ASSERT_LE(f.RxCount, 64);
  }
  Tick();
  comm.Deliver(LiveData({{2, 0x1F}, {3, 0x40}}));
  EXPECT_TRUE(f.LiveValid);
  EXPECT_FLOAT_EQ(f.LiveRpm, 8000);
}

}  // namespace

namespace {

QByteArray Sent(const common::link::LinkActions& a) {
  return QByteArray(reinterpret_cast<const char*>(a.send.data()), static_cast<qsizetype>(a.send.size()));
}

// The engine alone, without a port: what it is fed and what it answers.
TEST(FedLink, TheEngineAnswersWithBytesAndTimersAndBytesOneByOneEqualOneBurst) {
  for (bool oneByOne : {false, true}) {
    SCOPED_TRACE(oneByOne ? "one byte per call" : "one burst");
    auto model = std::make_unique<v9::FrameModel>();
    linktest::RecordingPanes panes;
    v9::LinkEngine engine(*model, panes);
    const auto start = engine.Start();
    EXPECT_EQ(start.PeriodSet(0), 50);
    EXPECT_EQ(start.PeriodSet(5), 50);
    EXPECT_TRUE(engine.OnTimer(0, false).send.empty());  // no port, no request
    EXPECT_EQ(Sent(engine.OnTimer(0, true)).toHex(), linktest::LinkRequestBytes().toHex());

    auto feed = [&](const QByteArray& bytes) {
      common::link::LinkActions last;
      const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
      if (!oneByOne) return engine.OnBytes(data, static_cast<std::size_t>(bytes.size()));
      // Only the actions of the last call are kept, so the checks below need the timer settings to
      // come from the call that brings the 64th byte.
      for (qsizetype i = 0; i < bytes.size(); ++i) last = engine.OnBytes(data + i, 1);
      return last;
    };
    auto answer = feed(linktest::LinkReply({{2, 5}}));
    EXPECT_TRUE(model->EcuConnected);
    EXPECT_EQ(model->EcuModelText, v9::ModelName(5));
    EXPECT_EQ(answer.PeriodSet(1), 2000);
    EXPECT_TRUE(answer.send.empty());

    const auto poll = engine.OnTimer(0, true);
    EXPECT_EQ(Sent(poll).toHex(), linktest::LiveRequestBytes().toHex());
    EXPECT_FALSE(poll.Kills(1));  // no request stops the judge
    EXPECT_EQ(poll.PeriodSet(0), 50);

    answer = feed(linktest::LiveData({{2, 0x1F}, {3, 0x40}}));
    EXPECT_TRUE(model->LiveValid);
    EXPECT_FLOAT_EQ(model->LiveRpm, 8000);
    EXPECT_EQ(panes.colour[2], kGreen);
    EXPECT_EQ(answer.PeriodSet(1), 2000);
    EXPECT_EQ(answer.PeriodSet(0), 50);

    // The engine only returns what is to be done. Closing the port and stopping the timer are left
    // to the caller, so the returned actions are checked.
    const auto lost = engine.OnTimer(1, true);
    EXPECT_TRUE(lost.closePort);
    EXPECT_EQ(lost.PeriodSet(0), 250);
    EXPECT_TRUE(lost.Kills(1));
  }
}

}  // namespace
