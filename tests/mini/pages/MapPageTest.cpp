// A map page on its frame and grid: load and store by map set, the live
// cursor of the map pages and of the AFR monitor, and the table commands.
#include <gtest/gtest.h>

#include "FakeMapGrid.h"
#include "mini/core/EcuPages.h"
#include "TestSupport.h"
#include "LinkFlagWriter.h"

namespace mini {
namespace {

using pagetest::PageOnFrame;

// Drives a whole MapPage against a frame that counts repaints and a grid that only records what it
// is given. Tables pass from frame to grid by LoadTables and back by StoreTables, with the frame's
// map set choosing the table. Live values are put into the frame first and then followed by
// TrackLiveCell, and commands arrive as numbers through OnCommand. The last part packs stored
// tables into ECU pages to check the words that reach the wire.
TEST(MapPageSetUp, EachPageStartsWithItsGridSettings) {
  struct Expect {
    int page, columns, rows;
    double min, max;
    const char* caption;
    int header;
  };
  // The AFR monitor takes no typed value: its limits are those its table is
  // held to.
  for (const Expect& e : {Expect{1, 25, 30, -60, 60, "Tps-1A", 0}, Expect{4, 25, 30, -100, 150, "Map", 4},
                          Expect{5, 25, 30, -100, 150, "Tps", 6}, Expect{10, 25, 30, 0, 50, "Tps", 10}}) {
    // Grid and frame are new for each page, so no setting can be left over from the page before.
    pagetest::FakeMapGrid grid;
    pagetest::CountingFrame frame;
    MapPage page(*PageRules(e.page), frame, grid);
    page.SetUpGrid();
    EXPECT_EQ(grid.columns, e.columns) << e.page;
    EXPECT_EQ(grid.rows, e.rows) << e.page;
    EXPECT_EQ(grid.cellMin, e.min) << e.page;
    EXPECT_EQ(grid.cellMax, e.max) << e.page;
    EXPECT_EQ(grid.texts[0][0], e.caption) << e.page;
    EXPECT_EQ(grid.headerCode, e.header) << e.page;
  }
}

TEST(MapPageExchange, LoadsAndStoresTheTableOfTheCurrentSet) {
  // Page 4 on set 1, which is the B table. The A table is checked afterwards to show that the
  // store did not reach it.
  PageOnFrame p(4, 1);
  p.frame.InjectionKpaMapB.Cells[2][3] = 1234;
  p.grid.selected = true;
  p.page.LoadTables();
  EXPECT_EQ(p.grid.texts[3][4], "12.34");
  EXPECT_FALSE(p.grid.selected);
  p.grid.texts[3][4] = "99.5";
  p.page.StoreTables();
  EXPECT_EQ(p.frame.InjectionKpaMapB.Cells[2][3], 9950);
  EXPECT_EQ(p.frame.InjectionKpaMapA.Cells[2][3], 0);
  // 99.5 is cut to whole units for the colour range.
  EXPECT_EQ(p.grid.colourHigh, 99);
}

TEST(MapPageExchange, AThirdSetExchangesNothingButStillResetsAndRepaints) {
  PageOnFrame p(1);
  // A copy of all the tables, to compare with after both calls.
  const ParameterImage before = p.frame.Image();
  p.frame.MapSet = 2;
  p.grid.texts[1][1] = "33";
  p.grid.selected = true;
  const int repaints = p.frame.repaints;
  p.page.LoadTables();
  p.page.StoreTables();
  EXPECT_EQ(p.grid.texts[1][1], "33");
  EXPECT_FALSE(p.grid.selected);
  EXPECT_EQ(p.grid.colourLow, 0);
  EXPECT_EQ(p.grid.colourHigh, 0);
  // One repaint for the load and one for the store, even though no table was exchanged.
  EXPECT_EQ(p.frame.repaints, repaints + 2);
  EXPECT_TRUE(p.frame.IgnitionTpsMapA == before.IgnitionTpsMapA);
  EXPECT_TRUE(p.frame.IgnitionTpsMapB == before.IgnitionTpsMapB);
}

class PageLiveCursor : public ::testing::Test {
 protected:
  // Throttle and manifold pressure get the same load, so the result does not depend on which of
  // them the page reads.
  void Live(float rpm, float load, float afr) {
    p.frame.LiveValid = 1;
    testsupport::SetLinkFlag(p.frame.EcuConnected, 1);
    p.frame.LiveRpm = rpm;
    p.frame.LiveTps = load;
    p.frame.LiveMap = load;
    p.frame.LiveAfr = afr;
  }
  PageOnFrame p{1};
};

// Speed 1500 is column 2, and load 98, halfway between 100 and 96, stays in row 1. The AFR goes
// into a layer of its own, which is why the cell's text is still 0.
TEST_F(PageLiveCursor, MarksTheCellAndWritesTheAfrTextOverIt) {
  Live(1500, 98, 14.66f);
  p.page.TrackLiveCell();
  EXPECT_EQ(p.grid.afr[1][2], "14.7");
  EXPECT_EQ(p.grid.markerLeft, 59);
  EXPECT_EQ(p.grid.markerBottom, 40);
  EXPECT_EQ(p.grid.texts[1][2], "0");  // the cell keeps its value
}

// Two conditions are tried one after the other: no valid live data on a good set, then valid data
// on set 2. The marker edge of 1 is the value it had before any tracking.
TEST_F(PageLiveCursor, WithoutLiveDataOrWithAThirdSetNothingChangesAndNothingRepaints) {
  Live(1500, 98, 14.66f);
  p.frame.LiveValid = 0;
  const int repaints = p.frame.repaints;
  p.page.TrackLiveCell();
  p.frame.LiveValid = 1;
  p.frame.MapSet = 2;
  p.page.TrackLiveCell();
  EXPECT_EQ(p.grid.afr[1][2], "0");
  EXPECT_EQ(p.grid.markerLeft, 1);
  EXPECT_EQ(p.frame.repaints, repaints);
}

TEST(LiveCursorLoad, TheManifoldPressurePageFollowsTheMapAndTheOthersTheThrottle) {
  // Pressure and throttle are set to opposite ends, 100 and 0, so a page that read the wrong one
  // would mark a row at the other end of the table.
  for (auto [page, row] : {std::pair{4, 1}, std::pair{5, 30}}) {
    PageOnFrame p(page);
    p.frame.LiveValid = 1;
    testsupport::SetLinkFlag(p.frame.EcuConnected, 1);
    p.frame.LiveRpm = 1000;
    p.frame.LiveMap = 100;
    p.frame.LiveTps = 0;
    p.frame.LiveAfr = 13;
    p.page.TrackLiveCell();
    EXPECT_EQ(p.grid.afr[row][1], "13.0") << page;
  }
}

class AfrMonitor : public ::testing::Test {
 protected:
  // A live frame as the frame takes it: the reading into the table first.
  void Live(float rpm, float tps, float afr) {
    p.frame.LiveValid = 1;
    testsupport::SetLinkFlag(p.frame.EcuConnected, 1);
    p.frame.LiveRpm = rpm;
    p.frame.LiveTps = tps;
    p.frame.LiveAfr = afr;
    // The frame records the reading, and TrackLiveCell then brings the text up to date. Tests that
    // track without calling this record nothing new.
    p.frame.WriteAfrAnalyzeCell();
  }
  PageOnFrame p{10};
};

// Speed 2000 is the third column and load 100 the first row, so the reading lands in Cells[0][2]
// and text [1][3]. Recording itself has no upper limit: 60 is kept as 6000 until a store holds it
// at 5000.
TEST_F(AfrMonitor, RecordsTheLiveAfrIntoTheCellAndItsText) {
  const std::tuple<float, int, const char*> cases[] = {
      {14.7f, 1470, "14.70"}, {14.75f, 1475, "14.75"}, {14.0f, 1400, "14"}, {60, 6000, "60"}};
  for (auto [afr, stored, text] : cases) {
    Live(2000, 100, afr);
    p.page.TrackLiveCell();
    EXPECT_EQ(p.frame.AfrAnalyzeMapA.Cells[0][2], stored) << afr;
    EXPECT_EQ(p.grid.texts[1][3], text) << afr;
  }
  // A value beyond 50 is held at 50 by the next store.
  p.page.StoreTables();
  EXPECT_EQ(p.frame.AfrAnalyzeMapA.Cells[0][2], 5000);
  p.page.LoadTables();
  EXPECT_EQ(p.grid.texts[1][3], "50");
}

// Halving 45 + 42 in whole numbers would give 43 and put 43.2 in the row of 45. With 43.5 it
// belongs to the row of 42, which is Cells[15].
TEST_F(AfrMonitor, TheRowMidpointIsExact) {
  Live(1000, 43.2f, 13);  // between 45 and 42: the midpoint is 43.5
  p.page.TrackLiveCell();
  EXPECT_EQ(p.frame.AfrAnalyzeMapA.Cells[15][0], 1300);
  EXPECT_EQ(p.frame.AfrAnalyzeMapA.Cells[14][0], 0);
}

TEST_F(AfrMonitor, TheLinkLossPassMovesTheMarkerButRecordsNothing) {
  Live(3000, 50, 14);
  p.page.TrackLiveCell();
  testsupport::SetLinkFlag(p.frame.EcuConnected, 0);
  p.frame.ClearLiveValues();
  // Taken after the real reading was recorded, so any write by the pass that follows would show up
  // as a difference.
  const MapTable before = p.frame.AfrAnalyzeMapA;
  p.page.TrackLiveCell();
  EXPECT_TRUE(p.frame.AfrAnalyzeMapA == before);
  EXPECT_EQ(p.grid.texts[30][1], "0");
  // The place of zero speed and zero load: the left edge of column 1 and the bottom edge of row
  // 30, 31 * 16 = 496.
  EXPECT_EQ(p.grid.markerLeft, 30);
  EXPECT_EQ(p.grid.markerBottom, 496);
}

TEST_F(AfrMonitor, EveryLoadTakesTheAxesOfTheInjectionByThrottleTableOfItsSet) {
  p.frame.InjectionTpsMapB.ColumnAxis[0] = 900;
  p.frame.MapSet = 1;
  // Loading copies the axes before the texts are written, so the changed 900 appears both in the
  // monitor's table and in the grid.
  p.page.LoadTables();
  EXPECT_EQ(p.frame.AfrAnalyzeMapB.ColumnAxis[0], 900);
  EXPECT_EQ(p.grid.texts[0][1], "900");
  EXPECT_EQ(p.frame.AfrAnalyzeMapA.ColumnAxis[0], 1000);
}

TEST_F(AfrMonitor, ClearResetsTheTableOfTheCurrentSetOnly) {
  p.frame.AfrAnalyzeMapA.Cells[3][3] = 1400;
  // A changed count shows that the command puts back the whole table and not just its cells.
  p.frame.AfrAnalyzeMapA.ColumnCount = 20;
  p.frame.AfrAnalyzeMapB.Cells[3][3] = 1500;
  EXPECT_TRUE(p.page.OnCommand(32851));
  EXPECT_EQ(p.frame.AfrAnalyzeMapA.Cells[3][3], 0);
  EXPECT_EQ(p.frame.AfrAnalyzeMapA.ColumnCount, 25);
  EXPECT_EQ(p.frame.AfrAnalyzeMapB.Cells[3][3], 1500);
}

TEST_F(AfrMonitor, TakesNoOtherTableCommand) {
  // With a block selected, a refusal can only come from the page and not from a missing selection.
  p.grid.Select(1, 1, 2, 2);
  for (int id : {32771, 32772, 32773, 32774}) EXPECT_FALSE(p.page.OnCommand(id)) << id;
  EXPECT_EQ(p.frame.AfrAnalyzeMapA.Cells[0][0], 0);
}

class Commands : public ::testing::Test {
 protected:
  PageOnFrame p{1};
};

TEST_F(Commands, InterpolateFillsTheBlockAndStoresThePage) {
  p.grid.texts[2][1] = "10";
  p.grid.texts[2][3] = "20";
  // The default speeds 1000, 1500 and 2000 are evenly spaced, so the middle cell becomes 15,
  // stored as 1500 in Cells[1][1].
  p.grid.Select(2, 1, 2, 3);
  EXPECT_TRUE(p.page.OnCommand(32771));
  EXPECT_EQ(p.frame.IgnitionTpsMapA.Cells[1][1], 1500);
  EXPECT_FALSE(p.grid.selected);
}

// The typed 7 stays in the grid unstored. This differs from the step commands, which store the
// page with or without a block.
TEST_F(Commands, WithoutABlockInterpolateStoresNothing) {
  p.grid.texts[2][2] = "7";
  const int repaints = p.frame.repaints;
  p.page.OnInterpolate();
  EXPECT_EQ(p.frame.IgnitionTpsMapA.Cells[1][1], 0);
  EXPECT_EQ(p.frame.repaints, repaints);
}

TEST_F(Commands, IncreaseStepsTheBlockByTheFramesStepAndStoresEvenWithoutABlock) {
  p.frame.MapIncDecStep = 0.5;
  p.grid.Select(3, 3, 2, 2);
  for (int i = 0; i < 3; ++i) p.page.OnCommand(32772);
  // Three steps of 0.5 from 0 make 1.5, which is 150 hundredths.
  EXPECT_EQ(p.frame.IgnitionTpsMapA.Cells[1][1], 150);
  EXPECT_EQ(p.frame.IgnitionTpsMapA.Cells[2][2], 150);
  EXPECT_TRUE(p.grid.selected);  // the block steps again

  p.grid.selected = false;
  p.grid.texts[5][5] = "8";  // typed, not stored yet
  p.page.OnCommand(32773);
  // Without a block the typed 8 is stored as it stands and is not lowered by the step.
  EXPECT_EQ(p.frame.IgnitionTpsMapA.Cells[4][4], 800);
}

TEST_F(Commands, TheStepDialogShowsTheStepAndOnlyOkTakesTheText) {
  QString shown;
  p.frame.MapIncDecStep = 0.01;
  // The page passes the current step in as text and reads the answer from the same string. The
  // return value stands for OK or Cancel.
  p.page.AskStep = [&](QString& text) {
    shown = text;
    text = "-0.5";
    return true;
  };
  EXPECT_TRUE(p.page.OnCommand(32774));
  EXPECT_EQ(shown, "0.01");
  EXPECT_EQ(p.frame.MapIncDecStep, -0.5);
  p.page.AskStep = [](QString& text) {
    text = "9";
    return false;
  };
  p.page.OnSetupIncDec();
  // The 9 written by the cancelled dialog is dropped. A negative step is accepted as it is.
  EXPECT_EQ(p.frame.MapIncDecStep, -0.5);
}

TEST_F(Commands, ClearAfrDisplayEmptiesTheAfrTextsOnly) {
  p.grid.afr[2][2] = "14.7";
  p.grid.texts[2][2] = "33";
  // The same command number that resets the table on the AFR monitor clears only the AFR layer
  // here.
  p.page.OnCommand(32851);
  EXPECT_EQ(p.grid.afr[2][2], "0");
  EXPECT_EQ(p.grid.texts[2][2], "33");
}

}  // namespace
}  // namespace mini

namespace mini {
namespace {

// What a page stores is what the ECU page of its set carries: cells with
// their wire offset, axes as they are.
TEST(StoredPageOnTheWire, EveryMapPageReachesTheEcuPageOfItsSet) {
  struct Case {
    int page, set, pageId, offset;
  };
  // A and B tables of a page have neighbouring ECU page numbers. The offset differs by page, 6000
  // for page 1 and 10000 for pages 4 and 5.
  for (const Case& c : {Case{1, 0, 1, 6000}, Case{1, 1, 2, 6000}, Case{4, 0, 7, 10000}, Case{4, 1, 8, 10000},
                        Case{5, 0, 9, 10000}, Case{5, 1, 10, 10000}}) {
    pagetest::PageOnFrame p(c.page, c.set);
    // A negative value inside the limits of all three pages, so the offset is needed to carry it:
    // 6000 - 1250 = 4750 or 10000 - 1250 = 8750.
    p.grid.texts[2][3] = "-12.5";
    p.grid.texts[0][25] = "12800";
    p.grid.texts[30][0] = "2";
    p.page.StoreTables();
    const PageWords words = PackPage(p.frame, c.pageId);
    // Cells go row by row with 25 to a row, so text [2][3] is word 25 * 1 + 2 = 27. After 30 * 25
    // = 750 cells come the 25 speeds, and the 30 loads begin at 775.
    EXPECT_EQ(words[25 * 1 + 2], c.offset - 1250) << c.page << "/" << c.set;
    EXPECT_EQ(words[750 + 24], 12800) << c.page << "/" << c.set;
    EXPECT_EQ(words[775 + 29], 2) << c.page << "/" << c.set;
  }
}

}  // namespace
}  // namespace mini
