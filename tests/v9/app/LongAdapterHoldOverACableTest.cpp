// The whole program against the ECU emulator behind a USB serial adapter
// whose latency timer is longer than the 32 ms most cables use (64, 128
// and 255 ms), at 19200 baud with the default 50 ms period: the adapter
// holds the last bytes of every frame that long. The live link is shown
// connected within a few seconds and stays so while the ECU answers, and
// its waits come to count the hold. Once they do, a page read, and behind
// a 64 ms hold also the read of all pages and of the datalog memory, end
// right without a box but the success box.
#include <QTest>
#include <gtest/gtest.h>

#include "LongAdapterHold.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "TestSupport.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CUsbSpDlg.h"

namespace v9 {
namespace {

using testsupport::PacedLine;
using testsupport::Transfer;
using Case = testsupport::WireCase;

constexpr int kMemoryRecords = 30;

class BehindALongHold : public testsupport::LongHoldOf<ProgramOverACable> {
 protected:
  void StartOn(const PacedLine& line) {
    StartOnTheLine(line, 903, {QStringLiteral("--datalog=%1,2,3").arg(kMemoryRecords)});
  }
};

class LiveLinkBehindALongHoldOverACable : public BehindALongHold, public ::testing::WithParamInterface<PacedLine> {};

TEST_P(LiveLinkBehindALongHoldOverACable, IsShownConnectedWithinSecondsStaysSoAndLearnsTheHold) {
  ASSERT_NO_FATAL_FAILURE(StartOn(GetParam()));
  ExpectShownConnectedSoonAndThroughout(GetParam(), "live-request");
}

INSTANTIATE_TEST_SUITE_P(QueltECM9, LiveLinkBehindALongHoldOverACable, ::testing::ValuesIn(testsupport::kLongHolds),
                         testsupport::LineTestName);

class TransferBehindALongHoldOverACable : public BehindALongHold, public ::testing::WithParamInterface<Case> {};

TEST_P(TransferBehindALongHoldOverACable, EndsRightAndTheLinkStaysShownConnectedAfterIt) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartOn(c.line));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ShownConnected(); }, 5000)) << Status();
  ASSERT_NO_FATAL_FAILURE(ExpectTheHoldHeard(c.line));
  const Pages before = PcPages();
  ASSERT_TRUE(testsupport::AtTheMoment(emu, "live-request", c.moment, c.line, 64));
  if (c.transfer == Transfer::DatalogRead) {
    frame->RunDatalogMemory(MemoryOperation::Read, {}, nullptr);
  } else {
    ASSERT_TRUE(testsupport::PressTransferKey(*frame, c.transfer));
  }
  ASSERT_FALSE(modal.timedOut);

  const Pages after = PcPages();
  if (c.transfer == Transfer::DatalogRead) {
    ASSERT_EQ(boxes.boxes.size(), 1u) << testsupport::BoxText(boxes);
    EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
    EXPECT_EQ(frame->DatalogRecordCount, kMemoryRecords);
    EXPECT_EQ(after, before);
  } else {
    ASSERT_TRUE(boxes.boxes.empty()) << testsupport::BoxText(boxes);
    ExpectPagesRead(before, after, c.transfer == Transfer::ReadAll);
  }
  ExpectShownConnectedAfterTheTransfer();
}

INSTANTIATE_TEST_SUITE_P(QueltECM9, TransferBehindALongHoldOverACable, ::testing::ValuesIn(testsupport::LongHoldCases()),
                         testsupport::CaseTestName);

}  // namespace
}  // namespace v9
