// The transfer base on a host of the test's own: the quiet line it waits
// for comes from the line the machine takes over, its wait runs on a timer
// of its own, and what a machine asks of the port before the line is quiet
// goes nowhere and is counted (a debug build stops at it).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "ClockedHost.h"
#include "common/transfer/Transfer.h"

namespace common::transfer {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Host : TransferHost {
  bool open = false;
  int baud = 0;
  std::vector<Bytes> sent;
  std::map<int, int> timers;  // id -> period
  int purges = 0;
  bool OpenPort(int, int baudRate) override {
    baud = baudRate;
    return open = true;
  }
  void ClosePort() override { open = false; }
  void Send(const std::uint8_t* b, std::size_t n) override { sent.emplace_back(b, b + n); }
  void Purge() override { ++purges; }
  void SetTimer(int id, int ms) override { timers[id] = ms; }
  void KillTimer(int id) override { timers.erase(id); }
};

// A machine whose port opens at its timer 0 and which sends its request
// once the line is quiet; the test makes it ask for more.
class Machine : public Transfer {
 public:
  Machine(TransferHost& host, const Handover& handover) : Transfer(host, handover) {}
  void Begin() override { line_.SetTimer(0, 50); }
  void Send(std::uint8_t b) { line_.Send(&b, 1); }
  void SetTimer(int id) { line_.SetTimer(id, 10); }
  void WaitAgain() { AwaitQuietLine(); }
  int quietLines = 0;
  std::size_t taken = 0;
  std::vector<int> ticks;

 protected:
  void LineQuiet() override {
    ++quietLines;
    Send(0x51);
  }
  void Tick(int id) override {
    ticks.push_back(id);
    if (id == 0 && !PortOpen()) OpenPort(1);
  }
  void Take(const std::uint8_t*, std::size_t count) override { taken += count; }
  void KillAllTimers() override { line_.KillTimer(0); }
};

// `ask` is refused: in a debug build it stops the program, elsewhere it
// is counted and nothing reaches the host.
void ExpectRefused(Machine& m, Host& host, const std::function<void()>& ask) {
  const int refused = m.RefusedRequests();
  const auto sent = host.sent.size();
  const auto timers = host.timers;
#ifdef QT_NO_DEBUG
  ask();
  EXPECT_EQ(m.RefusedRequests(), refused + 1);
  EXPECT_EQ(host.sent.size(), sent);
  EXPECT_EQ(host.timers, timers);
#else
  EXPECT_DEATH(ask(), "TransferLine");
  static_cast<void>(refused);
  static_cast<void>(sent);
#endif
}

TEST(Transfer, AByteJustInsideTheLinksExchangeTimeRestartsTheWaitAndOneJustAfterItsEndIsTheMachines) {
  // The quiet time: the request's bytes and the reply's at the baud rate
  // (10 bits a byte, rounded up), the ECU's 2 ms turn, an adapter's 32 ms
  // hold and 10 ms of slack. The port opens at 50 ms.
  struct Case {
    Handover handover;
    int quietMs;
  };
  const Case cases[] = {
      {{19200, {4, 64}}, 3 + 2 + 34 + 32 + 10},
      {{19200, {64, 64}}, 34 + 2 + 34 + 32 + 10},
      {{9600, {4, 64}}, 5 + 2 + 67 + 32 + 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quietMs);
    testsupport::ClockedHost host;
    Machine m(host, c.handover);
    const long lastLeftOver = 50 + c.quietMs - 1;
    host.InjectAt(lastLeftOver, {0x78});
    host.Run(m, 50 + c.quietMs);
    EXPECT_EQ(host.openedBaud, c.handover.baudRate);
    EXPECT_LT(host.firstSentAt, 0) << "the request went out into the last of the link's exchange";
    host.Continue(m, lastLeftOver + c.quietMs);
    EXPECT_EQ(host.firstSentAt, lastLeftOver + c.quietMs);
    EXPECT_EQ(m.taken, 0u);
    // Right after the request: the machine's answer, not the link's.
    host.InjectAt(host.now + 1, {0x79, 0x7A});
    host.Continue(m, host.now + 1);
    EXPECT_EQ(m.taken, 2u);
    EXPECT_EQ(m.quietLines, 1);
    EXPECT_EQ(m.RefusedRequests(), 0);
  }
}

// A line that never goes quiet (bytes every 5 ms from just after the port
// opened, for ever) ends the wait 2000 ms after it began, however the
// bytes came; one that goes quiet after 1.5 s of them gives the machine
// its quiet line. Nothing goes out on the busy line, and what came is
// told.
TEST(Transfer, TheWaitForAQuietLineEndsTheTransfer2000MsAfterItBeganWhenTheLineNeverWentQuiet) {
  struct Case {
    const char* what;
    long bytesUntil;  // after the port opened at 50 ms
    bool waitedAgain;  // the wait of an open port begun again at 1000 ms
  };
  const Case cases[] = {
      {"bytes for ever after the port opened", 1000000, false},
      {"bytes for ever on an open port waited on again", 1000000, true},
      {"bytes for 1.5 s", 1500, false},
      {"bytes for 1.5 s on an open port waited on again", 1500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ClockedHost host;
    Machine m(host, {19200, {4, 64}});
    const long waitBegins = c.waitedAgain ? 1000 : 50;
    if (c.waitedAgain) {
      host.Run(m, 50 + 81);  // the port opens, the line is quiet: the request
      ASSERT_EQ(m.quietLines, 1);
      host.Continue(m, 1000);
      host.now = 1000;
      m.WaitAgain();
    } else {
      m.Begin();
    }
    host.InjectEvery(waitBegins + 5, waitBegins + c.bytesUntil, 5, 0x55);
    const std::size_t sentBefore = host.sent.size();
    const int quietBefore = m.quietLines;
    if (c.bytesUntil < 2000) {
      // Quiet 81 ms after the last byte, and no end after.
      host.Continue(m, waitBegins + c.bytesUntil + 80);
      EXPECT_EQ(m.quietLines, quietBefore);
      host.Continue(m, waitBegins + c.bytesUntil + 81);
      EXPECT_EQ(m.quietLines, quietBefore + 1);
      EXPECT_EQ(host.sent.size(), sentBefore + 1);
      host.Continue(m, waitBegins + 5000);
      EXPECT_FALSE(m.Finished());
      EXPECT_EQ(m.quietLines, quietBefore + 1);
      continue;
    }
    host.Continue(m, waitBegins + 5000);
    ASSERT_TRUE(m.Finished());
    EXPECT_EQ(m.Outcome(), TransferOutcome::Failed);
    EXPECT_EQ(host.now, waitBegins + 2000);
    // The bytes at 5, 10, ... 2000 ms.
    EXPECT_EQ(m.FailureText(), "The line did not go quiet: the ECU sent 400 bytes in 2 s, Please retry again.");
    EXPECT_EQ(host.sent.size(), sentBefore);
    EXPECT_EQ(m.quietLines, quietBefore);
    EXPECT_EQ(m.taken, 0u);
    EXPECT_FALSE(host.portOpen);
    EXPECT_TRUE(host.timers.empty());
    EXPECT_EQ(m.RefusedRequests(), 0);
  }
}

TEST(Transfer, TheWaitRunsOnATimerPastTheMachinesAndItsTicksNeverReachTheMachine) {
  Host host;
  Machine m(host, {19200, {4, 64}});
  m.Begin();
  m.OnTimer(0);
  const std::uint8_t left = 0x78;
  m.OnBytes(&left, 1);  // the wait begins again
  m.OnTimer(0);         // the machine's ticks wait with it
  m.OnTimer(Transfer::kQuietTimer);
  EXPECT_EQ(m.quietLines, 1);
  EXPECT_EQ(host.sent, std::vector<Bytes>{{0x51}});
  EXPECT_EQ(host.purges, 1);
  EXPECT_EQ(host.timers.count(Transfer::kQuietTimer), 0u);
  m.OnTimer(Transfer::kQuietTimer);  // a late tick of the wait
  EXPECT_EQ(m.ticks, std::vector<int>{0});
  EXPECT_EQ(m.quietLines, 1);
  EXPECT_EQ(m.RefusedRequests(), 0);
  // The machine's timers take the ids below the base's.
  EXPECT_EQ(Transfer::kQuietTimer, Transfer::kMachineTimers);
  m.SetTimer(Transfer::kMachineTimers - 1);
  EXPECT_EQ(host.timers.count(Transfer::kMachineTimers - 1), 1u);
  ExpectRefused(m, host, [&] { m.SetTimer(Transfer::kQuietTimer); });
  ExpectRefused(m, host, [&] { m.SetTimer(-1); });
}

TEST(Transfer, ASendBeforeTheLineIsQuietGoesNowhereAndIsCounted) {
  struct Case {
    const char* when;
    std::function<void(Machine&)> before;
  };
  const std::uint8_t left = 0x78;
  const Case cases[] = {
      {"before the port opened", [](Machine&) {}},
      {"while the line is waited on", [](Machine& m) { m.OnTimer(0); }},
      {"while bytes keep the wait going", [&](Machine& m) {
         m.OnTimer(0);
         m.OnBytes(&left, 1);
       }},
      {"while the open port's line is waited on again", [&](Machine& m) {
         m.OnTimer(0);
         m.OnTimer(Transfer::kQuietTimer);
         m.WaitAgain();
       }},
      {"after the transfer ended", [](Machine& m) {
         m.OnTimer(0);
         m.OnTimer(Transfer::kQuietTimer);
         m.Cancel();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    Host host;
    Machine m(host, {19200, {4, 64}});
    m.Begin();
    c.before(m);
    ExpectRefused(m, host, [&] { m.Send(0x52); });
  }
}

TEST(Transfer, AnOpenPortWaitedOnAgainGivesTheMachineAQuietLineOnceMore) {
  Host host;
  Machine m(host, {19200, {4, 64}});
  m.Begin();
  m.OnTimer(0);
  m.OnTimer(Transfer::kQuietTimer);
  m.WaitAgain();
  EXPECT_TRUE(m.WaitingForQuietLine());
  EXPECT_EQ(host.timers.at(Transfer::kQuietTimer), 81);
  m.OnTimer(Transfer::kQuietTimer);
  EXPECT_EQ(m.quietLines, 2);
  EXPECT_EQ(host.sent, (std::vector<Bytes>{{0x51}, {0x51}}));
  EXPECT_EQ(host.purges, 2);
  EXPECT_EQ(m.RefusedRequests(), 0);
}

}  // namespace
}  // namespace common::transfer
