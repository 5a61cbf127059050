// Every transfer kind started while the live link's last frame is still on
// its way: its 64 bytes reach the PC in four pieces 50 ms apart, the last
// long after the line would have been quiet had the first been all. The
// transfer's first request leaves only after that last byte has come.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FakeLink.h"
#include "LinkFlagWriter.h"
#include "SimulatedLine.h"
#include "common/firmware/BootSequence.h"
#include "v9/core/BootloaderProtocol.h"
#include "v9/core/DatalogMemoryTransfer.h"
#include "v9/core/EcuInfoRequest.h"
#include "v9/core/PageTransfer.h"

namespace v9 {
namespace {

struct Rig {
  Rig() {
    frame->PortIndex = 2;
    frame->BaudRate = 19200;
    testsupport::SetLinkFlag(frame->LinkMode, 1);
    line.ecuConnected = false;  // only the first request is looked at
  }
  std::unique_ptr<FrameModel> frame = std::make_unique<FrameModel>();
  std::unique_ptr<DatalogStore> store = std::make_unique<DatalogStore>();
  linktest::RecordingPanes panes;
  LinkEngine link{*frame, panes};
  BootloaderProtocol protocol;
  common::firmware::FirmwareRecords records;
  SimulatedLine line;
};

struct Kind {
  const char* name;
  std::function<std::unique_ptr<common::transfer::Transfer>(Rig&)> make;
};
void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

const Kind kKinds[] = {
    {"ReadPage", [](Rig& r) { return PageTransfer::ReadPage(r.line, *r.frame, 3); }},
    {"WritePage", [](Rig& r) { return PageTransfer::WritePage(r.line, *r.frame, 3); }},
    {"ReadAllPages", [](Rig& r) { return PageTransfer::ReadAllPages(r.line, *r.frame); }},
    {"WriteAllPages", [](Rig& r) { return PageTransfer::WriteAllPages(r.line, *r.frame); }},
    {"DatalogMemoryRead", [](Rig& r) { return DatalogMemoryTransfer::Read(r.line, *r.store, 3, 19200); }},
    {"DatalogMemoryErase",
     [](Rig& r) { return DatalogMemoryTransfer::EraseConfig(r.line, *r.store, 3, 19200, 1, 2); }},
    {"EcuInformation", [](Rig& r) { return std::make_unique<EcuInfoRequest>(r.line, *r.frame, r.link); }},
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
  ASSERT_TRUE(r.line.sent.empty());
  const long opened = r.line.now;
  const long lastByteAt = opened + 5 + 3 * 50;
  for (long at = opened + 5; at <= lastByteAt; at += 50) r.line.InjectAt(at, std::vector<std::uint8_t>(16, 0x02));
  while (r.line.sent.empty() && r.line.Step(*t, 10000)) {
  }
  ASSERT_FALSE(r.line.sent.empty()) << "no request went out";
  EXPECT_GT(r.line.firstSentAt, lastByteAt);
  EXPECT_FALSE(t->Finished());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TransferStart, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace v9
