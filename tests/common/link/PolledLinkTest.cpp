// The polled link both programs' engines are built on: the port scan's
// place in the program's data, the countdown of requests without a valid
// frame and the resume after a dialog gave the port back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/link/PolledLink.h"
#include "common/link/Wire.h"
#include "support/FakeComm.h"

namespace common::link {
namespace {

// Link data as a program keeps it (PortFixed as a number, as one of them
// stores it).
struct State {
  int PortIndex = 0;
  int PortFixed = 0;
  int BaudRate = 0;
  int MonitorInterval = 0;
  int PollCountdown = 0;
};

// An engine whose poll tick sends one request and restarts the poll at the
// live period, or at 200 ms once the countdown ran out.
class TickingLink : public PolledLink<State> {
 public:
  explicit TickingLink(State& s) : PolledLink(s, 30) {}
  std::vector<bool> ticks;  // portOpen of every poll tick
  std::vector<bool> exhausted;

  const LinkActions& OnTimer(int id, bool portOpen) override {
    LinkActions& a = NewActions();
    if (id != kPollTimer) return a;
    ticks.push_back(portOpen);
    PollTicked(a);
    if (!portOpen) return a;
    RequestWhenLineFree(a);
    exhausted.push_back(RequestSent(a));
    a.Set(kPollTimer, exhausted.back() ? 200 : LivePeriodMs());
    return a;
  }
  void TakeByte(std::uint8_t, LinkActions&) override {}
  // A valid frame came.
  void Frame() { FrameArrived(NewActions()); }
  const LinkActions& OnPortRemoved() override { return NewActions(); }
  // One byte, which the ECU does not answer unless the test says.
  wire::Exchange WriteRequest(LinkActions& a) override {
    a.Send(0x55);
    return exchange;
  }
  wire::Exchange exchange{1, 0};
};

// What the program did not hear while it stood still is no silence of the
// ECU's: an alive link's silence is measured again from then; a lost one
// stays lost.
TEST(PolledLink, AProgramThatStoodStillMeasuresAnAliveLinksSilenceFromThen) {
  State s{.BaudRate = 19200, .MonitorInterval = 5};
  TickingLink link(s);
  EXPECT_EQ(link.StoodStill({.atMs = 3000}).PeriodSet(1), -1);
  link.Frame();
  EXPECT_EQ(link.StoodStill({.atMs = 6000}).PeriodSet(1), 2000);
}

TEST(PolledLink, TheScanMovesOnTheProgramsPortIndexWithItsFixAndBaudRate) {
  State s{.PortIndex = 4, .PortFixed = 2, .BaudRate = 38400};
  TickingLink link(s);
  EXPECT_EQ(link.PollTimer(), 0);
  EXPECT_EQ(link.WatchdogTimer(), 1);
  EXPECT_TRUE(link.ScanFixed());
  EXPECT_EQ(link.ScanBaudRate(), 38400);
  link.ScanIndex() = 7;
  EXPECT_EQ(s.PortIndex, 7);
  s.PortFixed = 0;
  EXPECT_FALSE(link.ScanFixed());
}

TEST(PolledLink, EveryRequestStopsThePollAndTheCountdownRunsOutOnceAndStaysAtZero) {
  State s{.MonitorInterval = 7, .PollCountdown = 2};
  TickingLink link(s);
  struct Step {
    int countdownAfter;
    bool exhausted;
    int pollPeriod;
  };
  const Step steps[] = {{1, false, 70}, {0, true, 200}, {0, true, 200}};
  for (const Step& step : steps) {
    const LinkActions a = link.OnTimer(0, true);
    EXPECT_TRUE(a.Kills(0));
    EXPECT_EQ(a.PeriodSet(1), -1);
    EXPECT_EQ(s.PollCountdown, step.countdownAfter);
    EXPECT_EQ(link.exhausted.back(), step.exhausted);
    EXPECT_EQ(a.PeriodSet(0), step.pollPeriod);
  }
}

TEST(PolledLink, ResumeAfterADialogTicksOnceThenTakesTheCountdownAndPollsAt50Ms) {
  for (bool portOpen : {true, false}) {
    State s{.MonitorInterval = 5, .PollCountdown = 1};
    TickingLink link(s);
    const LinkActions a = link.ResumeAfterDialog(10, portOpen);
    EXPECT_EQ(link.ticks, std::vector<bool>{portOpen});
    // The tick's own request does not eat into the new countdown.
    EXPECT_EQ(s.PollCountdown, 10) << portOpen;
    EXPECT_EQ(a.PeriodSet(0), 50) << portOpen;
    EXPECT_EQ(a.send.size(), portOpen ? 1u : 0u);
  }
}

TEST(PolledLink, AfterADialogTheCountdownLastsUntilTheFirstAnswerIsDueBehindAnySlowAdapter) {
  struct Case {
    int holdMs;
    int countdown;
  };
  // A 4-byte request and a 64-byte answer at 19200 baud with the 50 ms
  // poll: due 81 ms after the request behind a 32 ms hold, 304 ms behind
  // 255 ms (3 + 2 + 34 ms on the line, the hold, 10 ms of slack).
  const Case cases[] = {{32, 5}, {128, 5}, {255, 7}};
  for (const Case& c : cases) {
    State s{.BaudRate = 19200, .MonitorInterval = 5};
    TickingLink link(s);
    link.exchange = {4, 64};
    link.ResumeAfterDialog(5, true, {.atMs = 0, .holdMs = c.holdMs});
    EXPECT_EQ(s.PollCountdown, c.countdown) << c.holdMs << " ms";
    // Every tick before the answer is due leaves the link alive.
    link.exhausted.clear();
    for (int tick = 1; tick < c.countdown; ++tick) link.OnTimer(0, true);
    EXPECT_EQ(std::count(link.exhausted.begin(), link.exhausted.end(), true), 0) << c.holdMs << " ms";
    link.OnTimer(0, true);
    EXPECT_TRUE(link.exhausted.back()) << c.holdMs << " ms";
  }
}

}  // namespace
}  // namespace common::link
