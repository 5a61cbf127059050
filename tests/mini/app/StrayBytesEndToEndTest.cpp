// The page reads of the whole program against the ECU emulator when other
// bytes come ahead of a page's words: a live frame that came late, the
// backlog of an ECU that answers slower than the live poll, or a stray
// byte still waiting in the port when a request goes out. R on tab 0 (the
// ignition map of set A, page 1) and Ctrl+R either read the ECU's pages
// right or end in their error box with the tune as it was; they never take
// those bytes as a page.
#include <algorithm>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "LinkLossOnTheEcu.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CdlgUSB.h"
#include "mini/core/EcuTransfer.h"

namespace mini {
namespace {

constexpr int kSequence[] = {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25};
// The page R reads on tab 0 with set A running.
constexpr int kTab0Page = 1;

struct StrayCase {
  const char* name;
  const char* mode;
  bool allPages;  // Ctrl+R, else R on tab 0
};

class BytesAheadOfThePage : public ProgramOnTheEcu, public ::testing::WithParamInterface<StrayCase> {
 protected:
  testsupport::BoxRecorder boxes;
};

TEST_P(BytesAheadOfThePage, EndInTheErrorBoxWithTheTuneUnchangedOrAreReadRight) {
  const StrayCase& c = GetParam();
  // The ECU's pages differ from the program's, so a read shows.
  auto ecuImage = std::make_unique<ParameterImage>();
  ecuImage->DefaultAll();
  ecuImage->EngineParams[3] = 77;
  ecuImage->IgnitionTpsMapA.Cells[1][4] = 2150;
  ecuImage->IgnitionTpsMapB.Cells[2][3] = -1250;
  SeedPages(*ecuImage, kSequence);
  for (int i = 0; i < 808; ++i) store.Page(23)[i] = static_cast<std::uint16_t>(i * 3);
  ASSERT_NO_FATAL_FAILURE(Start({QString("--fail=") + c.mode}, "635AA5BA"));
  ASSERT_TRUE(ShowActiveMainWindow({1366, 768}));
  ASSERT_EQ(frame->CurrentTab(), 0);
  // The link has polled a while: a slow ECU's answers pile up behind it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return emu.Count("live-poll") >= 20; }, kWaitMs));

  const auto before = std::make_unique<ParameterImage>(frame->Image());
  const std::optional<PageWords> page23Before = frame->Page23Words;
  const int requests = emu.Count("request");
  testsupport::PressOnWindow(*frame, Qt::Key_R, c.allPages ? Qt::ControlModifier : Qt::NoModifier);
  ASSERT_FALSE(transfers.timedOut);
  EXPECT_GT(emu.Count("request"), requests);  // a page request reached the ECU

  if (boxes.boxes.empty()) {
    // Read right: the ECU's pages, each over the tune as it was.
    auto expected = std::make_unique<ParameterImage>(*before);
    for (int id : kSequence)
      if (c.allPages || id == kTab0Page) UnpackPage(*expected, id, store.Page(id));
    EXPECT_TRUE(frame->Image() == *expected);
    if (c.allPages) EXPECT_EQ(frame->Page23Words, store.Page(23));
    return;
  }
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title.toStdString(), c.allPages ? "MINI TORQUILL v8.9 < Communication error >"
                                                           : "TORQUILL v2015 < Communication error >");
  // The ECU answered, with more than the page: the box says how much came.
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^The ECU sent a reply of (\\d+) bytes where 1616 were due, Please retry again\\.$"))
          .match(boxes.boxes[0].text);
  ASSERT_TRUE(m.hasMatch()) << boxes.boxes[0].text.toStdString();
  EXPECT_GT(m.captured(1).toInt(), 1616);
  EXPECT_TRUE(frame->Image() == *before);
  EXPECT_EQ(frame->Page23Words, page23Before);
}

INSTANTIATE_TEST_SUITE_P(
    Ecus, BytesAheadOfThePage,
    ::testing::Values(StrayCase{"LateLiveFrameOnePage", "live-frame-first", false},
                      StrayCase{"LateLiveFrameAllPages", "live-frame-first", true},
                      StrayCase{"SlowerThanThePollOnePage", "slow-bytes", false},
                      StrayCase{"SlowerThanThePollAllPages", "slow-bytes", true}),
    [](const ::testing::TestParamInfo<StrayCase>& info) { return std::string(info.param.name); });

// Between two pages of Ctrl+R the ECU sends a stray byte, which raises no
// receive event before the program asks for the next page (on a busy
// machine it has not come round to it): the byte waits in the port. The
// program takes what the port holds before it asks, waits for the line to
// be quiet again, and the page after it is read right.
TEST_F(ProgramOnTheEcu, AByteWaitingInThePortWhenTheNextPageIsAskedForIsNotTakenForThatPage) {
  testsupport::BoxRecorder boxes;
  auto ecuImage = std::make_unique<ParameterImage>();
  ecuImage->DefaultAll();
  ecuImage->IgnitionTpsMapA.Cells[0][0] = 1111;
  ecuImage->EngineParams[3] = 77;
  SeedPages(*ecuImage, kSequence);
  for (int i = 0; i < 808; ++i) store.Page(23)[i] = static_cast<std::uint16_t>(i * 3);
  ASSERT_NO_FATAL_FAILURE(Start({"--fail=stray-after-page", "--fault-page=0"}, "635AA5BA"));
  ASSERT_TRUE(ShowActiveMainWindow({1366, 768}));
  const auto before = std::make_unique<ParameterImage>(frame->Image());

  bool held = false;
  int waitedInThePort = 0;
  transfers.watch = [&](QDialog& d) {
    auto* dialog = dynamic_cast<EcuTransferDialog*>(&d);
    if (held || !dialog || dialog->Machine().PagePosition() != 1) return;
    held = true;
    // Page 0 is in and the program pauses before it asks for page 1. Until
    // it asks, a lone byte raises no receive event, so the stray byte that
    // comes in the pause stays in the port untaken.
    platform::SerialCommControl& comm = dialog->Port().Comm();
    comm.SetRThreshold(2);
    QDeadlineTimer deadline(kWaitMs);
    while (dialog->Port().Timers().IsRunning(PageExchange::kStartTimer) && !deadline.hasExpired()) {
      waitedInThePort = std::max(waitedInThePort, comm.InBufferCount());
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The request is on its way; every byte is taken again as it comes.
    comm.SetRThreshold(1);
  };
  testsupport::PressOnWindow(*frame, Qt::Key_R, Qt::ControlModifier);
  transfers.watch = nullptr;
  ASSERT_FALSE(transfers.timedOut);
  ASSERT_TRUE(held);
  ASSERT_EQ(waitedInThePort, 1) << "no byte waited in the port before page 1 was asked for";

  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  auto expected = std::make_unique<ParameterImage>(*before);
  for (int id : kSequence) UnpackPage(*expected, id, store.Page(id));
  EXPECT_TRUE(frame->Image() == *expected);
  EXPECT_EQ(PackPage(frame->Image(), 1), store.Page(1));  // the page after the stray byte
}

}  // namespace
}  // namespace mini
