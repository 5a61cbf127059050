// The trim parameter and trim tuning views on a frame without a window:
// the commands they answer, that every command stores the page, the live
// markers before the first paint and the 3D feed of the trim tuning page.
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "TrimFixture.h"
#include "v9/grids/CTB4Wnd.h"
#include "v9/grids/CTB5Wnd.h"
#include "v9/res/Resources.h"
#include "v9/trim/CUsMap1View.h"
#include "v9/trim/CUsMap2View.h"

namespace v9 {
namespace {

using trimtest::Select;
using trimtest::TestFrame;

// The frame is declared before the view, so it is built first and outlives the view that was given
// it. The tab and map set are put in place before the view is constructed, so its constructor and
// OnInitialUpdate already work with the page under test.
template <class View>
struct ViewOnFrame {
  explicit ViewOnFrame(int tab, int mapSet = 0) {
    frame.tab = tab;
    frame.MapSet = mapSet;
    view = std::make_unique<View>(frame, nullptr);
    view->resize(1200, 700);
    view->OnInitialUpdate();
  }
  TestFrame frame;
  std::unique_ptr<View> view;
};

TEST(TrimParameterView, AnswersTheEditingCommandsButNotClearOrCopy) {
  ViewOnFrame<CUsMap1View> p(7);
  testsupport::BoxRecorder boxes(platform::IDYES);
  EXPECT_FALSE(p.view->OnCommand(v9res::ID_CLEAR_AFR_DISPLAY));
  EXPECT_FALSE(p.view->OnCommand(v9res::ID_COPY_TO_ANOTHER_MAP));
  EXPECT_TRUE(boxes.boxes.empty());
  for (int id : {v9res::ID_INTERPOLATE, v9res::ID_INCREASE, v9res::ID_DECREASE})
    EXPECT_TRUE(p.view->OnCommand(id)) << id;
}

TEST(TrimParameterView, IncreaseStoresThePageAndInterpolateThenIncreaseOnlyStoresIt) {
  ViewOnFrame<CUsMap1View> p(7);
  CTB4Wnd& grid = *p.view->Grid;
  p.frame.MapIncDecStep = 0.25f;
  // Text row 2, column 3 belongs to table cell [1][2], one less in both directions, and the table
  // holds hundredths. The typed -7 is stored as -700 and the step of 0.25 adds 25, which gives the
  // -675 expected below. Had the text not been stored first, the step would have missed it.
  grid.Blocks[1].CellText[2][3] = "-7";  // typed, not yet stored
  Select(grid, 1, 2, 2, 2, 4);
  p.view->OnCommand(v9res::ID_INCREASE);
  EXPECT_EQ(p.frame.IdleStartTable.Cells[1][1], 25);
  EXPECT_EQ(p.frame.IdleStartTable.Cells[1][2], -675);
  EXPECT_TRUE(grid.RangeSelected);
  // Both ends of the range hold 0.25, so the cell between them goes from -6.75 to 0.25, stored as
  // 25. Interpolating also drops the range, which the next increase depends on.
  p.view->OnCommand(v9res::ID_INTERPOLATE);  // 0.25 at 5, 0.25 at 20
  EXPECT_EQ(p.frame.IdleStartTable.Cells[1][2], 25);
  EXPECT_FALSE(grid.RangeSelected);
  grid.Blocks[1].CellText[1][9] = "3";
  p.view->OnCommand(v9res::ID_INCREASE);  // no range: nothing steps, the page is stored
  EXPECT_EQ(p.frame.IdleStartTable.Cells[1][2], 25);
  EXPECT_EQ(p.frame.IdleStartTable.Cells[0][8], 300);
}

TEST(TrimParameterView, LiveMarkersBeforeTheFirstPaintUseTheLayoutToCome) {
  ViewOnFrame<CUsMap1View> p(7);
  CTB4Wnd& grid = *p.view->Grid;
  // No paint has laid the grid out yet, so TrackLiveCell has to work out the column width itself.
  // With a width of 0 both markers would land on pixel 0.
  ASSERT_EQ(grid.ColumnWidth, 0);
  p.frame.LiveValid = true;
  p.frame.LiveEct = 90;  // idle start: halfway from 80 to 100
  p.view->TrackLiveCell();
  EXPECT_GT(grid.ColumnWidth, 0);
  EXPECT_EQ(grid.Blocks[0].LiveMarkerX, 10 * grid.ColumnWidth);
  EXPECT_EQ(grid.Blocks[1].LiveMarkerX, static_cast<int>(7.5 * grid.ColumnWidth));
}

TEST(TrimParameterView, WithoutLiveDataTheMarkersStayAndNoRepaintIsAsked) {
  ViewOnFrame<CUsMap1View> p(7);
  // Counted after the view is set up, so that only a repaint asked for by TrackLiveCell could
  // change it. LiveValid is left alone here, and the marker has to keep its starting value of 1.
  const int refreshes = p.frame.refreshes;
  p.frame.LiveEct = 30;
  p.view->TrackLiveCell();
  EXPECT_EQ(p.view->Grid->Blocks[0].LiveMarkerX, 1);
  EXPECT_EQ(p.frame.refreshes, refreshes);
}

TEST(TrimTuningView, ClearCopyAndTheEditingCommandsAreAnswered) {
  ViewOnFrame<CUsMap2View> p(8, 1);
  testsupport::BoxRecorder boxes(platform::IDYES);
  p.view->Grid->Blocks[1].AfrOverlay[2][2] = "13.1";
  EXPECT_TRUE(p.view->OnCommand(v9res::ID_CLEAR_AFR_DISPLAY));
  EXPECT_EQ(p.view->Grid->Blocks[1].AfrOverlay[2][2], "0");
  // Put into the table after the clear command, so the grid text still says 0. Map A must receive
  // -111, which shows that the copy reads the table of the selected set 1 and not the text on the
  // page.
  p.frame.TrimIgnitionMapB.Cells[4][4] = -111;
  EXPECT_TRUE(p.view->OnCommand(v9res::ID_COPY_TO_ANOTHER_MAP));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Copy data >");
  EXPECT_EQ(p.frame.TrimIgnitionMapA.Cells[4][4], -111);
  EXPECT_EQ(p.view->Grid->Blocks[1].CellText[5][5], "0");  // still showing what it showed
}

TEST(TrimTuningView, WithThe3DWindowOpenEachStoreShowsTheBlockBeingEdited) {
  ViewOnFrame<CUsMap2View> p(8);
  auto surface = std::make_unique<SurfaceData>();
  CTB5Wnd& grid = *p.view->Grid;
  grid.Blocks[0].CellText[1][1] = "20";
  grid.Blocks[1].CellText[1][1] = "-4";
  p.view->StoreTables();
  EXPECT_EQ(p.frame.invalidated3D, 0);  // closed: nothing fed

  p.frame.Page3DWndOpen = true;
  p.frame.Page3DSurface = surface.get();
  // The active block picks what the surface gets: block 1 gives height -4 on a span of 10, block 0
  // gives 20 on a span of 60. Text cell [1][1] becomes surface point (0, 0).
  grid.ActiveBlock = 1;
  p.view->StoreTables();
  EXPECT_EQ(p.frame.invalidated3D, 1);
  EXPECT_EQ(surface->Height(0, 0), -4);
  EXPECT_EQ(surface->ZSpan, 10);
  grid.ActiveBlock = 0;
  p.view->StoreTables();
  EXPECT_EQ(surface->Height(0, 0), 20);
  EXPECT_EQ(surface->ZSpan, 60);
  // The surface is declared after the fixture and is destroyed before it. The frame's plain
  // pointer is cleared so that it does not dangle while the view and the frame are torn down.
  p.frame.Page3DSurface = nullptr;
}

TEST(TrimTuningView, LiveDataMarksBothBlocksAndNothingWithoutIt) {
  ViewOnFrame<CUsMap2View> p(8);
  p.frame.LiveRpm = 3000;
  p.frame.LiveTps = 30;
  p.frame.LiveAfr = 12.5f;
  // The live values are set but not yet marked valid, so this call must leave the overlay at 0.
  // The same values write 12.5 into row 8, column 3 of both blocks once LiveValid is true.
  p.view->TrackLiveCell();
  EXPECT_EQ(p.view->Grid->Blocks[0].AfrOverlay[8][3], "0");
  p.frame.LiveValid = true;
  p.view->TrackLiveCell();
  EXPECT_EQ(p.view->Grid->Blocks[0].AfrOverlay[8][3], "12.5");
  EXPECT_EQ(p.view->Grid->Blocks[1].AfrOverlay[8][3], "12.5");
}

}  // namespace
}  // namespace v9
