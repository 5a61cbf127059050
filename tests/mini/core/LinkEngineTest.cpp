// The frame's live link driven by timer events and received bytes: the
// live poll, the word assembly, the decode, the countdown and the
// watchdog (the port scan is tried with both engines in
// tests/common/link).
#include <gtest/gtest.h>

#include <memory>

#include "FakeLink.h"
#include "mini/core/LinkEngine.h"
#include "mini/core/StaticTables.h"

namespace mini {
namespace {

using minitest::LiveFrameBytes;

// Adds nothing to the fixture but gives these tests a suite name of their own. Frame, port, timers
// and engine are made anew for each test.
class Link : public minitest::LinkOnAFakePort {};

// The second byte of the poll is LiveViewSelector (17 is 0x11); the other three stay the same.
// MonitorInterval counts in 10 ms, so 5 gives a 50 ms tick. Timer 1, the watchdog, is not running
// because no valid frame has come yet.
TEST_F(Link, TheTickOpensThePortWithItsSettingsAndSendsTheFourBytePoll) {
  f->LiveViewSelector = 17;
  Poll();
  EXPECT_TRUE(comm.PortOpen());
  EXPECT_EQ(comm.Settings(), "19200,N,8,1");
  EXPECT_EQ(comm.InputLen(), 1);
  EXPECT_EQ(comm.RThreshold(), 1);
  EXPECT_TRUE(comm.RTSEnable());
  EXPECT_EQ(comm.InputMode(), platform::kInputModeBinary);
  EXPECT_EQ(comm.InBufferSize(), 1024);
  EXPECT_EQ(comm.TakeWritten(), QByteArray::fromHex("8211" "89b8"));
  EXPECT_EQ(comm.writes, 1);  // the poll reaches the driver in one write
  EXPECT_EQ(timers.Period(0), 50);
  EXPECT_FALSE(timers.IsRunning(1));
}

// 0x1234 arrives as 34 12; joined the wrong way round it would read 0x3412. A word 24 other than
// zero is kept as the error code and also raises EcuErrorFlag.
TEST_F(Link, WordsJoinLowByteFirst) {
  Poll(LiveFrameBytes({{1, 0x1234}, {24, 5}}));
  EXPECT_EQ(f->LiveFrameWords[1], 0x1234);
  EXPECT_EQ(f->EcuErrorCode, 5);
  EXPECT_EQ(f->EcuErrorFlag, 1);
  EXPECT_EQ(f->LiveValid, 1);
  EXPECT_EQ(f->EcuConnected, 1);
}

// Each word has a value of its own, so a decode from the wrong word shows. Rpm, word 21, word 30
// and the record count in word 31 are taken as they are; many others are hundredths, such as 9800
// for 98.0.
TEST_F(Link, AFrameDecodesIntoTheLiveValues) {
  f->AfrMeterSource = 0;
  Poll(LiveFrameBytes({{1, 6500}, {2, 4095}, {3, 4550}, {4, 9800}, {5, 250}, {6, 10130}, {7, 1320},
                       {8, 10550}, {9, 2525}, {10, 150}, {11, 27000}, {12, 8500}, {14, 412},
                       {15, 8560}, {16, 2300}, {17, 900}, {18, 3100}, {19, 1500}, {20, 1250},
                       {21, 37}, {22, 1467}, {23, 0x0300}, {25, 6020}, {26, 1290}, {30, 44},
                       {31, 1234}}));
  EXPECT_FLOAT_EQ(f->LiveRpm, 6500);
  // Word 2 is a 12-bit reading over 5 V, so its highest value, 4095, is exactly 5.0.
  EXPECT_FLOAT_EQ(f->LiveTpsVolt, 5.0f);
  EXPECT_FLOAT_EQ(f->LiveTps, 45.5f);
  EXPECT_FLOAT_EQ(f->LiveMap, 98.0f);
  EXPECT_FLOAT_EQ(f->LiveAfVolt, 2.5f);
  EXPECT_FLOAT_EQ(f->LiveBarometer, 101.3f);
  EXPECT_FLOAT_EQ(f->LiveBattery, 13.2f);
  // Word 8 is sent with 100 added so that it can go below zero: 10550 is 105.5, less 100 is 5.5.
  EXPECT_FLOAT_EQ(f->LiveTableValue, 5.5f);
  EXPECT_FLOAT_EQ(f->LiveIgnition, 25.25f);
  EXPECT_FLOAT_EQ(f->LiveIgnitionPw, 1.5f);
  EXPECT_FLOAT_EQ(f->LiveInjDegree, 270.0f);
  EXPECT_FLOAT_EQ(f->LiveVe, 85.0f);
  EXPECT_FLOAT_EQ(f->LiveInjection, 4.12f);
  EXPECT_FLOAT_EQ(f->LiveEct, 85.6f);
  // The enrichment words carry offsets too, but not the same one: words 16 and 19 have 20 added
  // (2300 gives 3, 1500 gives -5), words 17 and 20 have 10 added (900 gives -1, 1250 gives 2.5).
  // Word 21 has none.
  EXPECT_FLOAT_EQ(f->LiveEnrichment[0], 3.0f);
  EXPECT_FLOAT_EQ(f->LiveEnrichment[1], -1.0f);
  EXPECT_FLOAT_EQ(f->LiveIat, 31.0f);
  EXPECT_FLOAT_EQ(f->LiveEnrichment[2], -5.0f);
  EXPECT_FLOAT_EQ(f->LiveEnrichment[3], 2.5f);
  EXPECT_FLOAT_EQ(f->LiveEnrichment[4], 37.0f);
  EXPECT_FLOAT_EQ(f->LiveAfrInternal, 14.67f);
  EXPECT_FLOAT_EQ(f->LiveAfr, 14.67f);
  EXPECT_FLOAT_EQ(f->LiveSpeed, 60.2f);
  EXPECT_FLOAT_EQ(f->LiveAfrWideband, 12.9f);
  EXPECT_FLOAT_EQ(f->LiveIdleTable, 44.0f);
  EXPECT_EQ(f->EcuDatalogRecords, 1234);
  EXPECT_EQ(f->EcuModelIndex, 3);
  EXPECT_EQ(f->EcuModelText, ModelTitle(3));
  EXPECT_EQ(f->EcuErrorFlag, 0);
  EXPECT_FLOAT_EQ(f->LiveHumidity, 0);
}

// Both AFR words are filled with different values, so taking word 22 by mistake would give 14.67.
TEST_F(Link, WithTheWidebandSourceTheAfrFollowsWord26) {
  f->AfrMeterSource = 1;
  Poll(LiveFrameBytes({{22, 1467}, {26, 1290}}));
  EXPECT_FLOAT_EQ(f->LiveAfr, 12.9f);
}

// The high byte of word 23 holds both facts: in 0x85 the top bit says set B and the rest is model
// 5. Page load and title follow a change only, so the same word sent again must leave both alone.
TEST_F(Link, Word23NamesTheRunningSetAndTheModel) {
  f->tab = 1;
  Poll(LiveFrameBytes({{23, 0x8500}}));
  EXPECT_EQ(f->EcuMapSetB, 1);
  EXPECT_EQ(f->EcuModelIndex, 5);
  EXPECT_EQ(f->EcuModelText, ModelTitle(5));
  EXPECT_EQ(f->pages[1].loads, 1);  // the set change reloaded the page
  f->EcuModelText = "kept";
  Poll(LiveFrameBytes({{23, 0x8500}}));
  EXPECT_EQ(f->EcuModelText, "kept");  // same model: no new title
  EXPECT_EQ(f->pages[1].loads, 1);
}

// The first frame has its marker bytes swapped and must not count as an answer, or a line with
// noise on it would look connected. The 62 bytes are 31 words, one short of a decode. A poll
// throws away what was gathered so far; otherwise the next frame's first word would complete the
// old one.
TEST_F(Link, AFrameWithoutTheMarkerIsDroppedAndThirtyOneWordsAreNeverDecoded) {
  Poll(LiveFrameBytes({{0, 0x7851}, {1, 3000}}));
  EXPECT_EQ(f->LiveValid, 0);
  EXPECT_FLOAT_EQ(f->LiveRpm, 0);
  EXPECT_EQ(f->PollCountdown, 0);  // its bytes are no answer
  Poll(LiveFrameBytes({{1, 3000}}).left(62));
  EXPECT_EQ(f->LiveValid, 0);
  Poll(LiveFrameBytes({{1, 3000}}));  // the next poll starts a new frame
  EXPECT_FLOAT_EQ(f->LiveRpm, 3000);
}

// The four extra bytes would be words 33 and 34. They must neither move RxWordCount past 32 nor
// overwrite the frame. The bytes are delivered without another poll, since a silent poll updates
// the views as well and would spoil the count of tracks.
TEST_F(Link, WordsAfterACompleteFrameDoNotDecodeItAgain) {
  Poll();
  const int tracks = f->pages[0].tracks;
  comm.Deliver(LiveFrameBytes({{1, 3000}}) + QByteArray::fromHex("01000200"));
  EXPECT_EQ(f->pages[0].tracks, tracks + 1);
  EXPECT_EQ(f->RxWordCount, 32);
  EXPECT_EQ(f->LiveFrameWords[1], 3000);
}

// A valid frame sets the countdown to 20 and each later poll takes one off: 19 after the first
// silent poll, 1 after 18 more, and 0 on the twentieth, which drops the link. The timers only
// record, so the watchdog does not step in; unlike it, the countdown leaves the port open.
TEST_F(Link, TwentySilentPollsLoseTheLinkAndClearTheValuesButNotLiveValid) {
  Poll(LiveFrameBytes({{1, 3000}, {24, 9}}));
  Poll();  // shows "connect"
  EXPECT_EQ(f->panes[2].second, kPaneConnected);
  EXPECT_TRUE(f->panes[2].first.startsWith("  USB Comm : Ecm module is connect"));
  EXPECT_EQ(f->panes[2].first.size(), QString("  USB Comm : Ecm module is connect").size() + 500);
  for (int i = 0; i < 18; ++i) Poll();
  EXPECT_EQ(f->EcuConnected, 1);
  EXPECT_EQ(f->PollCountdown, 1);
  Poll();
  EXPECT_EQ(f->EcuConnected, 0);
  EXPECT_EQ(f->PollCountdown, 0);
  EXPECT_FLOAT_EQ(f->LiveRpm, 0);
  EXPECT_EQ(f->EcuErrorCode, 0);
  EXPECT_EQ(f->LiveValid, 1);
  EXPECT_TRUE(f->panes[2].first.startsWith("  USB Comm : Ecm module is disconnect"));
  EXPECT_EQ(f->panes[2].second, kPaneDisconnected);
  const int tracks = f->pages[0].tracks;
  Poll();
  EXPECT_EQ(f->pages[0].tracks, tracks + 1);  // every silent poll updates the views
  EXPECT_EQ(f->PollCountdown, 0);
  EXPECT_TRUE(comm.PortOpen());
}

// Neither a lone byte nor 20 of the 32 words starts timer 1; the complete frame does, with 2000
// ms.
TEST_F(Link, OnlyAValidFrameArmsTheWatchdogAndNoPollStopsIt) {
  Poll(QByteArray::fromHex("78"));
  EXPECT_FALSE(timers.IsRunning(1));
  Poll(LiveFrameBytes({{1, 3000}}).left(40));
  EXPECT_FALSE(timers.IsRunning(1));
  Poll(LiveFrameBytes({{1, 3000}}));
  EXPECT_EQ(timers.Period(1), 2000);
  // Forgets the timer calls made so far, so that the loop below sees only those of the next two
  // polls.
  timers.sets.clear();
  Poll();
  Poll(QByteArray::fromHex("7851"));
  EXPECT_EQ(timers.Period(1), 2000);
  for (const auto& [id, ms] : timers.sets) EXPECT_NE(id, 1);  // neither restarts it
}

// An interval of 300 is a 3000 ms tick, longer than the 2000 ms watchdog. After the loss the tick
// must come back at 50 ms and not at 3000, so that the port is tried again soon. Word 23 gives
// model 4 first, which makes the cleared index visible.
TEST_F(Link, TheWatchdogClosesThePortClearsTheLinkAndRestartsTheTickAt50ms) {
  f->MonitorInterval = 300;  // a poll period above the watchdog's
  Poll(LiveFrameBytes({{1, 3000}, {5, 250}, {23, 0x0400}}));
  ASSERT_EQ(f->EcuConnected, 1);
  link.OnTimer(LinkEngine::kWatchdogTimer);
  EXPECT_FALSE(comm.PortOpen());
  EXPECT_FALSE(timers.IsRunning(1));
  EXPECT_EQ(timers.Period(0), 50);
  EXPECT_EQ(f->EcuConnected, 0);
  EXPECT_EQ(f->EcuModelIndex, 0);
  EXPECT_EQ(f->EcuModelIndexShown, 0);
  EXPECT_FLOAT_EQ(f->LiveRpm, 0);
  EXPECT_FLOAT_EQ(f->LiveAfVolt, 2.5f);  // kept
  EXPECT_EQ(f->LiveValid, 1);
  EXPECT_TRUE(f->panes[2].first.startsWith("  USB Comm : Ecu module is disconnect"));
  EXPECT_EQ(f->panes[2].second, kPaneDisconnected);
}

// Removing the device does not stop timer 1, so the link is still declared lost when it fires.
// That also restarts the tick, and the next poll opens the port again.
TEST_F(Link, ARemovedDeviceRightAfterAPollStillEndsInTheWatchdog) {
  Poll(LiveFrameBytes({{1, 3000}}));
  Poll();  // the poll leaves the watchdog running
  ASSERT_TRUE(timers.IsRunning(1));
  comm.Remove();
  EXPECT_EQ(timers.Period(1), 2000);
  link.OnTimer(LinkEngine::kWatchdogTimer);
  EXPECT_EQ(f->EcuConnected, 0);
  EXPECT_EQ(timers.Period(0), 50);
  Poll();
  EXPECT_TRUE(comm.PortOpen());  // the device is back
}

// With the tick stopped, nothing reopens the port until ResumeAfterDialog, which opens it at once.
// It sets the countdown to 5, where a valid frame sets 20, so an ECU that stays silent is given up
// sooner.
TEST_F(Link, ClosePortStopsBothTimersAndTheResumeGivesFivePolls) {
  Poll(QByteArray::fromHex("00"));
  link.ClosePort();
  EXPECT_FALSE(comm.PortOpen());
  EXPECT_FALSE(timers.IsRunning(0));
  EXPECT_FALSE(timers.IsRunning(1));
  link.ResumeAfterDialog(LinkEngine::kCountdownAfterDialog);
  EXPECT_TRUE(comm.PortOpen());
  EXPECT_EQ(f->PollCountdown, 5);
  EXPECT_TRUE(timers.IsRunning(0));
}

// 1 means this call opened the port. An open port is left as it is, even when another one is asked
// for.
TEST_F(Link, OpenPortOnAnOpenPortGivesZero) {
  EXPECT_EQ(link.OpenPort(1), 1);
  EXPECT_EQ(link.OpenPort(1), 0);
  EXPECT_EQ(link.OpenPort(2), 0);
}

// Copies the bytes with their count, so zero bytes are kept and the result does not depend on the
// actions object.
QByteArray Sent(const common::link::LinkActions& a) {
  return QByteArray(reinterpret_cast<const char*>(a.send.data()), static_cast<qsizetype>(a.send.size()));
}

// The engine alone, without a port: what it is fed and what it answers.
TEST(FedLink, TheEngineAnswersWithBytesAndTimersAndBytesOneByOneEqualOneBurst) {
  // Both passes must end in the same state, because the port may hand over a frame in pieces of
  // any size.
  for (bool oneByOne : {false, true}) {
    SCOPED_TRACE(oneByOne ? "one byte per call" : "one burst");
    auto f = std::make_unique<minitest::RecordingFrame>();
    f->MonitorInterval = 5;
    f->PagesReady = 1;
    f->LiveViewSelector = 7;
    LinkEngine engine(*f);
    EXPECT_TRUE(engine.OnTimer(0, false).send.empty());  // no port, no poll
    const auto poll = engine.OnTimer(0, true);
    EXPECT_EQ(Sent(poll), QByteArray::fromHex("8207" "89b8"));
    // -1 means the poll sets no period for the watchdog.
    EXPECT_EQ(poll.PeriodSet(1), -1);
    EXPECT_EQ(poll.PeriodSet(0), 50);

    const int tracks = f->pages[0].tracks;
    const QByteArray frame = LiveFrameBytes({{1, 3000}, {24, 2}});
    const auto* data = reinterpret_cast<const std::uint8_t*>(frame.constData());
    common::link::LinkActions answer;
    if (oneByOne) {
      // Each call replaces the answer, so the one left belongs to the last byte, which completes
      // the frame and starts the watchdog.
      for (qsizetype i = 0; i < frame.size(); ++i) answer = engine.OnBytes(data + i, 1);
    } else {
      answer = engine.OnBytes(data, static_cast<std::size_t>(frame.size()));
    }
    EXPECT_EQ(f->pages[0].tracks, tracks + 1);  // decoded once
    EXPECT_FLOAT_EQ(f->LiveRpm, 3000);
    EXPECT_EQ(f->EcuErrorCode, 2);
    EXPECT_EQ(f->EcuConnected, 1);
    EXPECT_EQ(answer.PeriodSet(1), 2000);
    EXPECT_TRUE(answer.send.empty());

    // The engine clears the frame's link state itself but only asks for the port and timer
    // changes; its caller has to carry them out.
    const auto lost = engine.OnTimer(1, true);
    EXPECT_TRUE(lost.closePort);
    EXPECT_EQ(lost.PeriodSet(0), 50);
    EXPECT_TRUE(lost.Kills(1));
    EXPECT_EQ(f->EcuConnected, 0);
  }
}

}  // namespace
}  // namespace mini
