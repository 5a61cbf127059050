// The link setup dialog's rules: the ECU search and identity poll fed by
// timer events and bytes, and what APPLY writes into the frame.
#include <gtest/gtest.h>

#include <memory>

#include "ClockedHost.h"
#include "FakeLink.h"
#include "common/transfer/TransferPort.h"
#include "mini/core/IdentitySearch.h"
#include "platform/WindowTimers.h"
#include "mini/core/LinkSetupRules.h"
#include "mini/core/StaticTables.h"

namespace mini {
namespace {

// An identity answer: model, serial bytes, firmware in tenths.
QByteArray Answer(int model, const QByteArray& serial, int firmware) {
  QByteArray a(64, '\0');
  a[0] = 0x07;
  a[1] = static_cast<char>(model);
  for (int i = 0; i < 11 && i < serial.size(); ++i) a[2 + i] = serial[i];
  a[13] = static_cast<char>(firmware);
  a[14] = 0x55;
  a[15] = static_cast<char>(0xAA);
  return a;
}

// The search on a serial control of the test's own; the test ticks the
// timers itself (timer 0 the search, kQuietTimer the end of the quiet wait)
// where only the order of events counts.
class Search : public ::testing::Test {
 protected:
  void SetUp() override {
    search.onPortOpened = [this](int i) { opened.push_back(i); };
    search.onIdentity = [this](const EcuIdentity& id) { shown.push_back(id); };
    // The dialog has opened: the search's timer runs.
    search.Begin();
  }
  // The first tick opens the port; the line is quiet at once.
  void OpenOnAQuietLine() {
    search.OnTimer(0);
    ASSERT_TRUE(comm.PortOpen());
    search.OnTimer(IdentitySearch::kQuietTimer);
  }
  int portFixed = 0;
  minitest::FakeComm comm;
  platform::WindowTimers timers{[](int) {}};
  common::transfer::CommTransferHost host{
      comm, timers, IdentitySearch::kInBufferSize,
      [this](const std::uint8_t* data, std::size_t count) { search.OnBytes(data, count); },
      [this] { search.OnPortRemoved(); }};
  IdentitySearch search{host, portFixed};
  std::vector<int> opened;
  std::vector<EcuIdentity> shown;
};

// The search on the shared clocked host: bytes arrive over time and the
// timers fire when they are due. The port opens at 50 ms; the line is
// quiet once no byte has come for as long as the live exchange takes at
// 19200 baud: the 4-byte request (3 ms), the ECU's turn (2 ms), the
// 64-byte frame (34 ms), an adapter's hold (32 ms) and 10 ms of slack.
constexpr long kOpensAtMs = 50;
constexpr long kQuietMs = 3 + 2 + 34 + 32 + 10;
constexpr std::size_t kRequestBytes = 28;

struct ClockedSearch {
  ClockedSearch() { search.onLineBusy = [this](const QString& text) { told.push_back(text); }; }
  testsupport::ClockedHost host;
  int portFixed = 0;
  IdentitySearch search{host, portFixed};
  std::vector<QString> told;
};

TEST(ClockedSearchTest, OpensAPortAt19200AndRequestsTheIdentityEvery500msOnceTheLineIsQuiet) {
  ClockedSearch s;
  // The rest of a live frame: a byte every 5 ms for 100 ms after the port
  // opened. Each byte starts the wait for the quiet line again.
  constexpr long kLastByteAt = kOpensAtMs + 100;
  s.host.InjectEvery(kOpensAtMs + 5, kLastByteAt, 5, 0x78);
  s.host.Run(s.search, kLastByteAt + kQuietMs - 1);
  EXPECT_TRUE(s.host.portOpen);
  EXPECT_EQ(s.host.openedBaud, 19200);
  EXPECT_TRUE(s.host.sent.empty());
  s.host.Continue(s.search, kLastByteAt + kQuietMs);
  EXPECT_EQ(s.host.firstSentAt, kLastByteAt + kQuietMs);
  EXPECT_EQ(s.host.sent, (testsupport::ClockedHost::Bytes{0x01, 0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                           0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x55, 0xAA}));
  // Then every 500 ms while no identity came.
  for (int n = 2; n <= 4; ++n) {
    const long dueAt = kLastByteAt + kQuietMs + (n - 1) * 500;
    s.host.Continue(s.search, dueAt - 1);
    EXPECT_EQ(s.host.sent.size(), (n - 1) * kRequestBytes) << n;
    s.host.Continue(s.search, dueAt);
    EXPECT_EQ(s.host.sent.size(), n * kRequestBytes) << n;
  }
}

TEST_F(Search, ScansFromItsIndexUpTo256ThenFrom1) {
  comm.devices = {2};
  search.ScanIndex() = 254;
  for (int i = 0; i < 5; ++i) search.OnTimer(0);
  EXPECT_EQ(comm.triedPorts, (std::vector<int>{255, 256, 1, 2}));
  EXPECT_EQ(search.ScanIndex(), 1);
  EXPECT_EQ(opened, std::vector<int>{1});
}

TEST_F(Search, AFixedPortIsTheOnlyOneTried) {
  comm.devices = {};
  portFixed = 1;
  search.ScanIndex() = 3;
  search.OnTimer(0);
  search.OnTimer(0);
  EXPECT_EQ(comm.triedPorts, (std::vector<int>{4, 4}));
}

TEST_F(Search, AValidAnswerShowsTheIdentityAndStopsThePolling) {
  OpenOnAQuietLine();
  comm.Deliver(Answer(3, "ABC-12345678", 88).left(40));
  EXPECT_TRUE(shown.empty());
  comm.Deliver(Answer(3, "ABC-12345678", 88).mid(40));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].model, IdentityModelText(3));
  EXPECT_EQ(shown[0].serial, "ABC1234567");  // the '-' is left out
  EXPECT_EQ(shown[0].firmware, "8.8");
  EXPECT_EQ(shown[0].unitType, UnitTypeText());
  EXPECT_FALSE(timers.IsRunning(0));
  EXPECT_EQ(search.IdentityShown, 1);
  comm.TakeWritten();
  search.OnTimer(0);
  EXPECT_TRUE(comm.TakeWritten().isEmpty());
}

TEST_F(Search, AWrongAnswerIsDroppedWhenTheNextRequestRestartsIt) {
  OpenOnAQuietLine();
  QByteArray bad = Answer(3, "ABC", 5);
  bad[15] = 0x00;
  comm.Deliver(bad + QByteArray(10, 'x'));
  EXPECT_TRUE(shown.empty());
  search.OnTimer(0);
  comm.Deliver(Answer(24, "XYZ", 5));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].model.isEmpty());  // index outside 1..23
  EXPECT_EQ(shown[0].firmware, "0.5");
}

TEST_F(Search, ApplyStartsTheSearchAgain) {
  OpenOnAQuietLine();
  comm.Deliver(Answer(1, "A", 0));
  comm.TakeWritten();
  search.ClosePortForApply();
  EXPECT_FALSE(comm.PortOpen());
  search.Restart();
  EXPECT_EQ(search.IdentityShown, 0);
  EXPECT_EQ(timers.Interval(0), 50);
  search.OnTimer(0);
  EXPECT_TRUE(comm.PortOpen());
  EXPECT_TRUE(comm.TakeWritten().isEmpty());  // a new port waits for its quiet line
}

// The wait for a quiet line is bounded from when it began, whatever comes
// since: a byte every millisecond from the port's opening on ends it 2000
// ms later, not 2000 ms after the last byte.
TEST(ClockedSearchTest, ALineThatNeverGoesQuietStopsTheSearchAndSaysWhatCameTillApplyStartsItAgain) {
  ClockedSearch s;
  constexpr long kBoundAt = kOpensAtMs + 2000;
  s.host.InjectEvery(kOpensAtMs + 1, kBoundAt, 1, 'x');
  s.host.Run(s.search, kBoundAt - 1);
  EXPECT_TRUE(s.told.empty());
  EXPECT_TRUE(s.host.portOpen);
  s.host.Continue(s.search, kBoundAt);
  EXPECT_EQ(s.told, std::vector<QString>{"The line did not go quiet: the ECU sent 2000 bytes in 2 s, Please retry again."});
  EXPECT_FALSE(s.host.portOpen);
  EXPECT_TRUE(s.host.sent.empty());
  EXPECT_TRUE(s.host.timers.empty()) << "the search has stopped";
  // APPLY: a new port, a new wait; the line is quiet now and gets the
  // request.
  s.search.Restart();
  s.host.Continue(s.search, kBoundAt + kOpensAtMs + kQuietMs);
  EXPECT_TRUE(s.host.portOpen);
  EXPECT_EQ(s.host.firstSentAt, kBoundAt + kOpensAtMs + kQuietMs);
  EXPECT_EQ(s.host.sent.size(), kRequestBytes);
  EXPECT_EQ(s.host.timers.count(IdentitySearch::kQuietBoundTimer), 0u);
  EXPECT_EQ(s.told.size(), 1u);
}

TEST(LinkSetupRules, ListSelectionsOfTheFrameSettings) {
  EXPECT_EQ(PortSelectionFor(2), 2);
  EXPECT_EQ(PortSelectionFor(39), 39);
  EXPECT_EQ(PortSelectionFor(40), -1);
  EXPECT_EQ(BaudSelectionFor(57600), 3);
  EXPECT_EQ(BaudSelectionFor(14400), -1);
  const std::pair<int, int> intervals[] = {{5, 0}, {10, 1}, {20, 2}, {25, 3}, {50, 4}, {100, 5}, {7, 0}};
  for (auto [v, sel] : intervals) EXPECT_EQ(IntervalSelectionFor(v), sel) << v;
}

TEST(LinkSetupRules, ApplyWritesTheLinkSettingsAndStartsANewLiveRecordingOnlyWhenThePeriodChanged) {
  auto f = std::make_unique<FrameModel>();
  f->MonitorInterval = 5;
  f->Datalog.TimeStep = 0.05f;
  f->Datalog.RecordCount = 300;
  f->Datalog.Sample(0, 299) = 4000;
  ApplyLinkSetup(*f, {2, 4, 0});
  EXPECT_EQ(f->PortIndex, 2);
  EXPECT_EQ(f->BaudRate, 115200);
  EXPECT_EQ(f->MonitorInterval, 5);
  EXPECT_EQ(f->Datalog.RecordCount, 300);
  ApplyLinkSetup(*f, {2, 1, 1});
  EXPECT_EQ(f->MonitorInterval, 10);
  EXPECT_FLOAT_EQ(f->Datalog.TimeStep, 0.1f);
  EXPECT_EQ(f->Datalog.RecordCount, 2);  // a fresh live recording's two empty records
  EXPECT_EQ(f->Datalog.Sample(0, 299), 0);
  EXPECT_TRUE(f->Datalog.Live);
  // A second APPLY at the same period keeps what was recorded since.
  f->Datalog.RecordCount = 40;
  ApplyLinkSetup(*f, {2, 1, 1});
  EXPECT_EQ(f->Datalog.RecordCount, 40);
  f->PortIndex = 77;
  ApplyLinkSetup(*f, {-1, -1, -1});
  EXPECT_EQ(f->PortIndex, 77);  // no entry for port 78: the port stays
  EXPECT_EQ(f->BaudRate, 9600);
  EXPECT_EQ(f->MonitorInterval, 5);
  EXPECT_FLOAT_EQ(f->Datalog.TimeStep, 0.05f);
  // An opened file keeps its records and its step.
  f->Datalog.Live = false;
  f->Datalog.TimeStep = 0.25f;
  f->Datalog.RecordCount = 30;
  f->Datalog.Sample(0, 29) = 123456;
  ApplyLinkSetup(*f, {-1, -1, 5});
  EXPECT_EQ(f->MonitorInterval, 100);
  EXPECT_FLOAT_EQ(f->Datalog.TimeStep, 0.25f);
  EXPECT_EQ(f->Datalog.RecordCount, 30);
  EXPECT_EQ(f->Datalog.Sample(0, 29), 123456);
  EXPECT_FALSE(f->Datalog.Live);
}

}  // namespace
}  // namespace mini
