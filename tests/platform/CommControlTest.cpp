#include "platform/CommControl.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeComm.h"
#include "LowLatencyAdapter.h"
#include "OfferedPorts.h"
#include "PseudoTerminal.h"
#include "TestSupport.h"

namespace {

using platform::SerialCommControl;

class SerialOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.Ok());
    ports.Offer(QStringLiteral("/nonexistent/ttyQ0:") + pty.SlavePath());
    comm.SetCommPort(2);
    ASSERT_TRUE(comm.SetSettings("19200,N,8,1"));
    comm.SetInBufferSize(1024);
    comm.SetInputLen(1);
    comm.SetRTSEnable(true);
    comm.SetRThreshold(1);
    comm.SetHandshaking(platform::kHandshakeNone);
    comm.SetInputMode(platform::kInputModeBinary);
    comm.SetOnComm([this] {
      ++events;
      if (comm.CommEvent() != platform::kCommEvReceive) return;
      const int n = comm.InBufferCount();
      for (int i = 0; i < n; ++i) received += comm.Input();
    });
  }

  // Runs the event loop until `count` bytes arrived or 5 s passed.
  bool WaitForReceived(int count) {
    return QTest::qWaitFor([&] { return received.size() >= count; }, 5000);
  }

  testsupport::PseudoTerminal pty;
  testsupport::OfferedPorts ports;
  SerialCommControl comm;
  QByteArray received;
  int events = 0;
};

TEST_F(SerialOnPty, OpensThePortOfItsNumberAndRefusesASecondOpen) {
  EXPECT_FALSE(comm.PortOpen());
  ASSERT_TRUE(comm.SetPortOpen(true)) << comm.LastError().toStdString();
  EXPECT_TRUE(comm.PortOpen());
  EXPECT_EQ(comm.DevicePath(), pty.SlavePath());
  EXPECT_EQ(comm.Settings(), "19200,N,8,1");
  EXPECT_FALSE(comm.SetPortOpen(true));
  EXPECT_TRUE(comm.SetPortOpen(false));
  EXPECT_FALSE(comm.PortOpen());
  EXPECT_TRUE(comm.SetPortOpen(false));
}

TEST_F(SerialOnPty, OpenFailsForAMissingDeviceOrAPortWithoutDevice) {
  comm.SetCommPort(1);  // names a path that does not exist
  EXPECT_FALSE(comm.SetPortOpen(true));
  EXPECT_FALSE(comm.PortOpen());
  EXPECT_FALSE(comm.LastError().isEmpty());
  EXPECT_EQ(comm.LastError(), "No device for port 1");
  comm.SetCommPort(3);  // no device at all
  EXPECT_FALSE(comm.SetPortOpen(true));
  EXPECT_FALSE(comm.PortOpen());
  EXPECT_EQ(comm.LastError(), "No device for port 3");
  comm.SetCommPort(1);
  EXPECT_FALSE(comm.SetPortOpen(true));
  EXPECT_EQ(comm.LastError(), "No device for port 1");
}

TEST_F(SerialOnPty, OneByteOutputsReachThePeerInOrder) {
  ASSERT_TRUE(comm.SetPortOpen(true));
  const QByteArray frame = QByteArray::fromHex("010a") + QByteArray(60, '\0') + QByteArray::fromHex("0bf8");
  for (char b : frame) ASSERT_TRUE(comm.Output(static_cast<std::uint8_t>(b)));
  EXPECT_EQ(pty.Read(64), frame);
}

// Every wait for an answer counts from the moment a request is output: the
// bytes are on the line by then, however long the event loop is kept busy.
TEST_F(SerialOnPty, OutputBytesHaveLeftWhenOutputReturnsWithoutTheEventLoopRunning) {
  ASSERT_TRUE(comm.SetPortOpen(true));
  const QByteArray request = QByteArray::fromHex("0109") + QByteArray(60, '\0') + QByteArray::fromHex("0a55");
  for (char b : request) ASSERT_TRUE(comm.Output(static_cast<std::uint8_t>(b)));
  EXPECT_EQ(pty.ReadWithoutEvents(), request);
}

TEST_F(SerialOnPty, ReceivedBytesArriveOneByOneThroughTheReceiveEventInOrder) {
  ASSERT_TRUE(comm.SetPortOpen(true));
  ASSERT_TRUE(pty.Write(QByteArray::fromHex("02080102ff00")));
  ASSERT_TRUE(WaitForReceived(6));
  EXPECT_EQ(received, QByteArray::fromHex("02080102ff00"));
  EXPECT_GE(events, 1);
}

TEST_F(SerialOnPty, ABurstOfManyBytesLosesNothingAndKeepsItsOrder) {
  ASSERT_TRUE(comm.SetPortOpen(true));
  QByteArray burst;
  for (int i = 0; i < 20000; ++i) burst.append(static_cast<char>((i * 7 + i / 256) & 0xFF));
  ASSERT_TRUE(pty.Write(burst));
  ASSERT_TRUE(WaitForReceived(burst.size()));
  EXPECT_EQ(received, burst);
}

// A program that did not run since the bytes came (its receive event not
// yet handled) takes them in when it asks, without a receive event.
TEST_F(SerialOnPty, WhatTheDeviceHoldsIsTakenInWithoutTheEventLoopOrAReceiveEvent) {
  ASSERT_TRUE(comm.SetPortOpen(true));
  ASSERT_TRUE(pty.Write(QByteArray::fromHex("02080102ff00")));
  QThread::msleep(50);
  EXPECT_EQ(comm.InBufferCount(), 0);
  comm.TakeInWaiting();
  EXPECT_EQ(comm.InBufferCount(), 6);
  EXPECT_EQ(events, 0);
  // Nothing more waits: nothing happens, and the port is no worse for it.
  comm.TakeInWaiting();
  EXPECT_EQ(comm.InBufferCount(), 6);
  EXPECT_TRUE(comm.PortOpen());
  comm.SetInputLen(0);
  EXPECT_EQ(comm.Input(), QByteArray::fromHex("02080102ff00"));
}

TEST_F(SerialOnPty, OutputAndInputOnAClosedPortFailWithoutHarm) {
  EXPECT_FALSE(comm.Output(std::uint8_t{1}));
  EXPECT_TRUE(comm.Input().isEmpty());
  EXPECT_EQ(comm.InBufferCount(), 0);
}

TEST_F(SerialOnPty, NoReceiveEventWhileTheThresholdIsZero) {
  comm.SetRThreshold(0);
  ASSERT_TRUE(comm.SetPortOpen(true));
  ASSERT_TRUE(pty.Write(QByteArray::fromHex("0102")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return comm.InBufferCount() == 2; }, 5000));
  EXPECT_EQ(events, 0);
  EXPECT_EQ(comm.Input(), QByteArray::fromHex("01"));
}

TEST_F(SerialOnPty, ThePeerGoingAwayClosesThePortAndReportsTheRemoval) {
  int removals = 0;
  comm.SetOnRemoved([&] { ++removals; });
  ASSERT_TRUE(comm.SetPortOpen(true));
  pty.Close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return removals == 1; }, 5000));
  EXPECT_FALSE(comm.PortOpen());
}

// What was heard of a port's adapter belongs to the port number while its
// device stays: any serial control opening that number again (a dialog
// taking the port over, the link taking it back) finds it; the device
// gone, it is forgotten; with every control gone, so is all of it.
TEST(HeardHold, StaysWithThePortNumberForAnyControlUntilTheDeviceGoes) {
  {
    testsupport::FakeComm link;
    link.devices = {1, 2};
    link.SetCommPort(1);
    ASSERT_TRUE(link.SetPortOpen(true));
    EXPECT_EQ(link.HeardHoldMs(), 0);
    link.SetHeardHoldMs(265);
    EXPECT_EQ(link.HeardHoldMs(), 265);
    link.SetPortOpen(false);
    EXPECT_EQ(link.HeardHoldMs(), 0);
    {
      testsupport::FakeComm dialog;
      ASSERT_TRUE(dialog.SetPortOpen(true));
      EXPECT_EQ(dialog.HeardHoldMs(), 265);
    }
    link.SetCommPort(2);
    ASSERT_TRUE(link.SetPortOpen(true));
    EXPECT_EQ(link.HeardHoldMs(), 0);
    link.SetPortOpen(false);
    link.SetCommPort(1);
    ASSERT_TRUE(link.SetPortOpen(true));
    EXPECT_EQ(link.HeardHoldMs(), 265);
    // The device goes away: by the time the owner hears of it, nothing is
    // known of the adapter.
    link.Remove();
    ASSERT_TRUE(link.SetPortOpen(true));
    EXPECT_EQ(link.HeardHoldMs(), 0);
    link.SetHeardHoldMs(40);
  }
  testsupport::FakeComm anew;
  ASSERT_TRUE(anew.SetPortOpen(true));
  EXPECT_EQ(anew.HeardHoldMs(), 0);
}

// A close flushes what was just written; the bytes that came in meanwhile
// are not handed to the owner from inside the close (a link that hands
// its port over would take a frame after it stopped).
TEST_F(SerialOnPty, NoReceiveEventComesFromInsideTheClose) {
  ASSERT_TRUE(comm.SetPortOpen(true));
  ASSERT_TRUE(pty.Write(QByteArray::fromHex("02080102ff00")));
  ::usleep(50000);  // the bytes wait unread in the driver
  ASSERT_TRUE(comm.Output(std::uint8_t{0x55}));  // written from the event loop
  bool closing = true;
  int eventsInClose = 0;
  comm.SetOnComm([&] { eventsInClose += closing ? 1 : 0; });
  EXPECT_TRUE(comm.SetPortOpen(false));
  closing = false;
  EXPECT_EQ(eventsInClose, 0);
  EXPECT_EQ(pty.Read(1), QByteArray::fromHex("55"));
}

TEST(SerialSettings, ReadsAndRejectsSettingsTexts) {
  platform::SerialSettings s;
  ASSERT_TRUE(platform::SerialSettings::Parse("115200,e,7,2", s));
  EXPECT_EQ(s.baud, 115200);
  EXPECT_EQ(s.parity, 'E');
  EXPECT_EQ(s.dataBits, 7);
  EXPECT_EQ(s.stopBits, 2);
  EXPECT_EQ(s.Text(), "115200,E,7,2");
  for (const char* bad : {"", "19200", "19200,N,8", "x,N,8,1", "19200,Q,8,1", "19200,N,9,1",
                          "19200,N,8,3", "-5,N,8,1", "19200,N,8,1,1"})
    EXPECT_FALSE(platform::SerialSettings::Parse(bad, s)) << bad;
  SerialCommControl comm;
  EXPECT_FALSE(comm.SetSettings("nonsense"));
  EXPECT_EQ(comm.Settings(), "9600,N,8,1");
  // Set again and again, as the port scan does, each text says what it says.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(comm.SetSettings("115200,e,7,2"));
    EXPECT_EQ(comm.Settings(), "115200,E,7,2");
    EXPECT_FALSE(comm.SetSettings(""));
    EXPECT_EQ(comm.LastError(), "Invalid settings: ");
    EXPECT_EQ(comm.Settings(), "115200,E,7,2");
    EXPECT_TRUE(comm.SetSettings("19200,N,8,1"));
    EXPECT_TRUE(comm.SetSettings("19200,N,8,1"));
    EXPECT_EQ(comm.Settings(), "19200,N,8,1");
  }
}

// The latency timer of a USB serial adapter as Linux reports it, under a
// sysfs root of the test's own: the entry of the device a link resolves
// to, a number of 1 to 255 ms; anything else says nothing.
class LatencyTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.filePath("sys");
    // A link of the test's to a device under /dev, as /dev/serial/by-id
    // names an adapter.
    link = dir.filePath("usb-adapter-port0");
    ASSERT_TRUE(QFile::link("/dev/null", link));
  }
  // The entry of device `name` holds `text`.
  void Report(const QString& name, const QByteArray& text) {
    const QString folder = root + "/class/tty/" + name + "/device";
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile f(folder + "/latency_timer");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  }
  QTemporaryDir dir;
  QString root, link;
};

TEST_F(LatencyTimer, IsReadFromTheEntryOfTheDeviceTheNameResolvesTo) {
  struct Case {
    QByteArray text;
    int ms;
  };
  const Case cases[] = {
      {"16\n", 16}, {"64\n", 64}, {"1", 1}, {"255\n", 255}, {" 128 \n", 128},
      {"0\n", 0},   {"256\n", 0}, {"-4\n", 0}, {"abc\n", 0}, {"", 0}, {"12ms\n", 0},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(Report("null", c.text));
    EXPECT_EQ(platform::ReadLatencyTimerMs(link, root), c.ms) << c.text.toStdString();
    EXPECT_EQ(platform::ReadLatencyTimerMs("/dev/null", root), c.ms) << c.text.toStdString();
  }
}

TEST_F(LatencyTimer, NoEntryOrANameOutsideDevSaysNothing) {
  // No entry for the device.
  EXPECT_EQ(platform::ReadLatencyTimerMs(link, root), 0);
  EXPECT_EQ(platform::ReadLatencyTimerMs(link, dir.filePath("no-such-root")), 0);
  // A file outside /dev with an entry of its name, and names that do not
  // resolve, are no device: the entry is never read.
  ASSERT_NO_FATAL_FAILURE(Report("plain", "64\n"));
  QFile plain(dir.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_EQ(platform::ReadLatencyTimerMs(plain.fileName(), root), 0);
  ASSERT_NO_FATAL_FAILURE(Report("..", "64\n"));
  for (const QString& name : {QString("/dev/no-such-tty"), QString("/dev/../") + dir.filePath("plain"),
                              QString("../../plain"), QString()})
    EXPECT_EQ(platform::ReadLatencyTimerMs(name, root), 0) << name.toStdString();
}

TEST_F(SerialOnPty, APseudoTerminalReportsNoLatencyTimer) {
  ASSERT_TRUE(comm.SetPortOpen(true));
  EXPECT_EQ(comm.LatencyTimerMs(), 0);
}

// The low latency a serial control asks of the port's adapter as the port
// opens, and the flags it puts back before the port closes, against an
// adapter that answers as a test says. The port's flags before the ask are
// 0x10000040; low latency is their bit 0x2000.
using testsupport::LowLatencyAdapter;
using Ask = LowLatencyAdapter::Ask;

class LatencyAskedOnPty : public ::testing::Test {
 protected:
  // A serial control set up as the links set theirs, on port 1: the pty.
  std::unique_ptr<SerialCommControl> Control() {
    auto c = std::make_unique<SerialCommControl>();
    c->SetCommPort(1);
    EXPECT_TRUE(c->SetSettings("19200,N,8,1"));
    c->SetRThreshold(1);
    c->SetInputMode(platform::kInputModeBinary);
    return c;
  }
  void SetUp() override {
    ASSERT_TRUE(pty.Ok());
    ports.Offer(pty.SlavePath());
  }

  testsupport::PseudoTerminal pty;
  testsupport::OfferedPorts ports;
};

TEST_F(LatencyAskedOnPty, TheOpeningPortAsksForLowLatencyAndReportsTheTimerItRunsThen) {
  LowLatencyAdapter adapter(16, Ask::Honoured);
  auto comm = Control();
  ASSERT_TRUE(comm->SetPortOpen(true));
  ASSERT_EQ(adapter.sets.size(), 1u);
  EXPECT_EQ(adapter.sets[0].flags, 0x10002040);
  EXPECT_TRUE(adapter.sets[0].portOpen);
  EXPECT_EQ(comm->LatencyTimerMs(), 1);
  // The port works as before.
  ASSERT_TRUE(comm->Output(std::uint8_t{0x5A}));
  EXPECT_EQ(pty.Read(1), QByteArray::fromHex("5a"));
}

// Every way a port closes: the flags go back as they were while the port
// is still open, once, and the adapter runs its own latency again.
TEST_F(LatencyAskedOnPty, TheFlagsGoBackAsTheyWereBeforeThePortClosesWhateverClosesIt) {
  struct Path {
    const char* name;
    std::function<void(std::unique_ptr<SerialCommControl>&, testsupport::PseudoTerminal&)> close;
  };
  const Path paths[] = {
      // The link closing it as it hands the port to a transfer, or the
      // program's own close.
      {"closed", [](auto& comm, auto&) { EXPECT_TRUE(comm->SetPortOpen(false)); }},
      // The device gone: the control closes the port itself.
      {"device gone",
       [](auto& comm, auto& line) {
         int removals = 0;
         comm->SetOnRemoved([&] { ++removals; });
         line.Close();
         EXPECT_TRUE(QTest::qWaitFor([&] { return removals == 1; }, 5000));
         comm->SetOnRemoved(nullptr);
       }},
      // The program ending with the port open.
      {"control destroyed", [](auto& comm, auto&) { comm.reset(); }},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    testsupport::PseudoTerminal line;
    ASSERT_TRUE(line.Ok());
    ports.Offer(line.SlavePath());
    LowLatencyAdapter adapter(16, Ask::Honoured);
    auto comm = Control();
    ASSERT_TRUE(comm->SetPortOpen(true));
    EXPECT_TRUE(adapter.Low());
    path.close(comm, line);
    if (comm) {
      EXPECT_FALSE(comm->PortOpen());
    }
    ASSERT_EQ(adapter.sets.size(), 2u);
    EXPECT_EQ(adapter.sets[1].flags, 0x10000040);
    EXPECT_EQ(adapter.History(), "ask, back");
    EXPECT_EQ(adapter.TimerMs(), 16);
    // A second close puts nothing back.
    if (comm) {
      EXPECT_TRUE(comm->SetPortOpen(false));
    }
    EXPECT_EQ(adapter.sets.size(), 2u);
  }
}

TEST_F(LatencyAskedOnPty, APortThatOpensAgainAsksAgainAndPutsBackAgain) {
  LowLatencyAdapter adapter(32, Ask::Honoured);
  auto comm = Control();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(comm->SetPortOpen(true));
    EXPECT_EQ(comm->LatencyTimerMs(), 1);
    ASSERT_TRUE(comm->SetPortOpen(false));
  }
  EXPECT_EQ(adapter.History(), "ask, back, ask, back");
}

// Where the system refuses the flags, or has them set already, the port
// opens and works as it would without the ask, and nothing is put back.
TEST_F(LatencyAskedOnPty, ARefusalOrAFlagSetAlreadyChangesNothing) {
  struct Case {
    const char* name;
    std::optional<int> flags;  // what the system reports
    bool setWorks;
    int latencyMs;  // what the system reports as the timer
    std::vector<int> sets;
  };
  const Case cases[] = {
      {"no flags", std::nullopt, true, 0, {}},
      {"the set refused", 0x40, false, 0, {0x2040}},
      {"the set refused, a timer reported", 0x40, false, 16, {0x2040}},
      {"low latency set already", 0x2040, true, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> sets;
    platform::SetSerialLatencyCallsForTest(
        {[&](const platform::OpenSerialPort&) { return c.flags; },
         [&](const platform::OpenSerialPort&, int flags) {
           sets.push_back(flags);
           return c.setWorks;
         },
         [&](const platform::OpenSerialPort&) { return c.latencyMs; }});
    auto comm = Control();
    QByteArray received;
    comm->SetOnComm([&] { received += comm->Input(); });
    ASSERT_TRUE(comm->SetPortOpen(true)) << comm->LastError().toStdString();
    EXPECT_EQ(comm->LatencyTimerMs(), c.latencyMs);
    ASSERT_TRUE(pty.Write(QByteArray::fromHex("0102")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
    ASSERT_TRUE(comm->SetPortOpen(false));
    comm.reset();
    EXPECT_EQ(sets, c.sets);
    platform::SetSerialLatencyCallsForTest({});
  }
}

}  // namespace
