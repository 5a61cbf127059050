// The trim pages without their windows: load and store, clamps of the
// table commands, live markers and the AFR capture, on the grid engines.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <limits>

#include "TestSupport.h"
#include "mini/core/FrameModel.h"
#include "mini/trim/TrimPageViews.h"
#include "mini/trim/TrimDatalogPage.h"
#include "mini/trim/TrimSetupPage.h"
#include "mini/trim/TrimTuningPage.h"
#include "LinkFlagWriter.h"

namespace mini {
namespace {

// Runs the three trim pages on their grid engines, mostly without a window. Each fixture fills the
// frame, sets the grid up, attaches the frame and loads the tables. Tests then write cell text or
// a selection straight into the grid, call a page command, and check both the cells and the
// frame's tables. Grid row 0 and column 0 hold axes or captions, so data cell (r, c) is Cells[r -
// 1][c - 1], kept in hundredths. Live AFR readings take another road: the frame writes them into
// its tables first, then TrackLiveCell shows them.
class TrimSetupTest : public ::testing::Test {
 protected:
  TrimSetupTest() : page(frame, grid) {
    frame.DefaultAll();
    page.SetUpGrid();
    grid.AttachMainFrame(frame);
    page.LoadTables();
  }
  // A range in block b, row r, columns c1..c2.
  void Select(int b, int r1, int c1, int r2, int c2) {
    grid.ActiveBlock = b;
    GridBlock& g = grid.Blocks[b];
    // Anchor and current cell may be given in either order; a range dragged up and left has the
    // anchor at its lower right corner.
    g.AnchorRow = r1;
    g.AnchorColumn = c1;
    g.CurrentRow = r2;
    g.CurrentColumn = c2;
    grid.RangeSelected = true;
  }
  FrameModel frame;
  TrimSetupGrid grid;
  TrimSetupPage page;
};

TEST_F(TrimSetupTest, LoadShowsAxesInShownUnitsAndCaptionsExactly) {
  // Index [0][2] is grid cell (1, 3) and shows "12.50"; [1][3] below is grid cell (2, 4) and shows
  // "-0.50".
  frame.ColdStartTable.Cells[0][2] = 1250;
  frame.ColdStartTable.Cells[1][3] = -50;
  page.LoadTables();
  const GridBlock& g = grid.Blocks[0];
  EXPECT_EQ(g.Cell(0, 0), QString::fromUtf8("ECT [\u0E10c]"));
  EXPECT_EQ(g.Cell(1, 0), "TimeOff (Sec)");
  EXPECT_EQ(grid.Blocks[2].Cell(2, 0), "AFR");
  EXPECT_EQ(g.Cell(0, 1), "0");
  EXPECT_EQ(g.Cell(0, 10), "45");
  EXPECT_EQ(g.Cell(1, 3), "12.50");
  EXPECT_EQ(g.Cell(2, 4), "-0.50");
  EXPECT_EQ(grid.ColumnCount, 10);
  EXPECT_FLOAT_EQ(g.ColourMax, 12.0f);
  EXPECT_FLOAT_EQ(g.ColourMin, 0.0f);
}

TEST_F(TrimSetupTest, AStoreHoldsEachDataRowInsideItsOwnRangeAndLeavesTheAxisFree) {
  // Each data row has its own limits: 60.00 and 5.00 either way in block 0, a top of 10.00 and a
  // foot of -100.00 in the rows of block 1, and 0 to 5.00 and up to 20.00 in block 2. Values just
  // inside, such as -4.99, must pass unchanged.
  struct Case {
    int block, row;
    const char* text;
    std::int32_t stored;
  } cases[] = {{0, 1, "99", 6000},      {0, 1, "-60.5", -6000}, {0, 2, "5.01", 500},  {0, 2, "-7", -500},
               {0, 2, "-4.99", -499},   {1, 1, "10.5", 1000},   {1, 2, "-250", -10000}, {1, 2, "99.99", 9999},
               {2, 1, "6", 500},        {2, 1, "-1", 0},        {2, 2, "20.01", 2000}, {2, 2, "14.7", 1470}};
  // Indexed by block number, in the order the page lays the tables out.
  MapTable* tables[] = {&frame.ColdStartTable, &frame.IdleStartTable, &frame.WidebandAfrTable};
  for (const Case& c : cases) {
    grid.Blocks[c.block].Cell(c.row, 4) = QString::fromLatin1(c.text);
    page.StoreTables();
    EXPECT_EQ(tables[c.block]->Cells[c.row - 1][3], c.stored) << c.block << " " << c.text;
  }
  // The same text is held at -100.00 in a data row of block 1; in the axis row it is stored in
  // full as -25000.
  grid.Blocks[0].Cell(0, 4) = "-250";
  page.StoreTables();
  EXPECT_EQ(frame.ColdStartTable.ColumnAxis[3], -25000);
}

TEST_F(TrimSetupTest, StepsClampEachCellToTheRangeOfItsOwnRow) {
  struct Case {
    const char* what;
    int block, row;
    const char* before;
    double step;
    const char* after;
  };
  // A step that would pass the limit stops on it: 59.5 + 1 gives 60, not 60.5. Axis cells are held
  // by a step as well: 655 + 1 stops at 655.35, which is 65535 hundredths, the top of an unsigned
  // 16-bit word.
  const Case cases[] = {
      {"cold start time off stays under 60, not the injection row's 5", 0, 1, "30", 1, "31"},
      {"cold start time off at 60", 0, 1, "59.5", 1, "60"},
      {"cold start injection at 5", 0, 2, "4.5", 1, "5"},
      {"idle control at -100", 1, 2, "-99.5", -1, "-100"},
      {"idle injection at 10", 1, 1, "9.99", 0.05, "10"},
      {"wideband voltage at 0", 2, 1, "0.2", -1, "0"},
      {"wideband AFR at 20", 2, 2, "19", 3, "20"},
      {"cold start temperatures at the top of their word", 0, 0, "655", 1, "655.35"},
      {"idle start temperatures at the foot of their word", 1, 0, "0.5", -1, "0"},
  };
  for (const Case& c : cases) {
    frame.DefaultAll();
    page.LoadTables();
    // The step in the frame is a size without a sign; the direction comes from calling OnDecrease
    // or OnIncrease.
    frame.MapIncDecStep = c.step < 0 ? -c.step : c.step;
    grid.Blocks[c.block].Cell(c.row, 2) = QString::fromLatin1(c.before);
    // A second cell in the range shows that the step reaches the whole selection and not just the
    // current cell.
    grid.Blocks[c.block].Cell(c.row, 3) = QString::fromLatin1(c.before);
    Select(c.block, c.row, 2, c.row, 3);
    c.step < 0 ? page.OnDecrease() : page.OnIncrease();
    EXPECT_EQ(grid.Blocks[c.block].Cell(c.row, 2), c.after) << c.what;
    EXPECT_EQ(grid.Blocks[c.block].Cell(c.row, 3), c.after) << c.what;
    // Unlike interpolation, a step keeps the selection, so it can be repeated on the same range.
    EXPECT_TRUE(grid.RangeSelected) << c.what;
  }
}

TEST_F(TrimSetupTest, InterpolatingARowFollowsTheAxisAndClearsTheSelection) {
  grid.Blocks[0].Cell(2, 10) = "9";
  Select(0, 2, 1, 2, 10);
  page.OnInterpolate();
  // The axis runs from 0 to 45 in steps of 5, and the row from 0 to 9, so each column adds 9 * 5 /
  // 45 = 1.
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(grid.Blocks[0].Cell(2, c), QString::number(c - 1)) << c;
  EXPECT_FALSE(grid.RangeSelected);
  // The injection row holds -5..5 ms: the store keeps 9 at 5.
  EXPECT_EQ(frame.ColdStartTable.Cells[1][4], 400);
  // The grid goes on showing 9 while the table gets 500: interpolation fills the cells without the
  // row's limit and the store applies it.
  EXPECT_EQ(frame.ColdStartTable.Cells[1][9], 500);
}

TEST_F(TrimSetupTest, InterpolatingARangeOverBothDataRowsFillsEachRowAlongItsColumns) {
  // Cold start axis 0, 5, 10, ... : columns 2..5 hold 5, 10, 15, 20.
  struct Case {
    const char* what;
    int r1, c1, r2, c2;
  };
  // The direction of the drag makes no difference, and an axis row inside the range is left out of
  // the filling.
  const Case cases[] = {
      {"dragged down and right", 1, 2, 2, 5},
      {"dragged up and left", 2, 5, 1, 2},
      {"from the axis row", 0, 2, 2, 5},
  };
  for (const Case& c : cases) {
    frame.DefaultAll();
    page.LoadTables();
    GridBlock& g = grid.Blocks[0];
    // Between axis values 5 and 20 the first row climbs from 10 to 40, which is 10 per column: 20,
    // then 30. The second row climbs from -1 to 5, which is 2 per column: 1, then 3.
    g.Cell(1, 2) = "10";
    g.Cell(1, 5) = "40";
    g.Cell(2, 2) = "-1";
    g.Cell(2, 5) = "5";
    Select(0, c.r1, c.c1, c.r2, c.c2);
    page.OnInterpolate();
    EXPECT_EQ(g.Cell(1, 3), "20") << c.what;
    EXPECT_EQ(g.Cell(1, 4), "30") << c.what;
    EXPECT_EQ(g.Cell(2, 3), "1") << c.what;
    EXPECT_EQ(g.Cell(2, 4), "3") << c.what;
    EXPECT_EQ(g.Cell(0, 3), "10") << c.what;  // the axis row stays
    EXPECT_EQ(g.Cell(1, 6), "0") << c.what;   // outside the columns
    EXPECT_EQ(frame.ColdStartTable.Cells[0][2], 2000) << c.what;
    EXPECT_EQ(frame.ColdStartTable.Cells[1][3], 300) << c.what;
    EXPECT_FALSE(grid.RangeSelected) << c.what;
  }
}

TEST_F(TrimSetupTest, ASingleColumnOverBothRowsKeepsItsCells) {
  grid.Blocks[1].Cell(1, 4) = "3";
  grid.Blocks[1].Cell(2, 4) = "-7";
  // Start and end are the same column, so there is nothing between them to fill; the page is still
  // stored and the selection cleared.
  Select(1, 1, 4, 2, 4);
  page.OnInterpolate();
  EXPECT_EQ(grid.Blocks[1].Cell(1, 4), "3");
  EXPECT_EQ(grid.Blocks[1].Cell(2, 4), "-7");
  EXPECT_EQ(frame.IdleStartTable.Cells[1][3], -700);
  EXPECT_FALSE(grid.RangeSelected);
}

TEST_F(TrimSetupTest, EqualEndAxisValuesLeaveTheCellsAsTheyWere) {
  grid.Blocks[2].Cell(1, 3) = "2";
  grid.Blocks[2].Cell(1, 5) = "4";
  grid.Blocks[2].Cell(0, 5) = "3";  // the same point as column 3
  Select(2, 1, 3, 1, 5);
  page.OnInterpolate();
  // With no distance between the end points column 4 keeps its 0; filling by column position would
  // have given 3.
  EXPECT_EQ(grid.Blocks[2].Cell(1, 4), "0");
  EXPECT_EQ(grid.Blocks[2].Cell(1, 5), "4");
  EXPECT_FALSE(grid.RangeSelected);
}

TEST_F(TrimSetupTest, TheLiveMarkerFollowsTheEngineTemperature) {
  // Cold start axis 0, 5, ... 45 degrees; columns 50 pixels wide.
  const std::int32_t* axis = frame.ColdStartTable.ColumnAxis;
  // Temperatures are in hundredths like the axis. 250 is halfway from 0 to 500, so the marker
  // stands halfway between the left edges 50 and 100, at 75. Values beyond either end are held at
  // the first or last column.
  struct Case {
    float t;
    int x;
  } cases[] = {{-500, 50}, {0, 50}, {250, 75}, {500, 100}, {4500, 500}, {9000, 500}};
  for (const Case& c : cases) EXPECT_EQ(TrimSetupMarkerX(c.t, axis, 10, 50.0f), c.x) << c.t;
}

TEST_F(TrimSetupTest, AxisValuesAsFarApartAsTheirWordsAllowKeepTheMarkerInsideTheGrid) {
  // The distance from the lowest to the highest value is 4294967295, which does not fit in 32
  // signed bits; the marker must be computed in a wider type.
  constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();
  const std::int32_t axis[2] = {kLow, kHigh};
  // Halfway along the one segment: the centre 100 between the columns'
  // centres 75 and 125, the left edge 75.
  EXPECT_EQ(TrimSetupMarkerX(0, axis, 2, 50.0f), 75);
  int last = 0;
  // The values rise and go past both ends of the axis, so the marker must never move back and must
  // stay between the left edges of the two columns.
  for (float t : {-3e9f, -2e9f, -1e9f, -1.0f, 1.0f, 1e9f, 2e9f, 3e9f}) {
    const int x = TrimSetupMarkerX(t, axis, 2, 50.0f);
    EXPECT_GE(x, 50) << t;
    EXPECT_LE(x, 100) << t;
    EXPECT_GE(x, last) << t;
    last = x;
  }
  // The page places the markers of both temperature tables by them.
  for (MapTable* t : {&frame.ColdStartTable, &frame.IdleStartTable}) {
    // Only the first segment has any width; the others join equal values and must not disturb the
    // result.
    t->ColumnAxis[0] = kLow;
    for (int c = 1; c < 10; ++c) t->ColumnAxis[c] = kHigh;
  }
  // Set by hand because no paint lays the grid out in this fixture; the marker positions are
  // computed from these sizes.
  grid.ColumnWidth = 50;
  grid.RowHeight = 16;
  frame.LiveValid = 1;
  frame.LiveEct = 0;
  page.TrackLiveCell();
  EXPECT_EQ(grid.Blocks[0].LiveMarkerX, 75);
  EXPECT_EQ(grid.Blocks[1].LiveMarkerX, 75);
  // Three rows of 16 pixels: the axis row and both data rows.
  EXPECT_EQ(grid.Blocks[0].LiveMarkerY, 48);
}

TEST_F(TrimSetupTest, CalibrationEditsStoreHundredthsWithin0To500) {
  // Digits past the hundredths are cut (4.567 gives 456), values are held between 0 and 500, and
  // an empty edit counts as 0.
  const std::pair<const char*, int> cases[] = {{"4.567", 456}, {"6", 500}, {"-1", 0}, {"", 0}, {"0.45", 45}};
  for (const auto& [text, stored] : cases) EXPECT_EQ(TpsCalibrationValue(text), stored) << text;
  // Cut as well: rounding would show 2.35.
  EXPECT_EQ(LiveVoltText(2.345678f), "2.34");
}

TEST(TrimSetupPageWindow, FileNewRefreshesTheCalibrationEdits) {
  FrameModel frame;
  frame.DefaultAll();
  // Set before the dialog is built, since the edits take their first text from the frame.
  frame.TpsVoltMin = 45;
  CpgMap11Dlg dlg(frame, nullptr);
  EXPECT_EQ(dlg.TpsMinEdit->text(), "0.45");
  dlg.TpsMaxEdit->setText("4.2");
  // Changing the text writes the frame at once, with no store in between.
  EXPECT_EQ(frame.TpsVoltMax, 420);
  frame.DefaultTrimSetup();
  // The defaults change only the frame; the edit keeps its 4.2 until the view loads again.
  dlg.View()->LoadTables();
  EXPECT_EQ(dlg.TpsMaxEdit->text(), "5.00");
  // Storing after the refresh must write 5.00; an edit left with its old text would bring 4.20
  // back.
  dlg.StoreTpsCalibration();
  EXPECT_EQ(frame.TpsVoltMax, 500);
}

// ---- Trim tuning ------------------------------------------------------------

class TrimTuningTest : public ::testing::Test {
 protected:
  TrimTuningTest() : page(frame, grid) {
    frame.DefaultAll();
    page.SetUpGrid();
    grid.AttachMainFrame(frame);
    page.LoadTables();
  }
  void Select(int b, int r1, int c1, int r2, int c2) {
    grid.ActiveBlock = b;
    GridBlock& g = grid.Blocks[b];
    g.AnchorRow = r1;
    g.AnchorColumn = c1;
    g.CurrentRow = r2;
    g.CurrentColumn = c2;
    grid.RangeSelected = true;
  }
  FrameModel frame;
  TrimTuningTablesGrid grid;
  TrimTuningPage page;
};

TEST_F(TrimTuningTest, LoadAndStoreOfTheCurrentSet) {
  const GridBlock& g = grid.Blocks[0];
  EXPECT_EQ(g.Cell(1, 0), "100");
  // There are eleven data rows, and the row axis falls from 100 at the top to 0 at the bottom.
  // Axis values are whole numbers here, not hundredths.
  EXPECT_EQ(g.Cell(11, 0), "0");
  EXPECT_EQ(g.Cell(0, 15), "15000");
  EXPECT_EQ(g.AfrOverlay[3][3], "0");
  grid.Blocks[0].Cell(2, 2) = "12.345";
  // The injection row axis is held at 100, and the store puts the held value back into the cell;
  // the ignition axis below takes -5 as typed.
  grid.Blocks[0].Cell(1, 0) = "120";
  grid.Blocks[1].Cell(2, 0) = "-5";
  page.StoreTables();
  EXPECT_EQ(frame.TrimInjectionMapA.Cells[1][1], 1234);
  EXPECT_EQ(frame.TrimInjectionMapA.RowAxis[0], 100);
  EXPECT_EQ(grid.Blocks[0].Cell(1, 0), "100");
  EXPECT_EQ(frame.TrimIgnitionMapA.RowAxis[1], -5);
  // The set decides which tables a load reads, so the 12.34 stored in map A must not appear for
  // map B.
  frame.MapSet = 1;
  page.LoadTables();
  EXPECT_EQ(grid.Blocks[0].Cell(2, 2), "0");
}

TEST_F(TrimTuningTest, AStoreHoldsEveryCellInsideItsBlocksRangeInBothSets) {
  // Injection cells hold 30.00 either way and ignition cells 5.00. The cases mix both sets, so a
  // limit applied to one set alone would show.
  struct Case {
    int set, block;
    const char* text;
    std::int32_t stored;
  } cases[] = {{0, 0, "99", 3000}, {0, 0, "-30.01", -3000}, {1, 0, "29.99", 2999},
               {1, 1, "9", 500},   {0, 1, "-5.5", -500},    {0, 1, "-4.99", -499}};
  for (const Case& c : cases) {
    // Must come before the load and the store, as both work on the tables of the current set.
    frame.MapSet = c.set;
    page.LoadTables();
    grid.Blocks[c.block].Cell(4, 6) = QString::fromLatin1(c.text);
    page.StoreTables();
    const MapTable& t = c.block == 0 ? (c.set ? frame.TrimInjectionMapB : frame.TrimInjectionMapA)
                                     : (c.set ? frame.TrimIgnitionMapB : frame.TrimIgnitionMapA);
    EXPECT_EQ(t.Cells[3][5], c.stored) << c.set << " " << c.block << " " << c.text;
  }
}

TEST_F(TrimTuningTest, StepsClampToTheBlockAndLeaveAxisCellsAlone) {
  // The limits hold in both directions: 4.99 + 0.05 would be 5.04 and becomes 5, and a cell
  // already at 30 or -30 stays there.
  struct Case {
    int block;
    const char* before;
    double step;
    bool up;
    const char* after;
  } cases[] = {{0, "29.99", 0.01, true, "30"}, {0, "30", 0.01, true, "30"}, {1, "4.99", 0.05, true, "5"},
               {0, "-30", 1, false, "-30"}};
  for (const Case& c : cases) {
    frame.MapIncDecStep = c.step;
    grid.Blocks[c.block].Cell(3, 3) = QString::fromLatin1(c.before);
    // Anchored on the axis row: only the data cells step.
    Select(c.block, 0, 3, 3, 3);
    c.up ? page.OnIncrease() : page.OnDecrease();
    EXPECT_EQ(grid.Blocks[c.block].Cell(3, 3), c.after) << c.before;
    EXPECT_EQ(grid.Blocks[c.block].Cell(0, 3), "3000") << c.before;
  }
}

TEST_F(TrimTuningTest, InterpolationOfARowAndOfARectangle) {
  // Column 2 holds 0 and column 6 holds 10, with four equal axis steps between them, so each adds
  // 2.50.
  grid.Blocks[0].Cell(1, 6) = "10";
  Select(0, 1, 2, 1, 6);
  page.OnInterpolate();
  const char* row[] = {"0", "2.50", "5", "7.50", "10"};
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(grid.Blocks[0].Cell(1, c), row[c - 2]) << c;
  EXPECT_FALSE(grid.RangeSelected);

  // The four corners of the range set its inside. In the middle row the left side is 2 (between 0
  // and 4) and the right side 4 (between 2 and 6), so the centre is 3.
  grid.Blocks[1].Cell(2, 2) = "0";
  grid.Blocks[1].Cell(2, 4) = "2";
  grid.Blocks[1].Cell(4, 2) = "4";
  grid.Blocks[1].Cell(4, 4) = "6";
  Select(1, 2, 2, 4, 4);
  page.OnInterpolate();
  EXPECT_EQ(grid.Blocks[1].Cell(3, 3), "3");
  EXPECT_EQ(frame.TrimIgnitionMapA.Cells[2][2], 300);
}

TEST_F(TrimTuningTest, TheLiveCellShowsTheCapturedAfrAndMarkersFollowEachBlocksAxes) {
  frame.LiveValid = 1;
  testsupport::SetLinkFlag(frame.EcuConnected, 1);
  grid.ColumnWidth = 40;
  grid.RowHeight = 16;
  // The nearest axis values choose the cell: 1499 still belongs to column 1, while 1500, exactly
  // between 1000 and 2000, goes to column 2. Readings beyond the axes use the last row or column.
  // With cells of 40 by 16, column 15 puts the marker at x 600 and row 11 at y 192. An x or y of
  // -1 skips that check.
  struct Case {
    float rpm, tps;
    int row, column, x, y;
  } cases[] = {{900, 100, 1, 1, 40, 32}, {1499, 50, 6, 1, -1, -1}, {1500, 50, 6, 2, -1, -1},
               {16000, -1, 11, 15, 600, 192}};
  for (const Case& c : cases) {
    page.LoadTables();
    frame.LiveRpm = c.rpm;
    frame.LiveTps = c.tps;
    frame.LiveAfr = 14.7f;
    // The frame stores the reading first; the page shows the stored value
    // as a load does.
    frame.WriteTuningAfrCell();
    page.TrackLiveCell();
    EXPECT_EQ(grid.Blocks[0].AfrOverlay[c.row][c.column], "14.70") << c.rpm;
    // Both blocks show the same capture, since the reading belongs to the operating point and not
    // to one of the maps.
    EXPECT_EQ(grid.Blocks[1].AfrOverlay[c.row][c.column], "14.70") << c.rpm;
    if (c.x >= 0) {
      EXPECT_EQ(grid.Blocks[0].LiveMarkerX, c.x) << c.rpm;
    }
    if (c.y >= 0) {
      EXPECT_EQ(grid.Blocks[0].LiveMarkerY, c.y) << c.rpm;
    }
  }
  EXPECT_EQ(frame.TrimInjectionMapA.Cells[0][0], 0) << "no table is written";
}

TEST_F(TrimTuningTest, ClearingTheAfrDisplayResetsOnlyTheCurrentSetsCaptures) {
  frame.TuningAfrTables[ParameterImage::kTuningAfr2A].Cells[0][0] = 1470;
  frame.TuningAfrTables[ParameterImage::kTuningAfr2B].Cells[0][0] = 1300;
  page.LoadTables();
  // Shows that the capture was on display before, so the 0 afterwards comes from the clearing.
  EXPECT_EQ(grid.Blocks[0].AfrOverlay[1][1], "14.70");
  page.OnClearAfrDisplay();
  EXPECT_EQ(grid.Blocks[0].AfrOverlay[1][1], "0");
  // The other set's capture must survive, as it is not on display when the command runs.
  EXPECT_EQ(frame.TuningAfrTables[ParameterImage::kTuningAfr2B].Cells[0][0], 1300);
}

// ---- Trim datalogger ----------------------------------------------------------

class TrimDatalogTest : public ::testing::Test {
 protected:
  TrimDatalogTest() : page(frame, grid) {
    frame.DefaultAll();
    page.SetUpGrid();
    grid.AttachMainFrame(frame);
    grid.ColumnWidth = 40;
    grid.RowHeight = 16;
    frame.LiveValid = 1;
    testsupport::SetLinkFlag(frame.EcuConnected, 1);
  }
  // A live frame as the frame takes it: the reading into the table, then
  // the page's live cell.
  void Live() {
    // The order matters: TrackLiveCell shows what the table holds, so the reading has to be
    // written before it.
    frame.WriteAfrDatalogCell();
    page.TrackLiveCell();
  }
  FrameModel frame;
  TrimDatalogGrid grid;
  TrimDatalogPage page;
};

TEST_F(TrimDatalogTest, TheCaptureLandsInTheNearestCellAsTheReadingReads) {
  // Row and column count from 0 in the table. 500 rpm and 120 are past the first axis values and
  // land in cell 0, 0; 20000 rpm and -3 land in the last cell. At 1500 rpm the tie goes to the
  // higher column.
  struct Case {
    float rpm, tps, afr;
    int row, column, stored;
    const char* shown;
  } cases[] = {{500, 120, 14.5f, 0, 0, 1450, "14.50"}, {20000, -3, 14.0f, 10, 14, 1400, "14"},
               {1500, 50, 14.7f, 5, 1, 1470, "14.70"}, {1499, 50, 14.7f, 5, 0, 1470, "14.70"}};
  for (const Case& c : cases) {
    page.LoadTables();
    frame.LiveRpm = c.rpm;
    frame.LiveTps = c.tps;
    frame.LiveAfr = c.afr;
    Live();
    EXPECT_EQ(frame.AfrDatalogTableA.Cells[c.row][c.column], c.stored) << c.rpm;
    EXPECT_EQ(grid.Blocks[0].Cell(c.row + 1, c.column + 1), c.shown) << c.rpm;
  }
}

TEST_F(TrimDatalogTest, ALiveValueThatMatchesNoCellCapturesNothing) {
  page.LoadTables();
  // Copied after the load, because the load itself writes the tuning axes into this table.
  const MapTable before = frame.AfrDatalogTableA;
  // Comparisons with NaN are false, so no axis value can count as nearest; the first reading tests
  // this for rpm and the second for the throttle.
  frame.LiveRpm = std::numeric_limits<float>::quiet_NaN();
  frame.LiveTps = 65;
  frame.LiveAfr = 13.0f;
  Live();
  frame.LiveRpm = 3500;
  frame.LiveTps = std::numeric_limits<float>::quiet_NaN();
  Live();
  EXPECT_EQ(frame.AfrDatalogTableA, before);
}

TEST_F(TrimDatalogTest, LoadTakesTheTuningAxesAndStoreNeverWritesTheTable) {
  // The datalog table takes its axes from the tuning map at each load, so the changed 800 must
  // appear in both the table and the grid.
  frame.TrimInjectionMapA.ColumnAxis[0] = 800;
  page.LoadTables();
  EXPECT_EQ(frame.AfrDatalogTableA.ColumnAxis[0], 800);
  EXPECT_EQ(grid.Blocks[0].Cell(0, 1), "800");
  // Typing here does not last: StoreTables leaves the table alone and brings the cell back to the
  // table's 0.
  grid.Blocks[0].Cell(2, 2) = "55";
  page.StoreTables();
  EXPECT_EQ(grid.Blocks[0].Cell(2, 2), "0");
  EXPECT_EQ(frame.AfrDatalogTableA.Cells[1][1], 0);
}

TEST(TrimDatalogPanes, PanesShareTheWidthBelowTheTable) {
  // Of 600 pixels the legend takes the first 100, the graph runs to 540 and the values take the
  // rest. The time strip begins where the table ends, at 200, and the graph 17 pixels lower.
  const DatalogPaneLayout l = LayOutDatalogPanes(600, 400, 200);
  EXPECT_EQ(l.legend.left(), 0);
  // QRect::right() is the last pixel inside the rectangle, so one is added to get the edge where
  // the next pane starts.
  EXPECT_EQ(l.legend.right() + 1, 100);
  EXPECT_EQ(l.graph.left(), 100);
  EXPECT_EQ(l.graph.right() + 1, 540);
  EXPECT_EQ(l.values.left(), 540);
  EXPECT_EQ(l.timeStrip.top(), 200);
  EXPECT_EQ(l.graph.top(), 217);
  // In a very narrow window the panes are still placed on whole pixels and in the same order, with
  // the graph between 1 and 5.
  const DatalogPaneLayout narrow = LayOutDatalogPanes(7, 100, 50);
  EXPECT_EQ(narrow.graph.left(), 1);
  EXPECT_EQ(narrow.values.left(), 5);
}

}  // namespace
}  // namespace mini
