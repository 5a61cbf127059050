// The main window on a 1366 x 768 laptop screen: it fits, maximised and
// restored, and the last column of tab 0's map is in view; restored, the
// whole window is on the screen.
#include <gtest/gtest.h>

#include "ScreenFit.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "mini/app/CStatusBarWnd.h"
#include "common/grids/GridWindow.h"
#include "mini/core/PageView.h"
#include "mini/pages/MapGridView.h"

namespace mini {
namespace {

using ScreenFit = StartedProgram;

TEST_F(ScreenFit, TheMainWindowFitsALaptopScreenWithTheLastColumnOfTab0InView) {
  EXPECT_TRUE(testsupport::StartsRestoredInsideTheScreen(*frame));
  frame->show();
  EXPECT_TRUE(testsupport::FitsLaptopScreen(*frame, GridWindowOfView(frame->PageViewOf(0)),
                                            frame->IgnitionTpsMapA.ColumnCount));
  // The status panes keep their widths: the bar cuts the last at its edge.
  EXPECT_EQ(frame->StatusBar->PaneWidth(2), 1200);
}

}  // namespace
}  // namespace mini
