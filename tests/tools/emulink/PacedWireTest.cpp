// The paced line between PC and ECU with its USB serial adapter, fed with
// bytes and moments: 10 bits a byte both ways, the adapter's bursts of 62
// bytes or what it holds when its latency timer runs out.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tools/emulink/PacedWire.h"

namespace emulink {
namespace {

using std::chrono::nanoseconds;
using Time = PacedWire::Time;

// A byte at 19200 baud takes 520833 ns, at 9600 1041667 ns, at 115200
// 86806 ns.
constexpr Time k19200Byte{520833};
constexpr Time k9600Byte{1041667};

QByteArray Bytes(int n, char first = 0) {
  QByteArray b;
  for (int i = 0; i < n; ++i) b += static_cast<char>(first + i);
  return b;
}

TEST(PacedWire, AByteTakesTenBitTimes) {
  EXPECT_EQ(PacedWire(9600, 16).ByteTime(), k9600Byte);
  EXPECT_EQ(PacedWire(19200, 16).ByteTime(), k19200Byte);
  EXPECT_EQ(PacedWire(115200, 16).ByteTime(), nanoseconds(86806));
}

TEST(PacedWire, ThePcsBytesReachTheEcuOneAtATimeAtTheLinesRate) {
  PacedWire wire(19200, 16);
  wire.PcSends("\x01\x02\x03\x04", Time(0));
  EXPECT_EQ(wire.EcuReceives(nanoseconds(520832)), QByteArray());
  EXPECT_EQ(wire.EcuReceives(nanoseconds(520833)), QByteArray("\x01"));
  EXPECT_EQ(wire.EcuReceives(nanoseconds(2083331)), QByteArray("\x02\x03"));
  EXPECT_EQ(wire.EcuReceives(nanoseconds(2083332)), QByteArray("\x04"));
  EXPECT_TRUE(wire.Quiet());
}

TEST(PacedWire, BytesSentWhileTheLineIsBusyWaitTheirTurnAndAnIdleLineStartsAtOnce) {
  PacedWire wire(9600, 16);
  wire.PcSends(Bytes(4), Time(0));
  wire.PcSends(Bytes(4, 4), nanoseconds(1000000));  // the first four are still going out
  EXPECT_EQ(wire.EcuReceives(nanoseconds(8333335)).size(), 7);
  EXPECT_EQ(wire.EcuReceives(nanoseconds(8333336)), QByteArray("\x07"));
  // The line was idle for 10 ms: the next byte takes one byte time from its send.
  wire.PcSends("\x09", nanoseconds(20000000));
  EXPECT_EQ(wire.NextChange(), nanoseconds(21041667));
  EXPECT_EQ(wire.EcuReceives(nanoseconds(21041667)), QByteArray("\x09"));
}

TEST(PacedWire, TheAdapterHandsOver62BytesAtOnceAndHoldsTheRestUntilItsTimerRunsOut) {
  // A 64-byte frame at 19200 with a 32 ms latency timer: the 62nd byte
  // is in before the timer of the first runs out.
  PacedWire wire(19200, 32);
  wire.EcuSends(Bytes(64), Time(0));
  EXPECT_EQ(wire.NextChange(), nanoseconds(32291646));
  EXPECT_EQ(wire.PcReceives(nanoseconds(32291645)), QByteArray());
  EXPECT_EQ(wire.PcReceives(nanoseconds(32291646)), Bytes(62));
  // The 63rd byte is in at 32812479 ns: the last two go 32 ms later.
  EXPECT_EQ(wire.NextChange(), nanoseconds(64812479));
  EXPECT_EQ(wire.PcReceives(nanoseconds(64812478)), QByteArray());
  EXPECT_FALSE(wire.Quiet());
  EXPECT_EQ(wire.PcReceives(nanoseconds(64812479)), Bytes(2, 62));
  EXPECT_TRUE(wire.Quiet());
  EXPECT_EQ(wire.NextChange(), std::nullopt);
}

TEST(PacedWire, WithA16MsTimerA64ByteFrameAt19200ComesInThreeBursts) {
  // 31 bytes are in 16 ms after the first, 31 more 16 ms after the 32nd,
  // and the last two 16 ms after the 63rd.
  PacedWire wire(19200, 16);
  wire.EcuSends(Bytes(64), Time(0));
  EXPECT_EQ(wire.PcReceives(nanoseconds(16520832)), QByteArray());
  EXPECT_EQ(wire.PcReceives(nanoseconds(16520833)), Bytes(31));
  EXPECT_EQ(wire.NextChange(), nanoseconds(32666656));
  EXPECT_EQ(wire.PcReceives(nanoseconds(32666656)), Bytes(31, 31));
  EXPECT_EQ(wire.NextChange(), nanoseconds(48812479));
  EXPECT_EQ(wire.PcReceives(nanoseconds(48812479)), Bytes(2, 62));
}

TEST(PacedWire, ALatencyTimerSetWhileBytesComeCountsForTheBytesHeldFromThen) {
  // The first 31 bytes of a 64-byte frame came behind a 16 ms timer; then
  // the timer is set to 1 ms: the 32nd byte is in at 16666656 ns and goes
  // 1 ms later with the one that came meanwhile, and so on two at a time.
  PacedWire wire(19200, 16);
  wire.EcuSends(Bytes(64), Time(0));
  EXPECT_EQ(wire.PcReceives(nanoseconds(16520833)), Bytes(31));
  wire.SetLatency(1);
  EXPECT_EQ(wire.NextChange(), nanoseconds(17666656));
  EXPECT_EQ(wire.PcReceives(nanoseconds(17666656)), Bytes(2, 31));
  EXPECT_EQ(wire.NextChange(), nanoseconds(18708322));
  EXPECT_EQ(wire.PcReceives(nanoseconds(18708322)), Bytes(2, 33));
  // Back to 16 ms: the 36th byte, in at 18749988 ns, and the rest wait
  // that long.
  wire.SetLatency(16);
  EXPECT_EQ(wire.NextChange(), nanoseconds(34749988));
  EXPECT_EQ(wire.PcReceives(nanoseconds(34749988)), Bytes(29, 35));
}

// The bursts the adapter hands over when the ECU sends `count` bytes at
// 0, as (moment in ns, bytes), found by asking for the next change.
using Bursts = std::vector<std::pair<long long, int>>;
Bursts BurstsOf(PacedWire wire, int count) {
  Bursts bursts;
  wire.EcuSends(Bytes(count), Time(0));
  while (const auto next = wire.NextChange()) {
    EXPECT_EQ(wire.PcReceives(*next - nanoseconds(1)), QByteArray()) << "before " << next->count();
    const QByteArray got = wire.PcReceives(*next);
    if (!got.isEmpty()) bursts.emplace_back(next->count(), static_cast<int>(got.size()));
  }
  return bursts;
}

TEST(PacedWire, TheLatencyTimerCountsFromTheFirstByteHeld) {
  // 4 bytes at 9600 with a 1 ms timer: each byte alone, 1 ms after it is
  // in (the next is not in within 1 ms).
  EXPECT_EQ(BurstsOf(PacedWire(9600, 1), 4),
            (Bursts{{2041667, 1}, {3083334, 1}, {4125001, 1}, {5166668, 1}}));
  // With a 32 ms timer all 8 as one, 32 ms after the first.
  EXPECT_EQ(BurstsOf(PacedWire(9600, 32), 8), (Bursts{{33041667, 8}}));
  // At 10000 baud a byte takes exactly 1 ms: with a 1 ms timer the second
  // byte is in as the first one's timer runs out and goes with it.
  EXPECT_EQ(BurstsOf(PacedWire(10000, 1), 3), (Bursts{{2000000, 2}, {4000000, 1}}));
  // Without an adapter timer every byte is handed over as it is in.
  EXPECT_EQ(BurstsOf(PacedWire(9600, 0), 3), (Bursts{{1041667, 1}, {2083334, 1}, {3125001, 1}}));
}

TEST(PacedWire, HoweverLateThePcLooksTheBytesComeInTheirOrder) {
  PacedWire wire(9600, 1);
  wire.EcuSends(Bytes(3), Time(0));
  EXPECT_EQ(wire.PcReceives(nanoseconds(100000000)), Bytes(3));
}

TEST(PacedWire, BothDirectionsRunAtTheSameTimeAndTheNextChangeIsTheEarlierOne) {
  PacedWire wire(19200, 16);
  wire.EcuSends(Bytes(10), Time(0));
  wire.PcSends("\x55", Time(0));
  EXPECT_EQ(wire.NextChange(), k19200Byte);
  EXPECT_EQ(wire.EcuReceives(k19200Byte), QByteArray("\x55"));
  EXPECT_EQ(wire.NextChange(), nanoseconds(16520833));
  EXPECT_EQ(wire.PcReceives(nanoseconds(16520833)), Bytes(10));
}

TEST(PacedWire, APulledCableDropsWhatWasOnItsWay) {
  PacedWire wire(19200, 16);
  wire.EcuSends(Bytes(64), Time(0));
  wire.PcSends(Bytes(4), Time(0));
  EXPECT_EQ(wire.PcReceives(nanoseconds(16520833)).size(), 31);
  wire.Clear();
  EXPECT_TRUE(wire.Quiet());
  EXPECT_EQ(wire.NextChange(), std::nullopt);
  EXPECT_EQ(wire.PcReceives(nanoseconds(100000000)), QByteArray());
  EXPECT_EQ(wire.EcuReceives(nanoseconds(100000000)), QByteArray());
}

TEST(PacedWire, AnEcuSlowerThanItsLineSpacesItsBytesByItsOwnByteTime) {
  // A byte every 2 ms at 19200: the first is in one line byte time after
  // it was sent, every other 2 ms after the one before; without a hold the
  // PC has each as it comes.
  PacedWire wire(19200, 0);
  wire.SetEcuByteTime(std::chrono::milliseconds(2));
  wire.EcuSends(Bytes(3), Time(0));
  EXPECT_EQ(wire.PcReceives(k19200Byte), Bytes(1));
  EXPECT_EQ(wire.PcReceives(k19200Byte + nanoseconds(1999999)), QByteArray());
  EXPECT_EQ(wire.PcReceives(k19200Byte + nanoseconds(2000000)), Bytes(1, 1));
  EXPECT_EQ(wire.NextChange(), k19200Byte + nanoseconds(4000000));
  // A time shorter than the line's leaves the line's.
  PacedWire fast(19200, 0);
  fast.SetEcuByteTime(nanoseconds(1000));
  fast.EcuSends(Bytes(2), Time(0));
  EXPECT_EQ(fast.PcReceives(2 * k19200Byte - nanoseconds(1)), Bytes(1));
  EXPECT_EQ(fast.PcReceives(2 * k19200Byte), Bytes(1, 1));
  // The PC's bytes keep the line's rate.
  wire.PcSends(Bytes(2), Time(0));
  EXPECT_EQ(wire.EcuReceives(2 * k19200Byte), Bytes(2));
}

}  // namespace
}  // namespace emulink
