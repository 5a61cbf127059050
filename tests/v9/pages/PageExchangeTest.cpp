// Moving a page's table of the current map set into its grid and back:
// round trips on every page and set, the text forms, the row-axis limits,
// the colour range, the AFR-Analyze page's axes and the 3D surface.
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "TestSupport.h"
#include "v9/core/TextForms.h"
#include "v9/pages/FrameCommands.h"
#include "v9/pages/PageExchange.h"

namespace v9 {
namespace {

using pagetest::PageOnFrame;

// Values that use the sign, the hundredths and the whole units.
void FillPattern(MapTable& t, int salt) {
  // For the non-negative sums used here the result lies between -3000 and 5999, or -30.00 to
  // 59.99. With salt 0, row 0 and column 1 give 101 - 3000 = -2899.
  for (int r = 0; r < t.Rows(); ++r)
    for (int c = 0; c < t.Columns(); ++c) t.Cells[r][c] = (r * 37 + c * 101 + salt) % 9000 - 3000;
}

// The parameters are the tab and then the set, 0 for A and 1 for B.
class RoundTrip : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(RoundTrip, LoadingThenStoringLeavesTheWholeImageAsItWas) {
  const auto [tab, set] = GetParam();
  PageOnFrame p(tab, set);
  FillPattern(p.table(), tab * 7 + set);
  // Salt 11 never equals tab * 7 + set for set 0 or 1, so the two sets hold different patterns. A
  // load from one set followed by a store into the other would therefore change the image.
  FillPattern(*OtherSetTable(p.frame, p.view->Page, set), 11);
  p.view->LoadTables();
  // Taken after the load, because loading the AFR-Analyze page copies axes into its table; what
  // must leave the image alone is the store.
  const ParameterImage before = p.frame.Image();
  p.view->StoreTables();
  EXPECT_TRUE(p.frame.Image() == before);
  EXPECT_EQ(p.grid().ColumnCount, p.table().ColumnCount);
  EXPECT_EQ(p.grid().RowCount, p.table().RowCount);
}

INSTANTIATE_TEST_SUITE_P(EveryPageAndSet, RoundTrip,
                         ::testing::Combine(::testing::ValuesIn(pagetest::kMapTabs),
                                            ::testing::Values(0, 1)));

// A set that is neither A nor B picks no table on a page with two sets:
// the page loads, stores and marks nothing. A page with one table uses it.
TEST(SetNeitherAOrB, APageWithTwoSetsExchangesNothingAndAPageWithOneUsesItsTable) {
  for (int tab : pagetest::kMapTabs) {
    PageOnFrame p(tab);
    const bool twoSets = p.view->Page.HasSets();
    p.frame.MapSet = 2;
    const ParameterImage before = p.frame.Image();
    // A marker text: it survives LoadTables only if the page has no table for set 2. On a page
    // with one table the load overwrites it.
    p.grid().CellText[1][1] = "9.37";
    p.Select(1, 1, 2, 2);
    p.view->LoadTables();
    // The selection is dropped in both cases, even when there is no table to load.
    EXPECT_FALSE(p.grid().RangeSelected) << tab;
    EXPECT_EQ(p.grid().CellText[1][1] == "9.37", twoSets) << tab;
    // Written again because a page with one table has just replaced it. The store then puts 937
    // into that table and changes the image, whereas a page with two sets stores nothing.
    p.grid().CellText[1][1] = "9.37";
    p.view->StoreTables();
    EXPECT_EQ(p.frame.Image() == before, twoSets) << tab;
    // The operating point of the first cell: lowest speed, load above the axis.
    p.frame.LiveValid = true;
    p.frame.LiveRpm = 0;
    // Both load values are set, so the row comes out the same whether the page follows the
    // throttle or the manifold pressure.
    p.frame.LiveTps = p.frame.LiveMap = 250;
    p.frame.LiveAfr = 13.3f;
    p.view->TrackLiveCell();
    EXPECT_EQ(p.grid().AfrOverlay[1][1] == "13.3" || p.grid().CellText[1][1] == "13.3", !twoSets) << tab;
  }
}

TEST(RoundTripCounts, CountsOutsideTheGridComeBackAsTheyWere) {
  for (std::int32_t count : {0, 45}) {
    PageOnFrame p(0);
    p.table().ColumnCount = count;
    p.table().RowCount = count;
    p.view->LoadTables();
    // Columns() limits the count to 1 to 39 for use in loops, while the raw 0 or 45 stays in
    // ColumnCount. Storing the limited value would alter the image, which the comparison below
    // rules out.
    EXPECT_EQ(p.grid().Columns(), count == 0 ? 1 : 39);
    const ParameterImage before = p.frame.Image();
    p.view->StoreTables();
    EXPECT_TRUE(p.frame.Image() == before) << count;
  }
}

TEST(PageLabels, EachSetShowsItsCaptionAndHeaderColour) {
  // Pages with a single table repeat the same caption and style for both sets; tabs 0 and 6 share
  // the styles 0 and 1.
  struct Label {
    int tab;
    const char *a, *b;
    int styleA, styleB;
  };
  for (const Label& l : {Label{0, "Tps-1A", "Tps-1B", 0, 1}, Label{1, "Tps-2A", "Tps-2B", 3, 4},
                         Label{2, "Map-3A", "Map-3B", 5, 6}, Label{3, "Tps-4", "Tps-4", 2, 2},
                         Label{5, "Tps-6", "Tps-6", 9, 9}, Label{6, "Tps-7A", "Tps-7B", 0, 1}}) {
    PageOnFrame p(l.tab);
    p.view->Relabel(0);
    EXPECT_EQ(p.grid().CellText[0][0], l.a);
    EXPECT_EQ(p.grid().HeaderStyle, l.styleA);
    p.view->Relabel(1);
    EXPECT_EQ(p.grid().CellText[0][0], l.b);
    EXPECT_EQ(p.grid().HeaderStyle, l.styleB);
  }
}

TEST(PageCreation, ThePageTableSetsUpEveryGrid) {
  PageOnFrame map(2);
  EXPECT_FLOAT_EQ(map.grid().ValueMin, -100);
  EXPECT_FLOAT_EQ(map.grid().ValueMax, 150);
  EXPECT_EQ(map.grid().MarkerRestRow, 31);
  PageOnFrame timing(3);
  // The rest row is one past the data rows: 12 for a grid of 11 rows.
  EXPECT_EQ(timing.grid().MarkerRestRow, 12);
  EXPECT_EQ(timing.grid().ColumnCount, 15);
  EXPECT_EQ(timing.grid().RowCount, 11);
  EXPECT_FLOAT_EQ(timing.grid().ValueMax, 720);
  v9::CMsMapView fresh(*MapPageOf(2), map.frame, nullptr);
  // Relabel replaces this style with 5 or 6 for tab 2, so the view is built here without being
  // loaded first.
  EXPECT_EQ(fresh.Grid->HeaderStyle, 3);  // until the page is first shown
  EXPECT_EQ(fresh.Grid->CellText[0][0], "Map-3A");
}

TEST(PageLoad, CellsAxesAndCountsReachTheGridTexts) {
  PageOnFrame p(0);
  MapTable& t = p.table();
  // The four cells cover the text forms: zero, a whole number without decimals, two decimals with
  // the trailing zero kept, and a negative value under one unit, -5 as "-0.05".
  t.Cells[0][0] = 0;
  t.Cells[0][1] = 1200;
  t.Cells[0][2] = 1230;
  t.Cells[0][3] = -5;
  t.ColumnAxis[0] = 800;
  t.RowAxis[1] = 95;
  t.ColumnCount = 20;
  // Set before the load, as is the selection, so that the load has something to keep and something
  // to clear.
  p.grid().AfrOverlay[1][1] = "14.7";
  p.grid().RangeSelected = true;
  p.view->LoadTables();
  EXPECT_EQ(p.grid().CellText[1][1], "0");
  EXPECT_EQ(p.grid().CellText[1][2], "12");
  EXPECT_EQ(p.grid().CellText[1][3], "12.30");
  EXPECT_EQ(p.grid().CellText[1][4], "-0.05");
  EXPECT_EQ(p.grid().CellText[0][1], "800");
  EXPECT_EQ(p.grid().CellText[2][0], "95");
  EXPECT_EQ(p.grid().ColumnCount, 20);
  EXPECT_EQ(p.grid().CellText[0][0], "Tps-1A");
  EXPECT_EQ(p.grid().AfrOverlay[1][1], "14.7");  // the AFR texts survive a reload
  EXPECT_FALSE(p.grid().RangeSelected);
}

TEST(PageStore, DataTextsAreReadInHundredthsAndAxesAsWholeNumbers) {
  PageOnFrame p(1);
  // A third decimal is cut off, not rounded: "12.345" gives 1234. A missing part on either side of
  // the point counts as zero, and an empty cell is stored as 0.
  p.grid().CellText[1][1] = "12.345";
  p.grid().CellText[1][2] = "5.";
  p.grid().CellText[1][3] = ".5";
  p.grid().CellText[1][4] = "";
  // The axis is read as a whole number, so everything from the point on is dropped and "12.7"
  // gives 12.
  p.grid().CellText[0][1] = "12.7";
  p.view->StoreTables();
  EXPECT_EQ(p.table().Cells[0][0], 1234);
  EXPECT_EQ(p.table().Cells[0][1], 500);
  EXPECT_EQ(p.table().Cells[0][2], 50);
  EXPECT_EQ(p.table().Cells[0][3], 0);
  EXPECT_EQ(p.table().ColumnAxis[0], 12);
  EXPECT_EQ(p.grid().CellText[1][1], "12.345");  // data texts are not rewritten
}

// What is typed into the axis cell of grid row 3, the value expected in RowAxis[2], and the text
// the grid shows after the store.
struct LimitCase {
  int tab, set;
  const char* typed;
  int stored;
  const char* shown;
};

class RowAxisLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RowAxisLimit, AValueAboveThePagesLimitBecomesTheLimit) {
  const LimitCase c = GetParam();
  PageOnFrame p(c.tab, c.set);
  p.grid().CellText[3][0] = c.typed;
  p.view->StoreTables();
  EXPECT_EQ(p.table().RowAxis[2], c.stored);
  // Unlike data cells, an axis text over the limit is rewritten by the store, so grid and table
  // agree.
  EXPECT_EQ(p.grid().CellText[3][0], c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowAxisLimit,
    ::testing::Values(LimitCase{0, 0, "150", 100, "100"}, LimitCase{6, 1, "101", 100, "100"},
                      LimitCase{2, 0, "250", 200, "200"},
                      // The manifold-pressure axis of set B reaches 200 kPa too.
                      LimitCase{2, 1, "180", 180, "180"}, LimitCase{2, 1, "250", 200, "200"},
                      LimitCase{3, 0, "99", 99, "99"}));

TEST(ColourRange, FollowsTheCellsButAlwaysHoldsZeroToOneHundred) {
  struct Case {
    std::int32_t lo, hi;
    float min, max;
  };
  // Bounds are cut to whole units toward zero, so 3550 gives 35 and -3550 gives -35. The lower
  // bound is at most 100 and the upper at least 0: a lowest cell of 10100 gives 100, not 101, and
  // a highest of -200 gives 0, not -2.
  for (const Case& c : {Case{1000, 3550, 10, 35}, Case{-3550, -200, -35, 0},
                        Case{10100, 12000, 100, 120}}) {
    PageOnFrame p(1);
    MapTable& t = p.table();
    // The whole table gets the low value and one cell the high one, so that no default cell can
    // widen the range.
    for (int r = 0; r < t.Rows(); ++r)
      for (int col = 0; col < t.Columns(); ++col) t.Cells[r][col] = c.lo;
    t.Cells[4][4] = c.hi;
    p.view->LoadTables();
    EXPECT_FLOAT_EQ(p.grid().ColourMin, c.min);
    EXPECT_FLOAT_EQ(p.grid().ColourMax, c.max);
    EXPECT_FLOAT_EQ(p.view->ColourMin, c.min);
    EXPECT_FLOAT_EQ(p.view->ColourMax, c.max);
    p.grid().CellText[5][5] = "-50.5";
    p.view->StoreTables();
    // A store works the range out again from the edited texts, here -50.5 cut to -50, without
    // another load.
    EXPECT_FLOAT_EQ(p.view->ColourMin, -50);
  }
}

TEST(AfrAnalyzePage, TakesTheAxesOfTheInjectionMapOfItsSet) {
  PageOnFrame p(6, 1);
  p.frame.InjectionTpsMapB.ColumnAxis[0] = 700;
  p.frame.InjectionTpsMapB.RowAxis[29] = 1;
  // A decoy in set A: the page is on set B, so 900 must not turn up in the AFR-Analyze table of
  // set A.
  p.frame.InjectionTpsMapA.ColumnAxis[0] = 900;
  p.view->LoadTables();
  EXPECT_EQ(p.frame.AfrAnalyzeMapB.ColumnAxis[0], 700);
  EXPECT_EQ(p.frame.AfrAnalyzeMapB.RowAxis[29], 1);
  EXPECT_EQ(p.grid().CellText[0][1], "700");
  EXPECT_EQ(p.grid().CellText[30][0], "1");
  EXPECT_NE(p.frame.AfrAnalyzeMapA.ColumnAxis[0], 900);
}

TEST(Surface3D, AnEditWithTheWindowOpenRedrawsTheSurfaceInThePagesRange) {
  PageOnFrame p(1);
  SurfaceData s;
  p.frame.Page3DSurface = &s;
  p.view->StoreTables();
  // The surface pointer alone does not cause a redraw; the open flag must be set as well.
  EXPECT_EQ(p.frame.invalidated3D, 0);  // the 3D window is closed
  EXPECT_EQ(s.UpdateFlag, 0);
  p.frame.Page3DWndOpen = true;
  // Heights are addressed as (column, row) from 0, the reverse of the grid texts, so grid cell
  // [2][3] is Height(2, 1).
  p.grid().CellText[2][3] = "149.99";
  p.grid().CellText[1][1] = "-120";
  p.view->StoreTables();
  EXPECT_EQ(p.frame.invalidated3D, 1);
  EXPECT_EQ(s.UpdateFlag, 1);
  EXPECT_FLOAT_EQ(s.Height(2, 1), 149.99f);
  EXPECT_FLOAT_EQ(s.Height(0, 0), -100.0f);
  EXPECT_FLOAT_EQ(s.ColumnCount, 25);
  EXPECT_FLOAT_EQ(s.RowCount, 30);
  EXPECT_FLOAT_EQ(s.RowCountCopy, 30);
  EXPECT_FLOAT_EQ(s.ColumnSpan, 12000);
  EXPECT_FLOAT_EQ(s.RowSpan, 100);
  // The height of the -120 cell stops at the page's minimum of -100, but the box takes the colour
  // range, which follows the text itself. That range runs from -120 to 149 (149.99 cut to whole
  // units), a span of 269.
  EXPECT_FLOAT_EQ(s.ZMin, -120);
  EXPECT_FLOAT_EQ(s.ZMax, 149);
  EXPECT_FLOAT_EQ(s.ZSpan, 269);
}

TEST(Surface3D, TheIgnitionPageOfSetBStartsTheBoxAtZero) {
  PageOnFrame p(0, 1);
  SurfaceData s;
  p.frame.Page3DSurface = &s;
  p.frame.Page3DWndOpen = true;
  p.grid().CellText[1][1] = "75";
  p.view->StoreTables();
  // The 75 in the text is above the page's maximum, so the surface shows it at 60.
  EXPECT_FLOAT_EQ(s.Height(0, 0), 60);
  EXPECT_FLOAT_EQ(s.ZMin, 0);
  EXPECT_FLOAT_EQ(s.ZMax, p.view->ColourMax);
  EXPECT_FLOAT_EQ(s.ZSpan, p.view->ColourMax);
}

TEST(Surface3D, TheFramesFillClampsEveryHeightOfTheTable) {
  PageOnFrame p(2);
  p.table().Cells[29][24] = 30000;
  p.table().Cells[0][0] = -30000;
  // The load works out the colour range from the two extreme cells; Fill3DData then uses it for
  // the box.
  p.view->LoadTables();
  SurfaceData s;
  // A marker height in the first column past the table's 25; it must still be 7 afterwards, since
  // the fill stops at the table's size.
  s.Height(25, 0) = 7;  // beyond the table's columns
  ASSERT_TRUE(p.view->Fill3DData(s));
  EXPECT_FLOAT_EQ(s.Height(24, 29), 150);
  EXPECT_FLOAT_EQ(s.Height(0, 0), -100);
  EXPECT_FLOAT_EQ(s.Height(25, 0), 7);
  EXPECT_FLOAT_EQ(s.ZMin, p.view->ColourMin);
  EXPECT_FLOAT_EQ(s.ZSpan, p.view->ColourMax - p.view->ColourMin);
}

TEST(Surface3D, TheAfrAnalyzeSurfaceSpansTenToItsLargestRatio) {
  PageOnFrame p(6);
  MapTable& t = p.table();
  // Ratios are held between 10 and 20 on this surface: 14.70 passes through, 25.00 becomes 20 and
  // 8.00 becomes 10.
  t.Cells[0][0] = 1470;
  t.Cells[1][0] = 2500;
  t.Cells[2][0] = 800;
  SurfaceData s;
  ASSERT_TRUE(p.view->Fill3DData(s));
  EXPECT_FLOAT_EQ(s.Height(0, 0), 14.7f);
  EXPECT_FLOAT_EQ(s.Height(0, 1), 20);
  EXPECT_FLOAT_EQ(s.Height(0, 2), 10);
  EXPECT_FLOAT_EQ(s.ZMin, 10);
  EXPECT_FLOAT_EQ(s.ZMax, 20);
  EXPECT_FLOAT_EQ(s.ZSpan, 10);
}

TEST(FileNew, ResetsOnlyTheTablesOfTheTabAndSetShown) {
  pagetest::TestFrame f;
  f.PagesReady = true;
  const ParameterImage defaults = f.Image();
  // Both sets and three different tabs are marked with 4242, so a reset that reaches too far shows
  // up in a neighbouring table.
  auto scribble = [&f] {
    for (MapTable* t : {&f.IgnitionTpsMapA, &f.IgnitionTpsMapB, &f.AfrAnalyzeMapA,
                        &f.AfrAnalyzeMapB, &f.SubThrottleMap})
      t->Cells[3][3] = 4242;
  };
  scribble();
  f.tab = 0;
  f.MapSet = 1;
  ResetTablesForNew(f, f.tab, f.MapSet);
  EXPECT_EQ(f.IgnitionTpsMapB, defaults.IgnitionTpsMapB);
  EXPECT_EQ(f.IgnitionTpsMapA.Cells[3][3], 4242);

  f.tab = 6;
  // The set is still B. The axis value is changed so that clearing the cells can be told apart
  // from restoring the whole table: the reset zeroes the cells and keeps the axes.
  f.AfrAnalyzeMapB.ColumnAxis[0] = 1234;
  ResetTablesForNew(f, f.tab, f.MapSet);
  EXPECT_EQ(f.AfrAnalyzeMapB.Cells[3][3], 0);
  EXPECT_EQ(f.AfrAnalyzeMapB.ColumnAxis[0], 1234);
  EXPECT_EQ(f.AfrAnalyzeMapA.Cells[3][3], 4242);

  f.tab = 5;
  // This tab has one table, so it is reset even though set B is selected.
  ResetTablesForNew(f, f.tab, f.MapSet);
  EXPECT_EQ(f.SubThrottleMap, defaults.SubThrottleMap);
}

TEST(FileNew, ReloadsThePageShownAndWaitsForThePages) {
  PageOnFrame p(0);
  p.table().Cells[0][0] = 5555;
  // Brings 5555 into the grid, so the text compared at the end can match the table only if FileNew
  // has loaded the page again.
  p.view->LoadTables();
  FileNew(p.frame, p.view.get());
  EXPECT_EQ(p.table().Cells[0][0], 5555);  // pages not ready yet
  p.frame.PagesReady = true;
  FileNew(p.frame, p.view.get());
  const QString shown = p.grid().CellText[1][1];
  EXPECT_NE(p.table().Cells[0][0], 5555);
  EXPECT_EQ(shown, FormatTableInt(p.table().Cells[0][0]));
}

}  // namespace
}  // namespace v9
