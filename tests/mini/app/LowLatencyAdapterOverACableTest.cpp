// The whole program against the ECU emulator over a line at 19200 baud
// behind a USB serial adapter of 16 ms, which either takes the low latency
// the program asks for as it opens the port (and holds the ECU's answers
// 1 ms from then on) or refuses it. Either way a page read or sent ends
// right without a box; the program asks at every opening of the port and
// puts the port's flags back before every close (the link handing the
// port to the transfer, the transfer ending), and an adapter that took
// the ask held 1 ms through every request of the transfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "LowLatencyCable.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "common/link/Wire.h"
#include "mini/app/CMainFrame.h"

namespace mini {
namespace {

using testsupport::LowLatencyAdapter;
using testsupport::Transfer;

// The page R and Enter move on tab 0 with table set A: ignition by TPS, A.
constexpr int kTabPage = 1;
constexpr testsupport::PacedLine kLine{19200, 16};

using LowLatencyAdapterOverACable = testsupport::LowLatencyOf<ProgramOverACable>;

TEST_P(LowLatencyAdapterOverACable, ATransferEndsRightAndThePortsFlagsGoBackAtEveryClose) {
  const testsupport::LowLatencyCase& c = GetParam();
  adapter.emplace(emu, kLine.latencyMs, c.ask);
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine(kLine, *EcuImage(), 5, {}));
  ASSERT_NE(PackPage(frame->Image(), kTabPage), store.Page(kTabPage));
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return ShownConnected(); }, kWaitMs)) << Status();
  EXPECT_EQ(adapter->Low(), adapter->Honours());
  const auto before = std::make_unique<ParameterImage>(frame->Image());
  ASSERT_TRUE(testsupport::AtTheMoment(emu, "live-poll", testsupport::kTenMsIntoAFrame, kLine, 64));
  const qsizetype transferLines = emu.Lines().size();
  const std::size_t transferSets = adapter->sets.size();
  ASSERT_NO_FATAL_FAILURE(RunTheTransfer(*frame, transfers));
  ASSERT_TRUE(boxes.boxes.empty()) << testsupport::BoxText(boxes);

  if (c.transfer == Transfer::ReadPage) {
    EXPECT_EQ(PackPage(frame->Image(), kTabPage), store.Page(kTabPage));
  } else {
    ASSERT_TRUE(WaitForCommits(1));
    EXPECT_EQ(EcuPage(kTabPage), PackPage(*before, kTabPage));
  }
  ASSERT_NO_FATAL_FAILURE(testsupport::ExpectTheFlagsAskedAndPutBackAroundTheTransfer(
      *adapter, emu, transferSets, transferLines, {"request", "block"}, [&] { return ShownConnected(); }));
}

INSTANTIATE_TEST_SUITE_P(QueltEFI8, LowLatencyAdapterOverACable, ::testing::ValuesIn(testsupport::kLowLatencyCases),
                         testsupport::LowLatencyCaseName);

}  // namespace
}  // namespace mini
