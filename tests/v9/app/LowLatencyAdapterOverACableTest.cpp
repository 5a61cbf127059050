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
#include <optional>
#include <string>
#include <vector>

#include "LowLatencyCable.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "common/link/Wire.h"
#include "v9/app/CMainFrame.h"

namespace v9 {
namespace {

using testsupport::LowLatencyAdapter;
using testsupport::Transfer;

constexpr testsupport::PacedLine kLine{19200, 16};

using LowLatencyAdapterOverACable = testsupport::LowLatencyOf<ProgramOverACable>;

TEST_P(LowLatencyAdapterOverACable, ATransferEndsRightAndThePortsFlagsGoBackAtEveryClose) {
  const testsupport::LowLatencyCase& c = GetParam();
  adapter.emplace(emu, kLine.latencyMs, c.ask);
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine(kLine, 901));
  ASSERT_TRUE(WaitFor([&] { return frame->LiveValid && emu.Count("live-request") >= 3; }));
  EXPECT_EQ(adapter->Low(), adapter->Honours());
  const Pages before = PcPages();
  ASSERT_TRUE(testsupport::AtTheMoment(emu, "live-request", testsupport::kTenMsIntoAFrame, kLine, 64));
  const qsizetype transferLines = emu.Lines().size();
  const std::size_t transferSets = adapter->sets.size();
  ASSERT_NO_FATAL_FAILURE(RunTheTransfer(*frame, modal));
  ASSERT_TRUE(boxes.boxes.empty()) << testsupport::BoxText(boxes);

  const Pages after = PcPages();
  if (c.transfer == Transfer::ReadPage) {
    ExpectPagesRead(before, after, false);
  } else {
    ASSERT_TRUE(WaitForCommits(1));
    std::vector<int> changed;
    for (int id = 0; id < kPageCount; ++id)
      if (EcuPage(id) != ecuPages[id]) changed.push_back(id);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(EcuPage(changed[0]), after[changed[0]]);
  }
  ASSERT_NO_FATAL_FAILURE(testsupport::ExpectTheFlagsAskedAndPutBackAroundTheTransfer(
      *adapter, emu, transferSets, transferLines, {"frame"}, [&] { return ShownConnected(); }));
}

INSTANTIATE_TEST_SUITE_P(QueltECM9, LowLatencyAdapterOverACable, ::testing::ValuesIn(testsupport::kLowLatencyCases),
                         testsupport::LowLatencyCaseName);

}  // namespace
}  // namespace v9
