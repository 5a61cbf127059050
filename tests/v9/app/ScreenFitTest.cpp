// The main window on a 1366 x 768 laptop screen: it fits, maximised and
// restored, and the last column of tab 0's map is in view; restored, the
// whole window is on the screen.
#include <gtest/gtest.h>

#include "ScreenFit.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "v9/app/CStatusBarWnd.h"
#include "v9/app/PageInterface.h"

namespace v9 {
namespace {

using ScreenFit = StartedProgram;

TEST_F(ScreenFit, TheMainWindowFitsALaptopScreenWithTheLastColumnOfTab0InView) {
  EXPECT_TRUE(testsupport::FitsLaptopScreen(*frame, frame->PageViewOf(0)->ViewWidget(),
                                            frame->IgnitionTpsMapA.ColumnCount));
  // The status panes keep their widths: the bar cuts the last at its edge.
  EXPECT_EQ(frame->StatusBar->PaneWidth(2), 790);
  EXPECT_EQ(frame->StatusBar->PaneWidth(4), 60);
}

TEST_F(ProgramUnderTest, TheMainWindowStartsPlacedToRestoreInsideTheScreen) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_TRUE(testsupport::StartsRestoredInsideTheScreen(*frame));
}

}  // namespace
}  // namespace v9
