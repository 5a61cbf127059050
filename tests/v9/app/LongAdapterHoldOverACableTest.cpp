// The whole program against the ECU emulator behind a USB serial adapter
// whose latency timer is longer than the 32 ms most cables use (64, 128
// and 255 ms), at 19200 baud with the default 50 ms period: the adapter
// holds the last bytes of every frame that long. The live link is shown
// connected within a few seconds and stays so while the ECU answers; a
// page read, and behind a 64 ms hold also the read of all pages and of the
// datalog memory, end right without a box but the success box.
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ModalLoop.h"
#include "PacedLine.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "common/link/Wire.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CStatusBarWnd.h"
#include "v9/app/CUsbSpDlg.h"
#include "v9/core/Defaults.h"
#include "v9/core/PageImage.h"
#include "v9/core/ScrambledImage.h"

namespace v9 {
namespace {

using testsupport::PacedLine;
using testsupport::Transfer;
using Case = testsupport::WireCase;

constexpr int kMemoryRecords = 30;
constexpr PacedLine kLongHolds[] = {{19200, 64}, {19200, 128}, {19200, 255}};

// All 18 pages behind a longer hold take minutes of wire time: 64 ms only.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const PacedLine& line : kLongHolds) cases.push_back({Transfer::ReadPage, line, testsupport::kTenMsIntoAFrame});
  cases.push_back({Transfer::ReadAll, kLongHolds[0], testsupport::kHalfWayThroughAFrame});
  cases.push_back({Transfer::DatalogRead, kLongHolds[0], testsupport::kTenMsIntoAFrame});
  return cases;
}

using Pages = std::array<PageWords, kPageCount>;

class BehindALongHold : public ProgramOnTheEcu {
 protected:
  // No port's hold is known before a case, and none is left to the next.
  BehindALongHold() { common::link::wire::ForgetHolds(); }
  ~BehindALongHold() override { common::link::wire::ForgetHolds(); }

  // The ECU holds pages of their own; the link takes the line's baud rate
  // as the setup's Apply does.
  void StartOn(const PacedLine& line) {
    auto source = std::make_unique<FrameModel>();
    ResetAllDefaults(*source);
    Scramble(*source, 903);
    ecu9emu::EcuPageStore seeded;
    for (int id = 0; id < kPageCount; ++id) {
      ecuPages[id] = PackPage(*source, id);
      seeded.SetPage(id, ecuPages[id]);
    }
    ASSERT_TRUE(emu.SeedPages(seeded));
    windowSize = {1366, 768};
    ASSERT_NO_FATAL_FAILURE(
        StartEcu(testsupport::PacedLineArgs(line) << QStringLiteral("--datalog=%1,2,3").arg(kMemoryRecords)));
    ASSERT_NO_FATAL_FAILURE(Start());
    frame->BaudRate = line.baud;
    ASSERT_TRUE(ShowActiveMainWindow(windowSize));
  }
  Pages PcPages() const {
    Pages pages;
    for (int id = 0; id < kPageCount; ++id) pages[id] = PackPage(*frame, id);
    return pages;
  }
  // The link pane green with live values coming, or red or without them.
  bool ShownConnected() const {
    return frame->StatusBar->PaneColour(2) == platform::RGB(0, 255, 0) && frame->LiveRpm > 0;
  }
  bool ShownLost() const { return frame->StatusBar->PaneColour(2) == platform::RGB(255, 0, 0) || !frame->LiveValid; }
  std::string Status() const { return frame->StatusBar->PaneText(2).toStdString(); }

  Pages ecuPages;
  testsupport::BoxRecorder boxes{platform::IDYES};
  testsupport::ModalLoop modal;
};

class LiveLinkBehindALongHoldOverACable : public BehindALongHold, public ::testing::WithParamInterface<PacedLine> {};

TEST_P(LiveLinkBehindALongHoldOverACable, IsShownConnectedWithinSecondsAndStaysSoWhileTheEcuAnswers) {
  ASSERT_NO_FATAL_FAILURE(StartOn(GetParam()));
  const qint64 connectedAfterMs = testsupport::FirstHeldWithin([&] { return ShownConnected(); }, 5000);
  RecordProperty("ShownConnectedAfterMs", std::to_string(connectedAfterMs));
  testsupport::ExpectShownConnectedThroughout([&] { return ShownConnected(); }, [&] { return ShownLost(); },
                                              [&] { return Status(); }, emu, "live-request");
}

INSTANTIATE_TEST_SUITE_P(QueltECM9, LiveLinkBehindALongHoldOverACable, ::testing::ValuesIn(kLongHolds),
                         testsupport::LineTestName);

class TransferBehindALongHoldOverACable : public BehindALongHold, public ::testing::WithParamInterface<Case> {};

TEST_P(TransferBehindALongHoldOverACable, EndsRightAndTheLinkStaysShownConnectedAfterIt) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartOn(c.line));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ShownConnected(); }, 5000)) << Status();
  const Pages before = PcPages();
  ASSERT_TRUE(testsupport::AtTheMoment(emu, "live-request", c.moment, c.line, 64));
  if (c.transfer == Transfer::DatalogRead) {
    frame->RunDatalogMemory(CUsbSpDlg::kReadLog, {}, nullptr);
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
    // The one page read (or every page) is the ECU's, the others as they were.
    int read = 0;
    for (int id = 0; id < kPageCount; ++id) {
      if (after[id] == ecuPages[id] && before[id] != ecuPages[id]) ++read;
      else EXPECT_EQ(after[id], before[id]) << "page " << id;
    }
    EXPECT_EQ(read, c.transfer == Transfer::ReadAll ? kPageCount : 1);
  }
  // The link takes the port back and goes on showing the ECU.
  const qint64 lostAfter = testsupport::FirstHeldWithin([&] { return ShownLost(); }, 3000);
  EXPECT_EQ(lostAfter, -1) << "shown lost " << lostAfter << " ms after the transfer: " << Status();
  EXPECT_TRUE(ShownConnected()) << Status();
}

INSTANTIATE_TEST_SUITE_P(QueltECM9, TransferBehindALongHoldOverACable, ::testing::ValuesIn(Cases()),
                         testsupport::CaseTestName);

}  // namespace
}  // namespace v9
