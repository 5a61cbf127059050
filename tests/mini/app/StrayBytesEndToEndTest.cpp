// The page reads of the whole program against the ECU emulator when other
// bytes come ahead of a page's words: a live frame that came late, or the
// backlog of an ECU that answers slower than the live poll. R on tab 0 (the
// ignition map of set A, page 1) and Ctrl+R either read the ECU's pages
// right or end in their error box with the tune as it was; they never take
// those bytes as a page.
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "LinkLossOnTheEcu.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "mini/app/CMainFrame.h"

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
  EXPECT_EQ(boxes.boxes[0].text.toStdString(), "No response from hardware, Please retry again.");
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

}  // namespace
}  // namespace mini
