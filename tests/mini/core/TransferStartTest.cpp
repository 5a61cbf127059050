// Every transfer kind started while the live link's last frame is still on
// its way: its 64 bytes reach the PC in four pieces 50 ms apart, the last
// long after the line would have been quiet had the first been all. The
// transfer's first request leaves only after that last byte has come.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FakeLink.h"
#include "common/firmware/BootSequence.h"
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
  std::map<int, std::pair<long, int>> timers;   // id -> (due, period)
  std::multimap<long, std::uint8_t> toPc;       // due -> byte

  bool OpenPort(int, int) override { return portOpen = true; }
  void ClosePort() override { portOpen = false; }
  void Send(const std::uint8_t*, std::size_t n) override {
    if (firstSentAt < 0 && n > 0) firstSentAt = now;
  }
  void Purge() override { toPc.erase(toPc.begin(), toPc.upper_bound(now)); }
  void SetTimer(int id, int ms) override { timers[id] = {now + ms, ms}; }
  void KillTimer(int id) override { timers.erase(id); }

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
    m.OnTimer(timer);
    return true;
  }
};

struct Rig {
  minitest::RecordingFrame frame;
  DatalogStore store;
  int portFixed = 0;
  BootloaderProtocol protocol;
  common::firmware::FirmwareRecords records;
  Clocked line;
};

struct Kind {
  const char* name;
  std::function<std::unique_ptr<common::transfer::Transfer>(Rig&)> make;
};
void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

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
       return std::make_unique<FlashDatalogTransfer>(r.line, r.store, FlashDatalogTransfer::Job::Read, 0, 0, 1, 19200);
     }},
    {"FlashDatalogErase",
     [](Rig& r) {
       return std::make_unique<FlashDatalogTransfer>(r.line, r.store, FlashDatalogTransfer::Job::EraseConfig, 2, 3, 1,
                                                     19200);
     }},
    {"IdentitySearch", [](Rig& r) { return std::make_unique<IdentitySearch>(r.line, r.portFixed); }},
    {"FirmwareUpdate",
     [](Rig& r) {
       return std::make_unique<common::firmware::BootSequence>(r.line, r.protocol, r.records,
                                                               common::firmware::BootSettings{},
                                                               common::firmware::BootTexts{});
     }},
};

class TransferStart : public ::testing::TestWithParam<Kind> {};

TEST_P(TransferStart, TheFirstRequestLeavesOnlyAfterTheLiveFramesLastByteHasCome) {
  Rig r;
  auto t = GetParam().make(r);
  t->Begin();
  while (!r.line.portOpen && r.line.Step(*t, 10000)) {
  }
  ASSERT_TRUE(r.line.portOpen);
  ASSERT_LT(r.line.firstSentAt, 0);
  const long opened = r.line.now;
  const long lastByteAt = opened + 5 + 3 * 50;
  for (long at = opened + 5; at <= lastByteAt; at += 50)
    for (int i = 0; i < 16; ++i) r.line.toPc.insert({at, std::uint8_t{0x07}});
  while (r.line.firstSentAt < 0 && r.line.Step(*t, 10000)) {
  }
  ASSERT_GE(r.line.firstSentAt, 0) << "no request went out";
  EXPECT_GT(r.line.firstSentAt, lastByteAt);
  EXPECT_FALSE(t->Finished());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TransferStart, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mini
