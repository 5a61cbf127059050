// The exchange of a map page's table with its grid texts: the cell texts,
// the limits of each page, the row-axis limit, the colour range and counts
// that a parameter file could bring.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "mini/pages/MapPageExchange.h"

namespace mini {
namespace {

// Moves a table of whole hundredths into grid texts and back, and checks that nothing is lost or
// let past a limit. Loading formats cells and axes and returns the counts and colour range;
// storing takes those counts, parses the texts, applies the page's limits and returns a new range.
// Table index r, c stands at text r + 1, c + 1, since row 0 and column 0 hold the axes. The page
// rules choose the table, the limits and the treatment of the row axis.
TEST(CellTexts, AStoredValueShowsWithTwoDecimalsOrNone) {
  // The sign has to survive below one unit: -5 / 100 is 0 in whole numbers, yet the text must be
  // -0.05. Values of whole units show no decimals.
  const std::pair<int, const char*> cases[] = {{0, "0"},        {5, "0.05"},     {-5, "-0.05"}, {-1, "-0.01"},
                                               {50, "0.50"},    {-50, "-0.50"},  {100, "1"},    {-100, "-1"},
                                               {123, "1.23"},   {1250, "12.50"}, {-1250, "-12.50"},
                                               {6000, "60"}};
  for (auto [v, text] : cases) EXPECT_EQ(FormatTableInt(v), text) << v;
}

struct ParseCase {
  int page;
  const char* text;
  int stored;
};

class ParseCell : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCell, KeepsTwoDecimalsCutAndHoldsThePagesRange) {
  const ParseCase c = GetParam();
  EXPECT_EQ(ParseCellValue(c.text, *PageRules(c.page)), c.stored) << c.page << " " << c.text;
}

// Decimals past the second are cut, so 12.345 gives 1234, and reading stops at the first character
// that does not fit: 1.2.3 gives 120 and 12a gives 1200. The limits come last, so 70 on page 1
// ends as 6000 and -3 on page 10 as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCell,
    ::testing::Values(ParseCase{1, "-0.05", -5}, ParseCase{1, "0", 0}, ParseCase{1, "12.5", 1250},
                      ParseCase{1, "1.234", 123}, ParseCase{1, "12.345", 1234}, ParseCase{1, "abc", 0},
                      ParseCase{1, "", 0}, ParseCase{1, "12", 1200}, ParseCase{1, ".5", 50},
                      ParseCase{1, "-.5", -50}, ParseCase{1, "5.", 500}, ParseCase{1, "1.2.3", 120},
                      ParseCase{1, "12a", 1200}, ParseCase{1, "70", 6000}, ParseCase{1, "-61", -6000},
                      ParseCase{4, "151", 15000}, ParseCase{4, "-101", -10000}, ParseCase{10, "-3", 0},
                      ParseCase{10, "60", 5000}));

class Exchange : public ::testing::Test {
 protected:
  void SetUp() override { image.DefaultAll(); }
  ParameterImage image;
  common::mapedit::GridTexts texts;
};

TEST_F(Exchange, LoadThenStoreKeepsEveryTableOfEveryPageInBothSets) {
  for (int pageNumber : {1, 4, 5, 10}) {
    const MapPageRules& page = *PageRules(pageNumber);
    for (int set : {0, 1}) {
      MapTable& t = *PageTable(image, page, set);
      for (int r = 0; r < t.RowCount; ++r)
        for (int c = 0; c < t.ColumnCount; ++c)
          t.Cells[r][c] = page.storedMin + (r * 37 + c * 11 + set) % (page.storedMax - page.storedMin + 1);
      const MapTable before = t;
      const LoadedPage loaded = LoadPageTexts(t, texts, page);
      StorePageTexts(texts, loaded.columns, loaded.rows, t, page);
      // The whole table is compared, so changed axes or counts would fail as well as changed
      // cells.
      EXPECT_EQ(t, before) << "page " << pageNumber << " set " << set;
    }
  }
}

TEST_F(Exchange, LoadWritesCellsAxesAndCountsAndLeavesTheCaption) {
  const MapPageRules& page = *PageRules(1);
  MapTable& t = image.IgnitionTpsMapA;
  t.Cells[0][0] = 1250;
  t.Cells[29][24] = -5;
  texts[0][0] = "Tps-1A";
  const LoadedPage loaded = LoadPageTexts(t, texts, page);
  EXPECT_EQ(texts[0][0], "Tps-1A");
  EXPECT_EQ(texts[1][1], "12.50");
  EXPECT_EQ(texts[30][25], "-0.05");
  EXPECT_EQ(texts[0][1], "1000");
  EXPECT_EQ(texts[0][25], "13000");
  EXPECT_EQ(texts[1][0], "100");
  EXPECT_EQ(texts[30][0], "0");
  EXPECT_EQ(loaded.columns, 25);
  EXPECT_EQ(loaded.rows, 30);
}

struct AxisCase {
  int page;
  const char* text;
  int stored;
  // The text left in the grid after the store, which may differ from the stored number.
  const char* after;
};

class StoreRowAxis : public ::testing::TestWithParam<AxisCase> {};

// Text row 3 is RowAxis[2]. Its text is rewritten only when the limit applies: 120 becomes 100 in
// both places, while 7.9 is stored as 7 and still reads 7.9.
TEST_P(StoreRowAxis, LimitsTheRowAxisAndRewritesALimitedText) {
  const AxisCase c = GetParam();
  ParameterImage image;
  image.DefaultAll();
  const MapPageRules& page = *PageRules(c.page);
  MapTable& t = *PageTable(image, page, 0);
  common::mapedit::GridTexts texts;
  const LoadedPage loaded = LoadPageTexts(t, texts, page);
  texts[3][0] = c.text;
  StorePageTexts(texts, loaded.columns, loaded.rows, t, page);
  EXPECT_EQ(t.RowAxis[2], c.stored);
  EXPECT_EQ(texts[3][0], c.after);
}

// The limit works from above only, so -5 is stored as it is.
INSTANTIATE_TEST_SUITE_P(Cases, StoreRowAxis,
                         ::testing::Values(AxisCase{1, "120", 100, "100"}, AxisCase{4, "300", 250, "250"},
                                           AxisCase{5, "101", 100, "100"}, AxisCase{1, "-5", -5, "-5"},
                                           AxisCase{1, "7.9", 7, "7.9"},
                                           AxisCase{10, "300", 300, "300"}));  // the AFR monitor: no limit

TEST_F(Exchange, TheColumnAxisHasNoLimit) {
  const MapPageRules& page = *PageRules(1);
  const LoadedPage loaded = LoadPageTexts(image.IgnitionTpsMapA, texts, page);
  // Far beyond the last default speed of 13000, and still stored unchanged.
  texts[0][2] = "20000";
  StorePageTexts(texts, loaded.columns, loaded.rows, image.IgnitionTpsMapA, page);
  EXPECT_EQ(image.IgnitionTpsMapA.ColumnAxis[1], 20000);
}

struct ColourCase {
  int page;
  int low, high;  // stored cells
  double shownLow, shownHigh;
};

class ColourRanges : public ::testing::TestWithParam<ColourCase> {};

// The range starts at 0 to 0 and is widened by the cells, each cut towards zero to whole units:
// -1250 gives -12 and 3500 gives 35. Cells all at 0.99 or -0.50 therefore leave it at 0 to 0.
TEST_P(ColourRanges, SpreadOverTheWholeUnitsOfTheCellsWithTheStartIncluded) {
  const ColourCase c = GetParam();
  ParameterImage image;
  image.DefaultAll();
  const MapPageRules& page = *PageRules(c.page);
  MapTable& t = *PageTable(image, page, 0);
  // A chequerboard puts both values into the table, so one pass has to find the low and the high
  // end.
  for (int r = 0; r < t.RowCount; ++r)
    for (int col = 0; col < t.ColumnCount; ++col) t.Cells[r][col] = (r + col) % 2 ? c.low : c.high;
  common::mapedit::GridTexts texts;
  const LoadedPage loaded = LoadPageTexts(t, texts, page);
  EXPECT_EQ(loaded.colours.low, c.shownLow);
  EXPECT_EQ(loaded.colours.high, c.shownHigh);
  // Storing works the range out again from the texts, and it must agree with what loading found.
  const ColourRange stored = StorePageTexts(texts, loaded.columns, loaded.rows, t, page);
  EXPECT_EQ(stored.low, c.shownLow);
  EXPECT_EQ(stored.high, c.shownHigh);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourRanges,
                         ::testing::Values(ColourCase{1, 1, 99, 0, 0}, ColourCase{1, -1250, 3500, -12, 35},
                                           ColourCase{1, -50, -50, 0, 0},
                                           ColourCase{1, 9000, 9000, 0, 60}));  // a file value held at 60

TEST_F(Exchange, ANoSetPageHasTheStartColourRangeAndNoTable) {
  // Sets are 0 and 1. A caller has to test for null before it loads or stores.
  EXPECT_EQ(PageTable(image, *PageRules(1), 2), nullptr);
  EXPECT_EQ(EmptyColourRange(*PageRules(1)).low, 0);
  EXPECT_EQ(EmptyColourRange(*PageRules(1)).high, 0);
}

TEST_F(Exchange, CountsFromAFileAreHeldInsideTheGrid) {
  const MapPageRules& page = *PageRules(1);
  // Index 0 of each direction belongs to an axis, so at most 39 table rows or columns fit, and at
  // least one is kept.
  for (auto [count, shown] : {std::pair{0, 1}, std::pair{-7, 1}, std::pair{40, 39}, std::pair{100000, 39}}) {
    MapTable t = image.IgnitionTpsMapA;
    t.ColumnCount = count;
    t.RowCount = count;
    common::mapedit::GridTexts texts;
    const LoadedPage loaded = LoadPageTexts(t, texts, page);
    EXPECT_EQ(loaded.columns, shown);
    EXPECT_EQ(loaded.rows, shown);
    StorePageTexts(texts, loaded.columns, loaded.rows, t, page);
    // The store writes the held count back, so the table itself leaves with a count that fits.
    EXPECT_EQ(t.ColumnCount, shown);
    EXPECT_EQ(t.RowCount, shown);
  }
}

TEST(AfrMonitorAxes, TakesAsManyInjectionAxisValuesAsItsOwnCounts) {
  ParameterImage image;
  image.DefaultAll();
  image.InjectionTpsMapB.ColumnAxis[3] = 2600;
  image.InjectionTpsMapB.ColumnAxis[24] = 14000;
  image.InjectionTpsMapB.RowAxis[29] = 1;
  // The monitor's own counts rule the copy: with 20 columns, index 3 is taken over and index 24 is
  // not, while its 30 rows still take index 29.
  image.AfrAnalyzeMapB.ColumnCount = 20;
  image.AfrAnalyzeMapB.Cells[4][3] = 1470;
  CopyAfrAxes(image.InjectionTpsMapB, image.AfrAnalyzeMapB);
  EXPECT_EQ(image.AfrAnalyzeMapB.ColumnAxis[3], 2600);
  EXPECT_EQ(image.AfrAnalyzeMapB.ColumnAxis[24], 13000);  // beyond its 20 columns
  EXPECT_EQ(image.AfrAnalyzeMapB.RowAxis[29], 1);
  EXPECT_EQ(image.AfrAnalyzeMapB.Cells[4][3], 1470);  // the recorded cells stay where they are
  // The other set's table keeps its default axis.
  EXPECT_EQ(image.AfrAnalyzeMapA.ColumnAxis[3], 2500);
}

}  // namespace
}  // namespace mini
