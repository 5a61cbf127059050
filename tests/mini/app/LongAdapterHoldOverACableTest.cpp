// The whole program against the ECU emulator behind a USB serial adapter
// whose latency timer is longer than the 32 ms most cables use (64, 128
// and 255 ms), at 19200 baud with the default 50 ms poll: the adapter
// holds the last bytes of every live frame that long. The live link is
// shown connected within a few seconds and stays so while the ECU
// answers, and its waits come to count the hold. Once they do, a page
// read, and behind a 64 ms hold also the read of all pages and of the
// flash datalog, end right without a box but the success box.
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LongAdapterHold.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "TestSupport.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/DatalogCommands.h"
#include "tools/ecu8emu/FlashLog.h"

namespace mini {
namespace {

using testsupport::PacedLine;
using testsupport::Transfer;
using Case = testsupport::WireCase;

constexpr int kFlashRecords = 30;
// The page R moves on tab 0 with table set A: ignition by TPS, A.
constexpr int kTabPage = 1;

class OnALongHoldLine : public ProgramOverACable {
 protected:
  void StartOn(const PacedLine& line) {
    ASSERT_NO_FATAL_FAILURE(
        StartOnTheLine(line, *EcuImage(), 5, {QStringLiteral("--flash-records=%1").arg(kFlashRecords)}));
    ASSERT_NE(PackPage(frame->Image(), kTabPage), store.Page(kTabPage));
  }
};

using BehindALongHold = testsupport::LongHoldOf<OnALongHoldLine>;

class LiveLinkBehindALongHoldOverACable : public BehindALongHold, public ::testing::WithParamInterface<PacedLine> {};

TEST_P(LiveLinkBehindALongHoldOverACable, IsShownConnectedWithinSecondsStaysSoAndLearnsTheHold) {
  ASSERT_NO_FATAL_FAILURE(StartOn(GetParam()));
  ExpectShownConnectedSoonAndThroughout(GetParam(), "live-poll");
}

INSTANTIATE_TEST_SUITE_P(QueltEFI8, LiveLinkBehindALongHoldOverACable, ::testing::ValuesIn(testsupport::kLongHolds),
                         testsupport::LineTestName);

class TransferBehindALongHoldOverACable : public BehindALongHold, public ::testing::WithParamInterface<Case> {};

TEST_P(TransferBehindALongHoldOverACable, EndsRightAndTheLinkStaysShownConnectedAfterIt) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartOn(c.line));
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return ShownConnected(); }, 5000)) << Status();
  ASSERT_NO_FATAL_FAILURE(ExpectTheHoldHeard(c.line));
  const auto before = std::make_unique<ParameterImage>(frame->Image());
  ASSERT_TRUE(testsupport::AtTheMoment(emu, "live-poll", c.moment, c.line, 64));
  int result = QDialog::Accepted;
  if (c.transfer == Transfer::DatalogRead) {
    result = ReadFlashDatalog(*frame, frame);
  } else {
    ASSERT_TRUE(testsupport::PressTransferKey(*frame, c.transfer));
  }
  ASSERT_FALSE(transfers.timedOut);
  EXPECT_EQ(result, QDialog::Accepted);

  auto expected = std::make_unique<ParameterImage>(*before);
  if (c.transfer == Transfer::DatalogRead) {
    ASSERT_EQ(boxes.boxes.size(), 1u) << testsupport::BoxText(boxes);
    EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
    EXPECT_FLOAT_EQ(frame->Datalog.RecordCount, kFlashRecords);
    for (int n : {0, kFlashRecords - 1})
      for (int ch : {0, 14}) EXPECT_EQ(frame->Datalog.Sample(ch, n), ecu8emu::FlashLog::RecordValue(n, ch));
  } else {
    const bool all = c.transfer == Transfer::ReadAll;
    ASSERT_TRUE(boxes.boxes.empty()) << testsupport::BoxText(boxes);
    for (int id : kSequence)
      if (all || id == kTabPage) UnpackPage(*expected, id, store.Page(id));
    if (all) {
      EXPECT_EQ(frame->Page23Words, store.Page(23));
    }
  }
  for (int id : kSequence) EXPECT_EQ(PackPage(frame->Image(), id), PackPage(*expected, id)) << "page " << id;
  ExpectShownConnectedAfterTheTransfer();
}

INSTANTIATE_TEST_SUITE_P(QueltEFI8, TransferBehindALongHoldOverACable, ::testing::ValuesIn(testsupport::LongHoldCases()),
                         testsupport::CaseTestName);

}  // namespace
}  // namespace mini
