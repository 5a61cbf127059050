// Every transfer kind started while the live link's last frame is still on
// its way: its 64 bytes reach the PC in four pieces 50 ms apart, the last
// long after the line would have been quiet had the first been all. The
// transfer's first request leaves only after that last byte has come, and
// with nothing of the frame left in the port.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "FakeLink.h"
#include "TransferStart.h"
#include "mini/core/BootloaderProtocol.h"
#include "mini/core/EcuTransfer.h"
#include "mini/core/FlashDatalogTransfer.h"
#include "mini/core/IdentitySearch.h"

namespace mini {
namespace {

// The dialog's port and timers on a clock of the test's own; the bytes
// the ECU sends arrive at the moments given, nothing answers the PC.
class Clocked : public TransferHost {
 public:
  bool portOpen = false;
  long now = 0;
  long firstSentAt = -1;
  // The bytes that had arrived and not gone to the machine when the PC
  // sent its first byte.
  std::size_t heldAtFirstSend = 0;
  // The first timer set after the port opened: the wait for a quiet line.
  int quietTimer = -1;
  std::map<int, std::pair<long, int>> timers;   // id -> (due, period)
  std::multimap<long, std::uint8_t> toPc;       // due -> byte

  bool OpenPort(int, int) override { return portOpen = justOpened_ = true; }
  void ClosePort() override { portOpen = false; }
  void Send(const std::uint8_t*, std::size_t n) override {
    if (firstSentAt >= 0 || n == 0) return;
    firstSentAt = now;
    heldAtFirstSend = static_cast<std::size_t>(std::distance(toPc.begin(), toPc.upper_bound(now)));
  }
  void Purge() override { toPc.erase(toPc.begin(), toPc.upper_bound(now)); }
  void SetTimer(int id, int ms) override {
    if (std::exchange(justOpened_, false)) quietTimer = id;
    timers[id] = {now + ms, ms};
  }
  void KillTimer(int id) override { timers.erase(id); }
  // Bytes as the ECU sends them, arriving `at`.
  void InjectAt(long at, const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t b : bytes) toPc.insert({at, b});
  }
  // Bytes that arrive the moment timer `id` next fires, their receive
  // event behind its tick (as a busy GUI thread may handle them).
  void AtTick(int id, const std::vector<std::uint8_t>& bytes) {
    tickTimer_ = id;
    tickBytes_ = bytes;
  }
  bool TickBytesArrived() const { return tickTimer_ < 0; }

  // One receive event or timer tick, whichever is due first; false when
  // none is due before `untilMs`.
  bool Step(common::transfer::Transfer& m, long untilMs) {
    long due = untilMs;
    int timer = -1;
    for (auto& [id, t] : timers)
      if (t.first < due) due = t.first, timer = id;
    if (!toPc.empty() && toPc.begin()->first <= due) {
      now = toPc.begin()->first;
      std::vector<std::uint8_t> event;
      while (!toPc.empty() && toPc.begin()->first <= now) {
        event.push_back(toPc.begin()->second);
        toPc.erase(toPc.begin());
      }
      m.OnBytes(event.data(), event.size());
      return true;
    }
    if (timer < 0) return false;
    now = due;
    timers[timer].first = now + timers[timer].second;
    if (timer == tickTimer_) {
      InjectAt(now, tickBytes_);
      tickTimer_ = -1;
    }
    m.OnTimer(timer);
    return true;
  }

 private:
  bool justOpened_ = false;
  int tickTimer_ = -1;
  std::vector<std::uint8_t> tickBytes_;
};

struct Rig {
  minitest::RecordingFrame frame;
  DatalogStore store;
  int portFixed = 0;
  BootloaderProtocol protocol;
  common::firmware::FirmwareRecords records;
  Clocked line;
};

using Kind = testsupport::TransferKind<Rig>;

const PageCommitCode kCommit = {0x63, 0x5A, 0xA5, 0xBA};

const Kind kKinds[] = {
    {"ReadPage", [](Rig& r) { return std::make_unique<OnePageTransfer>(r.line, r.frame.Image(), 1, 1, 19200); }},
    {"SendPage",
     [](Rig& r) {
       return std::make_unique<OnePageTransfer>(r.line, r.frame.Image(), 1, PackPage(r.frame.Image(), 1), kCommit, 1,
                                                19200);
     }},
    {"ReadAllPages", [](Rig& r) { return AllPagesTransfer::Read(r.line, r.frame, 1); }},
    {"SendAllPages", [](Rig& r) { return AllPagesTransfer::Write(r.line, r.frame, 1, kCommit); }},
    {"FlashDatalogRead",
     [](Rig& r) {
       return std::make_unique<DatalogMemoryTransfer>(r.line, FlashDatalogExchange(r.store, 19200),
                                                      MemoryOperation::Read, common::datalog::MemorySettings{0, 0}, 1);
     }},
    {"FlashDatalogErase",
     [](Rig& r) {
       return std::make_unique<DatalogMemoryTransfer>(r.line, FlashDatalogExchange(r.store, 19200),
                                                      MemoryOperation::EraseConfig,
                                                      common::datalog::MemorySettings{2, 3}, 1);
     }},
    {"IdentitySearch", [](Rig& r) { return std::make_unique<IdentitySearch>(r.line, r.portFixed); }},
    testsupport::FirmwareUpdateKind<Rig>(),
};

class TransferStart : public ::testing::TestWithParam<Kind> {};

TEST_P(TransferStart, TheFirstRequestLeavesOnlyAfterTheLiveFramesLastByteHasCome) {
  testsupport::ExpectFirstRequestAfterTheLiveFramesLastByte(GetParam(), 0x07);
}

TEST_P(TransferStart, WhatThePortHoldsAsTheLineTurnsQuietIsDroppedBeforeTheFirstRequest) {
  testsupport::ExpectWhatThePortHoldsDroppedBeforeTheFirstRequest(GetParam(), 0x07);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TransferStart, ::testing::ValuesIn(kKinds), testsupport::KindTestName<Rig>);

}  // namespace
}  // namespace mini
