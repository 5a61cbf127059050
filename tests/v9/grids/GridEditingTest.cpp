// Typing, commits and selection of the map grid, driven by clicks and keys.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "v9/grids/AfrMapGrid.h"

using gridtest::PageGrid;
using v9::MapGrid;

namespace {

// The limits min and max apply to data cells only. Row 0 and column 0 mean axis cells, which have
// limits of their own whatever the page range is.
struct TypingCase {
  const char* name;
  float min, max;
  int row, column;
  const char* keys;
  const char* shownAfterKeys;
  bool storedWhileTyping;
  const char* shownAfterClick;
  int storedAfterClick;  // hundredths for data cells, whole units for axes
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class SingleCellTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(SingleCellTyping, ShowsStoresAndNormalisesAsTheCommitRulesSay) {
  const TypingCase& c = GetParam();
  PageGrid<MapGrid> page(c.min, c.max);
  page.Click(c.row, c.column);
  const int storesBefore = page.frame.stores;
  page.Type(QString::fromLatin1(c.keys));
  EXPECT_EQ(page.grid.CellText[c.row][c.column], QString::fromLatin1(c.shownAfterKeys));
  EXPECT_EQ(page.frame.stores > storesBefore, c.storedWhileTyping);

  // Leaving the cell settles its text and stores the page, so Stored reads the table as it is
  // after this click: 12.34 as 1234 hundredths, 1500 on an axis as 1500.
  page.Click(12, 12);
  EXPECT_EQ(page.grid.CellText[c.row][c.column], QString::fromLatin1(c.shownAfterClick));
  EXPECT_EQ(page.frame.Stored(c.row, c.column), c.storedAfterClick);
}

// With 1234 the third digit gives 60, and 604 then falls back to 60 again, whereas -1505 stops for
// good at -150 and drops the last digit. Below the minimum, a short decimal text such as .55 waits
// for the click, but -100.5 is replaced at once. In 1aaaaa2 the letters use up keys two to six, so
// the 2 is the seventh key and is ignored. A comma or point ends an axis entry at its whole part,
// while in a data cell the comma turns into a point.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleCellTyping,
    ::testing::Values(
        TypingCase{"two digits wait for the click", 0, 60, 3, 4, "12", "12", false, "12", 1200},
        TypingCase{"a value above the maximum falls back to it", 0, 60, 3, 4, "123", "60", true,
                   "60", 6000},
        TypingCase{"further digits after the maximum fall back again", 0, 60, 3, 4, "1234", "60",
                   true, "60", 6000},
        TypingCase{"a lone minus stops typing when the minimum is 0", 0, 60, 3, 4, "-5", "-",
                   false, "0", 0},
        TypingCase{"a minus after a digit gives 0 and stops", 0, 60, 3, 4, "5-5", "0", true, "0",
                   0},
        TypingCase{"a minus after a negative number gives 0 and stops", -60, 60, 3, 4, "-5-5", "0",
                   true, "0", 0},
        TypingCase{"a minus after an axis number stops and keeps the number", 0, 60, 0, 4, "1500-5",
                   "1500", true, "1500", 1500},
        TypingCase{"a second point ends the number and the typing", 0, 60, 3, 4, "1.2.3", "1.2",
                   false, "1.20", 120},
        TypingCase{"the second decimal reformats, stores and stops", 0, 60, 3, 4, "12.345",
                   "12.34", true, "12.34", 1234},
        TypingCase{"one decimal waits and gets two at the click", 0, 60, 3, 4, "0.5", "0.5", false,
                   "0.50", 50},
        TypingCase{"a leading point reads as a fraction", 0, 60, 3, 4, ".5", ".5", false, "0.50",
                   50},
        TypingCase{"the seventh key is ignored", -1e7f, 1e7f, 3, 4, "1234567", "123456", false,
                   "123456", 12345600},
        TypingCase{"other characters count as keystrokes", -1e7f, 1e7f, 3, 4, "1aaaaa2", "1",
                   false, "1", 100},
        TypingCase{"a negative value within the limits", -100, 150, 3, 4, "-5", "-5", false, "-5",
                   -500},
        TypingCase{"below the minimum without a point gives the minimum and stops", -100, 150, 3,
                   4, "-1505", "-100", true, "-100", -10000},
        TypingCase{"below the minimum with a short decimal text waits", 10, 60, 3, 4, ".55", ".55",
                   false, "10", 1000},
        TypingCase{"a long decimal text below the minimum gives the minimum", -100, 150, 3, 4,
                   "-100.5", "-100", true, "-100", -10000},
        TypingCase{"the column axis is limited to 17000", 0, 60, 0, 4, "20000", "17000", true,
                   "17000", 17000},
        TypingCase{"the row axis is limited to 200", 0, 60, 5, 0, "250", "200", true, "200", 200},
        TypingCase{"a point ends an axis value at its whole part", 0, 60, 0, 4, "1500.5", "1500", true, "1500", 1500},
        TypingCase{"a point ends a row-axis value too", 0, 60, 5, 0, "40.99", "40", true, "40", 40},
        TypingCase{"a comma ends an axis value as a point does", 0, 60, 0, 4, "4000,99", "4000", true, "4000", 4000},
        TypingCase{"a comma is the decimal point of a data cell", 0, 60, 3, 4, "12,5", "12.5", false, "12.50", 1250},
        TypingCase{"a comma with two decimals settles as a point does", -100, 150, 3, 4, "-12,34", "-12.34", true, "-12.34", -1234},
        TypingCase{"a minus on an axis reads as 0", 0, 60, 0, 4, "-", "0", true, "0", 0}));

TEST(GridTyping, SingleCellTypingStepsThroughTheDocumentedTexts) {
  PageGrid<MapGrid> page;
  page.Click(2, 2);
  std::vector<QString> shown;
  for (QChar k : QStringLiteral("12.34")) {
    page.grid.OnChar(k.unicode());
    shown.push_back(page.grid.CellText[2][2]);
  }
  EXPECT_EQ(shown, (std::vector<QString>{"1", "12", "12.", "12.3", "12.34"}));
  // Only five keys were typed. The second decimal moves the count to 7, past the six keys a cell
  // takes, and that is how further keys come to be ignored.
  EXPECT_EQ(page.grid.KeyCount, 7);
}

TEST(GridTyping, TheFirstKeyReplacesTheOldText) {
  PageGrid<MapGrid> page;
  // The old text stays until the first key after the click, which replaces it, so the result is 7
  // and not 45.57.
  page.grid.CellText[4][4] = "45.5";
  page.Click(4, 4);
  page.Type("7");
  EXPECT_EQ(page.grid.CellText[4][4], "7");
}

TEST(GridTyping, EnterAppendsNothing) {
  PageGrid<MapGrid> page;
  page.Click(4, 4);
  page.Type("1\r2");
  EXPECT_EQ(page.grid.CellText[4][4], "12");
}

TEST(GridTyping, RangeTypingWritesEveryCellAndStoresAtOnce) {
  PageGrid<MapGrid> page;
  page.Drag(3, 2, 5, 3);  // 3 rows x 2 columns
  page.Repaint();
  const int stores = page.frame.stores;
  page.Type("7");
  for (int r = 3; r <= 5; ++r)
    for (int c = 2; c <= 3; ++c) {
      EXPECT_EQ(page.grid.CellText[r][c], "7");
      EXPECT_EQ(page.frame.Stored(r, c), 700);
    }
  EXPECT_EQ(page.frame.stores, stores + 1);
  EXPECT_EQ(page.grid.CellText[6][2], "0");
}

TEST(GridTyping, RangeTypingEmptiesATextThatStartsWithZero) {
  PageGrid<MapGrid> page;
  page.Drag(3, 2, 4, 3);
  // The texts go from 0 to a lone point, because the leading 0 is emptied, and then to .5. Leaving
  // the range adds the zero and the second decimal and stores 50 hundredths.
  page.Type("0.5");
  EXPECT_EQ(page.grid.CellText[3][2], ".5");
  EXPECT_EQ(page.grid.CellText[4][3], ".5");
  page.Click(10, 10);
  EXPECT_EQ(page.grid.CellText[3][2], "0.50");
  EXPECT_EQ(page.frame.Stored(4, 3), 50);
}

TEST(GridTyping, RangeTypingClampsAndStopsAtTheSecondDecimal) {
  PageGrid<MapGrid> page;
  page.Drag(3, 2, 4, 3);
  page.Type("99");
  EXPECT_EQ(page.grid.CellText[3][2], "60");
  PageGrid<MapGrid> decimals;
  decimals.Drag(3, 2, 4, 3);
  decimals.Type("1.255");
  EXPECT_EQ(decimals.grid.CellText[4][3], "1.25");
  EXPECT_EQ(decimals.grid.KeyCount, 7);
}

// The old text is emptied whenever it starts with 0, whatever the key is, so 0 with x ends up
// empty although x adds nothing. A minus is appended even after digits; turning 12- into a value
// is left to the typing rules.
TEST(GridTyping, AppendKeyEmptiesALeadingZeroAndTakesOnlyValueKeys) {
  EXPECT_EQ(MapGrid::AppendKey("0", '.'), ".");
  EXPECT_EQ(MapGrid::AppendKey("05", '1'), "1");
  EXPECT_EQ(MapGrid::AppendKey("12", '-'), "12-");
  EXPECT_EQ(MapGrid::AppendKey("12", 'x'), "12");
  EXPECT_EQ(MapGrid::AppendKey("0", 'x'), "");
}

// The text carries no position, so the cell chosen by the last click decides the rules: 1234.6 is
// cut to 1234 on the axis and limited to 60 in a data cell. Passing true applies the rules for
// leaving a cell, which give 12.5 its second decimal.
TEST(GridTyping, NormaliseCellTextFollowsTheEditCellsPosition) {
  PageGrid<MapGrid> page;
  page.Click(0, 3);
  EXPECT_EQ(page.grid.NormaliseCellText("1234.6", false), "1234");
  page.Click(3, 3);
  EXPECT_EQ(page.grid.NormaliseCellText("1234.6", false), "60");
  EXPECT_EQ(page.grid.NormaliseCellText("-3", true), "0");
  EXPECT_EQ(page.grid.NormaliseCellText("12.5", true), "12.50");
}

TEST(GridTyping, AnAxisTextSettlesOnTheNearestWholeNumberAHalfToEven) {
  // Halves go to the even neighbour, so 12.5 gives 12 but 13.5 gives 14, and -0.4 must read 0
  // without a sign. This is the leaving rule; while typing, 1234.6 is cut to 1234 instead.
  const std::pair<const char*, const char*> cases[] = {
      {"12.5", "12"}, {"13.5", "14"}, {"2.5", "2"}, {"1234.6", "1235"}, {"-0.4", "0"}};
  PageGrid<MapGrid> page;
  for (int column : {0, 3}) {
    page.Click(column == 0 ? 3 : 0, column);  // the row axis, then the column axis
    for (auto [text, settled] : cases)
      EXPECT_EQ(page.grid.NormaliseCellText(text, true), settled) << text << " in column " << column;
  }
}

// --- selection -------------------------------------------------------------

TEST(GridSelection, AClickAnchorsTheCellUnderThePointer) {
  PageGrid<MapGrid> page;
  // With cells of 61 by 15, column 4 covers pixels 245 to 305 and row 7 covers 106 to 120. Pixels
  // 244 and 105 therefore still belong to column 3 and row 6.
  page.grid.OnLButtonDown(61 * 4 + 1, 15 * 7 + 1);
  EXPECT_EQ(page.grid.AnchorColumn, 4);
  EXPECT_EQ(page.grid.AnchorRow, 7);
  EXPECT_TRUE(page.grid.Dragging);
  // The boundary pixel belongs to the cell left of and above it.
  page.grid.OnLButtonDown(61 * 4, 15 * 7);
  EXPECT_EQ(page.grid.AnchorColumn, 3);
  EXPECT_EQ(page.grid.AnchorRow, 6);
}

TEST(GridSelection, AClickRightOfOrBelowTheGridDoesNothing) {
  PageGrid<MapGrid> page;
  page.Click(5, 5);
  page.grid.OnLButtonUp(0, 0);
  // The axis column and row count as cells too, so 25 columns end at 26 * 61 = 1586 and 30 rows at
  // 31 * 15 = 465. Each click is outside in one direction only.
  page.grid.OnLButtonDown(26 * 61 + 1, 20);
  page.grid.OnLButtonDown(20, 31 * 15 + 1);
  EXPECT_FALSE(page.grid.Dragging);
  EXPECT_EQ(page.grid.AnchorRow, 5);
}

TEST(GridSelection, AllFourCornerOrdersGiveTheSameRange) {
  // Each entry is start row, start column, end row, end column. The drags run along both diagonals
  // in both directions, and SelectionRange has to put the corners in order.
  const int corners[4][4] = {{3, 2, 6, 5}, {6, 5, 3, 2}, {3, 5, 6, 2}, {6, 2, 3, 5}};
  for (const auto& k : corners) {
    PageGrid<MapGrid> page;
    page.Drag(k[0], k[1], k[2], k[3]);
    page.Repaint();
    ASSERT_TRUE(page.grid.RangeSelected);
    const auto r = page.grid.SelectionRange();
    EXPECT_EQ(r.firstRow, 3);
    EXPECT_EQ(r.lastRow, 6);
    EXPECT_EQ(r.firstColumn, 2);
    EXPECT_EQ(r.lastColumn, 5);
  }
}

TEST(GridSelection, ADragFromADataCellStopsAtRowAndColumnOne) {
  PageGrid<MapGrid> page;
  // The pointer ends on the caption, yet the repaint holds the current cell at row and column 1,
  // so a data range does not take in axis cells.
  page.Drag(5, 5, 0, 0);
  page.Repaint();
  EXPECT_EQ(page.grid.CurrentRow, 1);
  EXPECT_EQ(page.grid.CurrentColumn, 1);
}

TEST(GridSelection, ADragFromAnAxisCellStaysOnThatAxisLine) {
  PageGrid<MapGrid> rowAxis;
  // The anchor's row 0 wins over the pointer's row 4, so only the columns follow the drag. With
  // column 0 as the anchor only the rows do.
  rowAxis.Drag(0, 3, 4, 6);
  rowAxis.Repaint();
  auto r = rowAxis.grid.SelectionRange();
  EXPECT_EQ(r.firstRow, 0);
  EXPECT_EQ(r.lastRow, 0);
  EXPECT_EQ(r.lastColumn, 6);

  PageGrid<MapGrid> columnAxis;
  columnAxis.Drag(4, 0, 7, 3);
  columnAxis.Repaint();
  r = columnAxis.grid.SelectionRange();
  EXPECT_EQ(r.firstColumn, 0);
  EXPECT_EQ(r.lastColumn, 0);
  EXPECT_EQ(r.lastRow, 7);
}

TEST(GridSelection, ARangeStaysSelectedWhenThePointerReturnsToTheAnchor) {
  PageGrid<MapGrid> page;
  page.grid.OnLButtonDown(page.X(5), page.Y(5));
  page.grid.OnMouseMove(page.X(7), page.Y(5));
  page.grid.OnMouseMove(page.X(5), page.Y(5));
  EXPECT_TRUE(page.grid.RangeSelected);
}

TEST(GridSelection, MovingWithoutTheButtonSelectsNothing) {
  PageGrid<MapGrid> page;
  page.Click(5, 5);
  page.grid.OnMouseMove(page.X(8), page.Y(8));
  EXPECT_FALSE(page.grid.RangeSelected);
}

TEST(GridSelection, ACaptionClickCommitsTheRangeButKeepsTheAnchor) {
  PageGrid<MapGrid> page;
  page.grid.CellText[3][3] = "41";
  page.Drag(3, 3, 4, 4);
  page.Type("5.5");
  const int stores = page.frame.stores;
  page.Click(0, 0);
  EXPECT_FALSE(page.grid.RangeSelected);
  EXPECT_EQ(page.grid.CellText[4][4], "5.50");
  EXPECT_GT(page.frame.stores, stores);
  EXPECT_EQ(page.grid.AnchorRow, 3);
  EXPECT_EQ(page.grid.AnchorColumn, 3);
  // With the range gone, the key goes to the kept anchor cell alone, and it replaces 5.50 because
  // the caption click began a new entry.
  page.Type("8");
  EXPECT_EQ(page.grid.CellText[3][3], "8");
}

TEST(GridSelection, AnAnchorOnTheCaptionDropsTheRangeAndIgnoresKeys) {
  PageGrid<MapGrid> page;
  page.Drag(3, 3, 4, 4);
  page.grid.AnchorRow = 0;
  page.grid.AnchorColumn = 0;
  page.Repaint();
  EXPECT_FALSE(page.grid.RangeSelected);
  EXPECT_EQ(page.grid.CurrentRow, 0);
  const QString caption = page.grid.CellText[0][0];
  page.Type("5");
  EXPECT_EQ(page.grid.KeyCount, 0);
  EXPECT_EQ(page.grid.CellText[0][0], caption);
}

TEST(GridSelection, TheAfrAnalyzeGridTakesNoClicksAndNoKeys) {
  PageGrid<v9::AfrMapGrid> page;
  page.grid.CellText[3][3] = "14.7";
  page.Drag(3, 3, 5, 5);
  page.Type("9");
  EXPECT_FALSE(page.grid.RangeSelected);
  EXPECT_FALSE(page.grid.Dragging);
  EXPECT_EQ(page.grid.AnchorRow, 1);
  EXPECT_EQ(page.grid.CellText[3][3], "14.7");
  EXPECT_EQ(page.frame.stores, 0);
}

// --- axis cells keep their own limits ----------------------------------------

TEST(GridAxisLimits, TypingBeforeARepaintDoesNotSpreadAnAxisRangeIntoData) {
  PageGrid<MapGrid> page;
  page.grid.CellText[2][4] = "12.5";
  page.grid.OnLButtonDown(page.X(4), page.Y(0));
  page.grid.OnMouseMove(page.X(6), page.Y(3));  // no repaint follows
  // NormaliseSelection has not run, so typing itself has to hold the range to row 0. Otherwise the
  // 9 would also land in rows 1 to 3 and overwrite the 12.5.
  page.Type("9");
  EXPECT_EQ(page.grid.CellText[0][5], "9");
  EXPECT_EQ(page.grid.CellText[2][4], "12.5");
  EXPECT_EQ(page.grid.CellText[1][5], "0");
}

TEST(GridAxisLimits, EveryCellOfARangeIsJudgedByItsOwnPosition) {
  PageGrid<MapGrid> page;
  // A range set by other means that spans the axis row and data cells.
  page.grid.CellText[0][3] = "9000";
  page.grid.CellText[1][3] = "12.5";
  // A drag begun in a data cell stops at row 1 once repainted, so the fields are set directly to
  // get this range. Judging the axis cell by the data limits of the edit cell would turn 9000 into
  // 60.
  page.grid.AnchorRow = 1;
  page.grid.AnchorColumn = 3;
  page.grid.EditRow = 1;
  page.grid.EditColumn = 3;
  page.grid.CurrentRow = 0;
  page.grid.CurrentColumn = 3;
  page.grid.RangeSelected = true;
  page.grid.CommitSelection(true);
  EXPECT_EQ(page.grid.CellText[0][3], "9000");
  EXPECT_EQ(page.grid.CellText[1][3], "12.50");
}

TEST(GridAxisLimits, StepSelectionLimitsDataByThePageRangeAndAxesByTheirOwn) {
  PageGrid<MapGrid> page;
  page.grid.CellText[0][2] = "5000";
  page.grid.CellText[0][3] = "16950";
  page.Drag(0, 2, 0, 3);
  // The limits 0 and 60 are for data cells. The axis goes by its own, so 5100 passes and 16950 +
  // 100 is cut to 17000.
  page.grid.StepSelection(100, 0, 60);
  EXPECT_EQ(page.grid.CellText[0][2], "5100");
  EXPECT_EQ(page.grid.CellText[0][3], "17000");

  page.grid.CellText[5][5] = "59.995";
  page.grid.CellText[5][6] = "";
  page.Drag(5, 5, 5, 6);
  // 59.995 + 0.01 is over the maximum and gives 60, while an empty text counts as 0 and becomes
  // 0.01. The range stays selected, so the next step acts on the same cells and stops at the
  // minimum.
  page.grid.StepSelection(0.01, 0, 60);
  EXPECT_EQ(page.grid.CellText[5][5], "60");
  EXPECT_EQ(page.grid.CellText[5][6], "0.01");
  page.grid.StepSelection(-100, 0, 60);
  EXPECT_EQ(page.grid.CellText[5][6], "0");
}

TEST(GridAxisLimits, StepSelectionWithoutARangeChangesNothing) {
  PageGrid<MapGrid> page;
  page.grid.CellText[5][5] = "10";
  page.Click(5, 5);
  page.grid.StepSelection(1, 0, 60);
  EXPECT_EQ(page.grid.CellText[5][5], "10");
}

// --- counts and indices outside the texts ------------------------------------

TEST(GridCounts, CountsOutsideOneTo39AreKeptInside) {
  PageGrid<MapGrid> page;
  page.grid.ColumnCount = 45;
  page.grid.RowCount = 0;
  // Columns and Rows return 1 to 39 whatever count was set. Loops over the texts, such as the one
  // in the fixture's store, rely on that to stay inside the arrays.
  EXPECT_EQ(page.grid.Columns(), 39);
  EXPECT_EQ(page.grid.Rows(), 1);
  page.grid.ColumnCount = -3;
  page.grid.RowCount = 1000;
  EXPECT_EQ(page.grid.Columns(), 1);
  EXPECT_EQ(page.grid.Rows(), 39);
  page.grid.LayoutCells(QRect(0, 0, 1600, 900));
  page.grid.OnLButtonDown(page.X(1), 1000);
  page.grid.OnMouseMove(page.X(1), 5000);
  page.Type("3");
  SUCCEED();
}

TEST(GridCounts, ASelectionSetOutsideTheTextsStaysInside) {
  PageGrid<MapGrid> page;
  page.grid.AnchorRow = 55;
  page.grid.AnchorColumn = -2;
  page.grid.CurrentRow = 80;
  page.grid.CurrentColumn = 3;
  page.grid.RangeSelected = true;
  const auto r = page.grid.SelectionRange();
  // Rows 55 and 80 both become 39 and column -2 becomes 0. The typing and the step that follow
  // pass by returning at all, as SUCCEED makes no check of its own.
  EXPECT_EQ(r.lastRow, 39);
  EXPECT_EQ(r.firstColumn, 0);
  page.Type("4");
  page.grid.StepSelection(1, 0, 60);
  SUCCEED();
}

}  // namespace
