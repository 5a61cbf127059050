// The quickshifter page on a frame without a window: its grid settings and
// captions, the colour range, the speed-axis limit, the live point by
// vehicle speed, the 0..130 range of the commands and the copy to the
// other set.
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "TrimFixture.h"
#include "v9/core/TextForms.h"
#include "v9/grids/MapGrid.h"
#include "v9/pages/MapPageTable.h"
#include "v9/res/Resources.h"
#include "v9/trim/CUsMap3View.h"

namespace v9 {
namespace {

using trimtest::TestFrame;

// Tab and map set go into the frame before the view is made and updated, so the page starts on
// that set. The layout comes last and gives the cells the pixel size that the marker test counts
// in.
struct QuickShifterOnFrame {
  explicit QuickShifterOnFrame(int mapSet = 0) {
    frame.tab = 9;
    frame.MapSet = mapSet;
    view = std::make_unique<CUsMap3View>(frame, nullptr);
    view->resize(1200, 700);
    view->OnInitialUpdate();
    grid().LayoutCells(QRect(0, 0, 1200, 700));
  }
  MapGrid& grid() { return *view->Grid; }
  // Any set but 1 gives map A here, though the page itself treats set 2 as neither.
  MapTable& table() { return frame.MapSet == 1 ? frame.QuickShifterMapB : frame.QuickShifterMapA; }
  void Select(int anchorRow, int anchorColumn, int currentRow, int currentColumn) {
    grid().AnchorRow = anchorRow;
    grid().AnchorColumn = anchorColumn;
    grid().CurrentRow = currentRow;
    grid().CurrentColumn = currentColumn;
    grid().RangeSelected = true;
  }
  // Declared before the view so that it is destroyed after it, because the view works on this
  // frame.
  TestFrame frame;
  std::unique_ptr<CUsMap3View> view;
};

TEST(QuickShifterPage, IsCreatedAsTps10AAndRelabelledBySpeedForEachSet) {
  QuickShifterOnFrame p;
  EXPECT_EQ(p.grid().CellText[0][0], "Tps10-A");
  EXPECT_EQ(p.grid().HeaderStyle, 2);
  EXPECT_EQ(p.grid().ValueMin, 0);
  EXPECT_EQ(p.grid().ValueMax, 130);
  // Row 12 is the one below the 11 speed rows.
  EXPECT_EQ(p.grid().MarkerRestRow, 12);
  EXPECT_EQ(p.grid().ColumnCount, 15);
  EXPECT_EQ(p.grid().RowCount, 11);
  // The caption set at creation stands until Relabel, which changes the corner text and the header
  // style together, to 7 for set A and 8 for set B.
  p.view->Relabel(0);
  EXPECT_EQ(p.grid().CellText[0][0], "Speed-10A");
  EXPECT_EQ(p.grid().HeaderStyle, 7);
  p.view->Relabel(1);
  EXPECT_EQ(p.grid().CellText[0][0], "Speed-10B");
  EXPECT_EQ(p.grid().HeaderStyle, 8);
  EXPECT_EQ(p.grid().CellText[0][15], "15000");
  // The speed axis runs downwards, from 200 in the first row to 0 in the eleventh.
  EXPECT_EQ(p.grid().CellText[1][0], "200");
  EXPECT_EQ(p.grid().CellText[11][0], "0");
}

// `low` and `high` are stored values in hundredths, `min` and `max` the expected colour limits in
// display units.
struct RangeCase {
  std::int32_t low, high;
  float min, max;
};

class QuickShifterColours : public ::testing::TestWithParam<RangeCase> {};

TEST_P(QuickShifterColours, TheColourRangeStartsFromTenThousandAndZero) {
  const RangeCase k = GetParam();
  QuickShifterOnFrame p;
  // A checkerboard of the two values makes them the smallest and the largest of the table.
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 15; ++c) p.frame.QuickShifterMapA.Cells[r][c] = (r + c) % 2 ? k.low : k.high;
  p.view->LoadTables();
  EXPECT_EQ(p.view->ViewColourMin(), k.min);
  EXPECT_EQ(p.view->ViewColourMax(), k.max);
  EXPECT_EQ(p.grid().ColourMin, k.min);
  EXPECT_EQ(p.grid().ColourMax, k.max);
  // Storing must leave the limits where loading put them.
  p.view->StoreTables();
  EXPECT_EQ(p.view->ViewColourMin(), k.min);
  EXPECT_EQ(p.view->ViewColourMax(), k.max);
}

// The limits lose their fraction: 50 is 0.50 and gives 0, 12999 is 129.99 and gives 129, 10001
// gives 100. A table of zeros has both limits at 0.
INSTANTIATE_TEST_SUITE_P(Cases, QuickShifterColours,
                         ::testing::Values(RangeCase{50, 12999, 0, 129},
                                           RangeCase{10001, 12000, 100, 120},
                                           RangeCase{0, 0, 0, 0}));

TEST(QuickShifterPage, StoreLimitsTheSpeedAxisTo200AndTakesTheGridsCounts) {
  QuickShifterOnFrame p(1);
  // A speed above 200 is cut in the table and in the grid text, so the two agree. The 16500 stands
  // in column 15, outside the 12 columns set below, and is not stored.
  p.grid().CellText[2][0] = "250";
  p.grid().CellText[0][15] = "16500";
  p.grid().CellText[3][3] = "77.7";
  p.grid().ColumnCount = 12;
  p.view->StoreTables();
  EXPECT_EQ(p.frame.QuickShifterMapB.RowAxis[1], 200);
  EXPECT_EQ(p.grid().CellText[2][0], "200");
  EXPECT_EQ(p.frame.QuickShifterMapB.ColumnAxis[14], 15000);  // beyond the grid's 12 columns
  EXPECT_EQ(p.frame.QuickShifterMapB.Cells[2][2], 7770);
  EXPECT_EQ(p.frame.QuickShifterMapB.ColumnCount, 12);
  EXPECT_EQ(p.frame.QuickShifterMapA.Cells[2][2], 0);
}

TEST(QuickShifterPage, LoadThenStoreLeavesBothSetsAsTheyWere) {
  QuickShifterOnFrame p;
  for (int s = 0; s < 2; ++s) {
    MapTable& t = s ? p.frame.QuickShifterMapB : p.frame.QuickShifterMapA;
    // No two cells of a set are equal, since steps of 131 and 17 cannot coincide within 15
    // columns, and `s` sets the maps apart. A cell stored in the wrong place or set is therefore
    // noticed.
    for (int r = 0; r < 11; ++r)
      for (int c = 0; c < 15; ++c) t.Cells[r][c] = (r * 131 + c * 17 + s) % 13001;
    t.ColumnAxis[3] = 4100 + s;
    t.RowAxis[5] = 99 - s;
  }
  const auto before = std::make_unique<ParameterImage>(p.frame.Image());
  for (int s = 0; s < 2; ++s) {
    // The page picks its table by MapSet, so the set must be chosen before the load and stay the
    // same until the store.
    p.frame.MapSet = s;
    p.view->LoadTables();
    MapTable& t = s ? p.frame.QuickShifterMapB : p.frame.QuickShifterMapA;
    // Wiping the table after the load proves that the store writes each cell back from the grid.
    for (int r = 0; r < 11; ++r)
      for (int c = 0; c < 15; ++c) t.Cells[r][c] = -1;
    p.view->StoreTables();
  }
  EXPECT_TRUE(p.frame.Image() == *before);
}

TEST(QuickShifterPage, ASetThatIsNeitherAOrBLoadsAndStoresNothing) {
  QuickShifterOnFrame p;
  p.frame.MapSet = 2;
  const auto before = std::make_unique<ParameterImage>(p.frame.Image());
  // A text that differs from the table serves both checks: a load would replace it and a store
  // would write it.
  p.grid().CellText[1][1] = "7.5";
  p.view->LoadTables();
  EXPECT_EQ(p.grid().CellText[1][1], "7.5");
  p.view->StoreTables();
  EXPECT_TRUE(p.frame.Image() == *before);
}

TEST(QuickShifterPage, TheLivePointIsTheEngineSpeedAgainstTheVehicleSpeed) {
  QuickShifterOnFrame p;
  p.frame.LiveValid = true;
  p.frame.LiveRpm = 1500;
  p.frame.LiveSpeed = 190;
  p.frame.LiveTps = 0;  // not this page's load
  p.frame.LiveAfr = 12.96f;
  p.view->TrackLiveCell();
  // 1500 rpm goes to column 2, and speed 190, halfway between two rows, to the upper one. The text
  // is 12.96 rounded to one decimal.
  EXPECT_EQ(p.grid().AfrOverlay[1][2], "13.0");
  const int w = p.grid().ColumnWidth, h = p.grid().RowHeight;
  EXPECT_EQ(p.grid().LiveMarkerY, 2 * h + h / 2);  // halfway between rows 1 and 2

  // Both values lie outside the axes and are held to the last column and the bottom row.
  p.frame.LiveRpm = 20000;
  p.frame.LiveSpeed = -3;
  p.view->TrackLiveCell();
  EXPECT_EQ(p.grid().AfrOverlay[11][15], "13.0");
  EXPECT_EQ(p.grid().LiveMarkerX, 15 * w);
  EXPECT_EQ(p.grid().LiveMarkerY, 12 * h);

  p.frame.LiveValid = false;
  // The new engine speed would move the marker if it were looked at; without valid live data
  // neither the marker nor the refresh count may change.
  p.frame.LiveRpm = 1000;
  const int refreshes = p.frame.refreshes;
  p.view->TrackLiveCell();
  EXPECT_EQ(p.grid().LiveMarkerX, 15 * w);
  EXPECT_EQ(p.frame.refreshes, refreshes);
}

struct StepCase {
  const char* before;
  int command;
  const char* after;
};

class QuickShifterStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(QuickShifterStep, IncreaseAndDecreaseStayWithinZeroTo130) {
  QuickShifterOnFrame p;
  p.grid().CellText[4][4] = GetParam().before;
  p.grid().CellText[4][5] = GetParam().before;
  // The anchor is to the right of the current cell, so the command has to work for either order of
  // corners.
  p.Select(4, 5, 4, 4);
  p.view->OnCommand(GetParam().command);
  EXPECT_EQ(p.grid().CellText[4][4], GetParam().after);
  // The command stores at once: grid cell [4][5] is table cell [3][4], compared in stored units.
  // The selection stays, so a step can be repeated on the same cells.
  EXPECT_EQ(p.table().Cells[3][4], ParseCellValue(GetParam().after));
  EXPECT_TRUE(p.grid().RangeSelected);
}

// One step is 0.01, a single unit of the stored value; at 130 and 0 the limit holds the text.
INSTANTIATE_TEST_SUITE_P(Cases, QuickShifterStep,
                         ::testing::Values(StepCase{"130", v9res::ID_INCREASE, "130"},
                                           StepCase{"0", v9res::ID_DECREASE, "0"},
                                           StepCase{"12.50", v9res::ID_INCREASE, "12.51"},
                                           StepCase{"12.50", v9res::ID_DECREASE, "12.49"}));

TEST(QuickShifterPage, InterpolatingARectangleGivesAPlane) {
  QuickShifterOnFrame p;
  p.grid().CellText[2][2] = "0";
  p.grid().CellText[4][2] = "10";
  p.grid().CellText[2][4] = "20";
  p.grid().CellText[4][4] = "30";
  p.Select(4, 4, 2, 2);
  p.view->OnCommand(v9res::ID_INTERPOLATE);
  // The corners rise by 10 down the rows and by 20 across the columns, so the centre is 0 + 5 + 10
  // = 15, stored as 1500. Unlike a step, interpolating drops the selection.
  EXPECT_EQ(p.grid().CellText[3][3], "15");
  EXPECT_EQ(p.table().Cells[2][2], 1500);
  EXPECT_FALSE(p.grid().RangeSelected);
}

TEST(QuickShifterPage, CopyGivesTheOtherSetCellsAndAxesButShowsTheSourceSet) {
  QuickShifterOnFrame p;
  testsupport::BoxRecorder boxes(platform::IDYES);
  p.frame.QuickShifterMapA.Cells[5][5] = 4200;
  p.frame.QuickShifterMapA.RowAxis[0] = 180;
  // Differs from set B's 11, which shows below that the row count is not carried over with the
  // cells and axes.
  p.frame.QuickShifterMapA.RowCount = 9;
  p.view->LoadTables();
  p.view->OnCommand(v9res::ID_COPY_TO_ANOTHER_MAP);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Are you sure to copy all data to another map....");
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Copy data >");
  EXPECT_EQ(p.frame.QuickShifterMapB.Cells[5][5], 4200);
  EXPECT_EQ(p.frame.QuickShifterMapB.RowAxis[0], 180);
  EXPECT_EQ(p.frame.QuickShifterMapB.RowCount, 11);

  // After a No the copy must not happen, so set B still has the 4200 of the first round.
  boxes.SetAnswer(platform::IDNO);
  p.frame.QuickShifterMapA.Cells[5][5] = 1;
  p.view->OnCommand(v9res::ID_COPY_TO_ANOTHER_MAP);
  EXPECT_EQ(p.frame.QuickShifterMapB.Cells[5][5], 4200);
}

TEST(QuickShifterPage, StoringLeavesThe3DViewToTheFramesUpdate) {
  QuickShifterOnFrame p;
  // The frame holds a plain pointer to the surface, which is declared later and so destroyed
  // before the frame; hence the reset to null at the end.
  auto surface = std::make_unique<SurfaceData>();
  p.frame.Page3DWndOpen = true;
  p.frame.Page3DSurface = surface.get();
  p.frame.QuickShifterMapA.Cells[0][0] = 9000;
  p.frame.QuickShifterMapA.Cells[0][1] = 14000;  // beyond the range: 130
  p.view->LoadTables();
  p.view->StoreTables();
  // Loading and storing neither redraw the 3D window nor write to the surface, which is filled
  // when Fill3DData is called.
  EXPECT_EQ(p.frame.invalidated3D, 0);
  EXPECT_EQ(surface->Height(0, 0), 0);
  ASSERT_TRUE(p.view->Fill3DData(*surface));
  // Height takes the column first: Cells[0][1] is found at (1, 0), where 140.00 is cut to 130. The
  // vertical range of 140 reaches above that limit.
  EXPECT_EQ(surface->Height(0, 0), 90);
  EXPECT_EQ(surface->Height(1, 0), 130);
  EXPECT_EQ(surface->ZMin, 0);
  EXPECT_EQ(surface->ZMax, 140);
  EXPECT_EQ(surface->ZSpan, 140);
  p.frame.Page3DSurface = nullptr;
}

TEST(QuickShifterPage, ClearEmptiesEveryAfrText) {
  QuickShifterOnFrame p;
  // This element lies far outside the 15 x 11 table, so the whole array has to be reset, and to
  // the text 0 rather than to an empty one.
  p.grid().AfrOverlay[39][39] = "12.0";
  p.grid().AfrOverlay[1][1] = "13.0";
  p.view->OnCommand(v9res::ID_CLEAR_AFR_DISPLAY);
  EXPECT_EQ(p.grid().AfrOverlay[39][39], "0");
  EXPECT_EQ(p.grid().AfrOverlay[1][1], "0");
}

}  // namespace
}  // namespace v9
