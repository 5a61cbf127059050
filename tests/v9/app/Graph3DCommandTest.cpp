// "3D Graph" (Ctrl+D) in the assembled program.
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "StartedProgram.h"
#include "v9/app/CMainFrame.h"
#include "v9/live/CPage3DView.h"
#include "v9/live/CPage3DWnd.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

// Takes one 3D window through opening, a repeated command, closing and reopening, then through
// live updates. The frame and the window's view share one surface: the tests write a cell of the
// ignition map, let the command or a live update carry it over, and read it back as a height
// through the frame's pointer. Closing the window sets that pointer to null, so the surface can be
// read only while a window is open.
class Graph3DCommandTest : public StartedProgram {
 protected:
  // Matches by the address of the surface, so a window the frame no longer points at is passed
  // over and the result is null after a close.
  CPage3DWnd* OpenWindow() {
    auto list = frame->findChildren<CPage3DWnd*>(QString(), Qt::FindDirectChildrenOnly);
    for (CPage3DWnd* w : list)
      if (w->View() && frame->Page3DSurface == &w->View()->Surface) return w;
    return nullptr;
  }
};

TEST_F(Graph3DCommandTest, OpensOneCheckedWindowFedWithTheCurrentMap) {
  // Ignition map A of tab 0: one cell set to 25.00 degrees.
  frame->IgnitionTpsMapA.Cells[1][2] = 2500;
  frame->OnCommand(v9res::ID_3D_GRAPH);
  CPage3DWnd* wnd = OpenWindow();
  ASSERT_NE(wnd, nullptr);
  EXPECT_TRUE(frame->Page3DWndOpen);
  EXPECT_TRUE(wnd->isVisible());
  EXPECT_EQ(wnd->size(), QSize(500, 500));
  EXPECT_EQ(frame->Page3DView.data(), wnd->View());
  EXPECT_TRUE(frame->Action(v9res::ID_3D_GRAPH)->isChecked());
  const SurfaceData& s = *frame->Page3DSurface;
  EXPECT_EQ(s.UpdateFlag, 1);
  EXPECT_FLOAT_EQ(s.ColumnCount, frame->IgnitionTpsMapA.ColumnCount);
  // Height takes the column first and the row second, and hundredths become degrees: Cells[1][2] =
  // 2500 reads as Height(2, 1) = 25.0.
  EXPECT_FLOAT_EQ(s.Height(2, 1), 25.0f);

  frame->OnCommand(v9res::ID_3D_GRAPH);  // the open window comes back, no second one
  EXPECT_EQ(frame->findChildren<CPage3DWnd*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

  wnd->close();
  EXPECT_FALSE(frame->Page3DWndOpen);
  EXPECT_EQ(frame->Page3DSurface, nullptr);
  EXPECT_FALSE(frame->Action(v9res::ID_3D_GRAPH)->isChecked());

  // Opened again it starts with the initial turn and zoom.
  frame->OnCommand(v9res::ID_3D_GRAPH);
  ASSERT_NE(OpenWindow(), nullptr);
  EXPECT_FLOAT_EQ(OpenWindow()->View()->Turn.RotationX, 50);
  EXPECT_FLOAT_EQ(OpenWindow()->View()->Turn.ScaleY, 0.8f);
  OpenWindow()->close();
}

TEST_F(Graph3DCommandTest, ALiveFrameRendersTheViewOnlyWhenTheMapOnShowChanged) {
  frame->OnCommand(v9res::ID_3D_GRAPH);
  ASSERT_NE(OpenWindow(), nullptr);
  CPage3DView* view = OpenWindow()->View();
  // Opening may request renders itself, so the checks below count from this value.
  const int opened = view->RenderRequests;
  frame->LiveValid = true;
  frame->LiveRpm = 4000;
  frame->LiveTps = 30;
  frame->LiveAfr = 13.5f;
  for (int i = 0; i < 20; ++i) frame->UpdateLiveViewsForFrame();
  EXPECT_EQ(view->RenderRequests, opened);

  frame->IgnitionTpsMapA.Cells[1][2] = 2500;
  frame->UpdateLiveViewsForFrame();
  EXPECT_EQ(view->RenderRequests, opened + 1);
  EXPECT_FLOAT_EQ(frame->Page3DSurface->Height(2, 1), 25.0f);
  frame->UpdateLiveViewsForFrame();
  EXPECT_EQ(view->RenderRequests, opened + 1);
  OpenWindow()->close();
}

}  // namespace
}  // namespace v9
