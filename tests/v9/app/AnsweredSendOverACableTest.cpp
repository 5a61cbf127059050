// The page send of the whole program, started by Enter on the main
// window, against an ECU that echoes block 5 with one word changed, over
// a cable at 19200 baud behind a 16 ms and a 128 ms adapter: nothing is
// written, and the box says that the echo differed from what was sent.
// Enter reached the send: its dialog ran and its frames reached the ECU.
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "TestSupport.h"
#include "v9/app/CMainFrame.h"

namespace v9 {
namespace {

using testsupport::PacedLine;

class WrongEchoOverACable : public ProgramOverACable, public ::testing::WithParamInterface<PacedLine> {};

TEST_P(WrongEchoOverACable, WritesNothingAndTheBoxSaysTheEchoDiffered) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine(GetParam(), 901, {"--fail=wrong-echo", "--fault-block=5"}));
  ASSERT_TRUE(WaitFor([&] { return frame->LiveValid && emu.Count("live-request") >= 3; }));
  const Pages before = PcPages();
  const int framesBefore = emu.Count("frame");

  ASSERT_TRUE(testsupport::PressTransferKey(*frame, testsupport::Transfer::SendPage));
  ASSERT_FALSE(modal.timedOut);
  // Enter ran the send's dialog, and its frames reached the ECU: the write
  // start (once more, were it repeated before the ECU's ready came) and
  // blocks 0 to 5, whose echo differed.
  EXPECT_EQ(modal.runs, 1);
  EXPECT_GE(emu.Count("frame") - framesBefore, 1 + 6);
  EXPECT_LE(emu.Count("frame") - framesBefore, 2 + 6);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The ECU's echo of block 5 differed from what was sent, Please retry again.");
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Communication error >");
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Warning);
  EXPECT_EQ(emu.Count("committed 1"), 0);
  EXPECT_EQ(PcPages(), before);
  for (int id = 0; id < kPageCount; ++id) EXPECT_EQ(EcuPage(id), ecuPages[id]) << "page " << id;
}

INSTANTIATE_TEST_SUITE_P(QueltECM9, WrongEchoOverACable,
                         ::testing::Values(PacedLine{19200, 16}, PacedLine{19200, 128}),
                         testsupport::LineTestName);

}  // namespace
}  // namespace v9
