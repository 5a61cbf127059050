// The whole program against the ECU emulator behind a USB serial adapter
// whose latency timer is longer than the 32 ms most cables use (64, 128
// and 255 ms), at 19200 baud with the default 50 ms poll: the adapter
// holds the last bytes of every live frame that long. The live link is
// shown connected within a few seconds and stays so while the ECU
// answers; a page read, and behind a 64 ms hold also the read of all pages
// and of the flash datalog, end right without a box but the success box.
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PacedLine.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "common/link/Wire.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CStatusBarWnd.h"
#include "mini/app/DatalogCommands.h"
#include "mini/core/LinkSetupRules.h"
#include "tools/ecu8emu/FlashLog.h"

namespace mini {
namespace {

using testsupport::PacedLine;
using testsupport::Transfer;
using Case = testsupport::WireCase;

constexpr int kSequence[] = {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25};
constexpr int kFlashRecords = 30;
// The page R moves on tab 0 with table set A: ignition by TPS, A.
constexpr int kTabPage = 1;

constexpr PacedLine kLongHolds[] = {{19200, 64}, {19200, 128}, {19200, 255}};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const PacedLine& line : kLongHolds) cases.push_back({Transfer::ReadPage, line, testsupport::kTenMsIntoAFrame});
  cases.push_back({Transfer::ReadAll, kLongHolds[0], testsupport::kHalfWayThroughAFrame});
  cases.push_back({Transfer::DatalogRead, kLongHolds[0], testsupport::kTenMsIntoAFrame});
  return cases;
}

class BehindALongHold : public ProgramOnTheEcu {
 protected:
  // No port's hold is known before a case, and none is left to the next.
  BehindALongHold() { common::link::wire::ForgetHolds(); }
  ~BehindALongHold() override { common::link::wire::ForgetHolds(); }

  // The ECU's pages differ from the program's, so that a read shows; the
  // link takes the line's baud rate as the link setup's APPLY does.
  void StartOn(const PacedLine& line) {
    auto ecuImage = std::make_unique<ParameterImage>();
    ecuImage->DefaultAll();
    ecuImage->EngineParams[3] = 77;
    ecuImage->IgnitionTpsMapA.Cells[2][3] = -1250;
    SeedPages(*ecuImage, kSequence);
    for (int i = 0; i < 808; ++i) store.Page(23)[i] = static_cast<std::uint16_t>(i * 5);
    ASSERT_NO_FATAL_FAILURE(Start(testsupport::PacedLineArgs(line)
                                      << QStringLiteral("--flash-records=%1").arg(kFlashRecords),
                                  "635AA5BA"));
    ApplyLinkSetup(*frame, {-1, common::link::BaudSelectionFor(line.baud), -1});
    ASSERT_EQ(frame->BaudRate, line.baud);
    ASSERT_TRUE(ShowActiveMainWindow({1366, 768}));
    ASSERT_NE(PackPage(frame->Image(), kTabPage), store.Page(kTabPage));
  }
  // The link pane green with live values coming, or red or without an ECU.
  bool ShownConnected() const { return frame->StatusBar->PaneColour(2) == 0x00FF00u && frame->LiveRpm > 0; }
  bool ShownLost() const { return frame->StatusBar->PaneColour(2) == 0x0000FFu || frame->EcuConnected == 0; }
  std::string Status() const { return frame->StatusBar->PaneText(2).toStdString(); }

  testsupport::BoxRecorder boxes;
};

class LiveLinkBehindALongHoldOverACable : public BehindALongHold, public ::testing::WithParamInterface<PacedLine> {};

TEST_P(LiveLinkBehindALongHoldOverACable, IsShownConnectedWithinSecondsAndStaysSoWhileTheEcuAnswers) {
  ASSERT_NO_FATAL_FAILURE(StartOn(GetParam()));
  const qint64 connectedAfterMs = testsupport::FirstHeldWithin([&] { return ShownConnected(); }, 5000);
  RecordProperty("ShownConnectedAfterMs", std::to_string(connectedAfterMs));
  testsupport::ExpectShownConnectedThroughout([&] { return ShownConnected(); }, [&] { return ShownLost(); },
                                              [&] { return Status(); }, emu, "live-poll");
}

INSTANTIATE_TEST_SUITE_P(QueltEFI8, LiveLinkBehindALongHoldOverACable, ::testing::ValuesIn(kLongHolds),
                         testsupport::LineTestName);

class TransferBehindALongHoldOverACable : public BehindALongHold, public ::testing::WithParamInterface<Case> {};

TEST_P(TransferBehindALongHoldOverACable, EndsRightAndTheLinkStaysShownConnectedAfterIt) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartOn(c.line));
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return ShownConnected(); }, 5000)) << Status();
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
  // The link takes the port back and goes on showing the ECU.
  const qint64 lostAfter = testsupport::FirstHeldWithin([&] { return ShownLost(); }, 3000);
  EXPECT_EQ(lostAfter, -1) << "shown lost " << lostAfter << " ms after the transfer: " << Status();
  EXPECT_TRUE(ShownConnected()) << Status();
}

INSTANTIATE_TEST_SUITE_P(QueltEFI8, TransferBehindALongHoldOverACable, ::testing::ValuesIn(Cases()),
                         testsupport::CaseTestName);

}  // namespace
}  // namespace mini
