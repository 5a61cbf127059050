// The enrichment, trim setup, trim tuning and trim datalogger grids:
// layout, clamps by row and table, ranges in a row, and what a key stores.
#include <gtest/gtest.h>

#include "MiniGridFixture.h"
#include "TestSupport.h"
#include "mini/grids/CTableU1Wnd.h"
#include "mini/grids/CTableU2Wnd.h"
#include "mini/grids/CTableU3Wnd.h"
#include "mini/grids/CTableXWnd.h"

using minigrid::Bound;
using common::grids::GridBlock;

namespace {

// Five stacked tables with 3, 2, 2, 2 and 1 value rows, each below a point row 0. The three ranges
// belong to kinds of row and not to tables: the first row of table 0 uses -20 to 20, its second
// -10 to 10, and its third shares 0 to 100 with table 4. The layout depends on the row counts, so
// it comes last.
struct EnrichmentPage : Bound<mini::EnrichmentTablesGrid> {
  EnrichmentPage() {
    grid.ColumnCount = 25;
    const int rows[5] = {3, 2, 2, 2, 1};
    for (int k = 0; k < 5; ++k) grid.Blocks[k].RowCount = rows[k];
    grid.ClampMode = 2;
    grid.RowValueRange[0] = {-20, 20};
    grid.RowValueRange[1] = {-10, 10};
    grid.RowValueRange[2] = {0, 100};
    grid.LayoutCells(QRect(0, 0, 1000, 700));
  }
};

// Each of the three tables has two value rows with limits of their own, held as [table][row - 1].
struct SetupPage : Bound<mini::TrimSetupGrid> {
  SetupPage() {
    grid.ColumnCount = 10;
    const common::grids::ValueLimits limits[3][2] = {{{-60, 60}, {-5, 5}}, {{-10, 10}, {-100, 100}},
                                             {{0, 5}, {0, 20}}};
    for (int k = 0; k < 3; ++k)
      for (int r = 0; r < 2; ++r) grid.RowValueRange[k][r] = limits[k][r];
    grid.LayoutCells(QRect(0, 0, 1000, 700));
  }
};

// Here one range holds for a whole table: -30 to 30 for the first, -5 to 5 for the second. The
// second table is switched on before the layout.
struct TuningPage : Bound<mini::TrimTuningTablesGrid> {
  TuningPage() {
    grid.ValueMin[0] = -30;
    grid.ValueMax[0] = 30;
    grid.ValueMin[1] = -5;
    grid.ValueMax[1] = 5;
    grid.SecondTableShown = 1;
    grid.LayoutCells(QRect(0, 0, 1600, 900));
  }
};

TEST(EnrichmentGrid, LayoutOfTheFiveTables) {
  EnrichmentPage page;
  EXPECT_EQ(page.grid.GetColumnWidth(), 35);
  // The captions take 115 pixels, and 25 columns of 35 follow: 115 + 875 = 990.
  EXPECT_EQ(page.grid.GridRight(), 990);
  EXPECT_EQ(page.grid.GetRowHeight(), 14);
  // Tables 1 to 3 have two rows each, so from table 1 on the tops are an even 84 pixels apart.
  const int tops[5] = {0, 97, 181, 265, 349};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(page.grid.TableTop(k), tops[k]) << k;
  // A value box sits 2 pixels below its table. Table 2 starts at 181 and has three rows of 14 with
  // its point row, so the box starts at 181 + 42 + 2 = 225.
  EXPECT_EQ(page.grid.BoxRect(7), QRect(190, 225, 90, 35));
  EXPECT_EQ(page.grid.BoxRect(11), QRect(0, 379, 90, 35));
}

// Used by the clamp tests of three grids. Row 0 is a table's point row or axis, which is not
// clamped.
struct ClampCase {
  int table, row;
  const char* typed;
  const char* settled;
};

class EnrichmentClamps : public ::testing::TestWithParam<ClampCase> {};

TEST_P(EnrichmentClamps, EachRowSettlesInsideTheRangeOfItsMeaning) {
  const ClampCase& c = GetParam();
  EnrichmentPage page;
  page.Click(c.table, c.row, 5);
  page.Type(QString::fromLatin1(c.typed));
  // Column 9 differs from the typed column 5, so this is a move to another cell even when the row
  // is the same.
  page.Click(c.table, 1, 9);  // commits the edit cell
  EXPECT_EQ(page.Text(c.table, c.row, 5), QString::fromLatin1(c.settled));
}

// Values inside the range are cut to two decimals, as in 3.456 to 3.45. The last case is a point
// row and is cut in the same way.
INSTANTIATE_TEST_SUITE_P(Cases, EnrichmentClamps,
                         ::testing::Values(ClampCase{0, 1, "25", "20"},
                                           ClampCase{0, 2, "-12.5", "-10"},
                                           ClampCase{0, 3, "-5", "0"}, ClampCase{4, 1, "150", "100"},
                                           ClampCase{1, 2, "3.456", "3.45"},
                                           ClampCase{2, 0, "12.345", "12.34"}));

// A typed cell, then the cell clicked next, which lies in another table.
struct LeftCase {
  int table, row, column;
  const char* typed;
  int nextTable, nextRow, nextColumn;
  const char* settled;
};

void PrintTo(const LeftCase& c, std::ostream* os) {
  *os << c.typed << " in table " << c.table << " (" << c.row << ", " << c.column << "), then table "
      << c.nextTable;
}

class EnrichmentLeftCells : public ::testing::TestWithParam<LeftCase> {};

// Typing into one table and clicking a cell of another: the first table's
// text is settled by the range of its own row, not the clicked table's.
TEST_P(EnrichmentLeftCells, AClickIntoAnotherTableSettlesTheCellLeftBehind) {
  const LeftCase& c = GetParam();
  EnrichmentPage page;
  page.Click(c.table, c.row, c.column);
  page.Type(QString::fromLatin1(c.typed));
  page.Click(c.nextTable, c.nextRow, c.nextColumn);
  EXPECT_EQ(page.Text(c.table, c.row, c.column), QString::fromLatin1(c.settled));
}

// Several cases are chosen so that the clicked row's range would give another result. 25 in table
// 0 must become 20, while the 0 to 100 of table 4 would let it stand; -12.5 in table 2 must become
// -10, while the range of table 0's third row would give 0.
INSTANTIATE_TEST_SUITE_P(Cases, EnrichmentLeftCells,
                         ::testing::Values(LeftCase{0, 1, 3, "25", 4, 1, 5, "20"},
                                           LeftCase{4, 1, 6, "150", 1, 1, 2, "100"},
                                           LeftCase{0, 3, 2, "-5", 3, 1, 7, "0"},
                                           LeftCase{2, 2, 8, "-12.5", 0, 3, 4, "-10"},
                                           LeftCase{1, 0, 4, "12.345", 3, 2, 6, "12.34"},
                                           LeftCase{3, 1, 5, "7.555", 2, 1, 5, "7.55"}));

TEST(EnrichmentGrid, EnterInOneTableSettlesTheEditCellsOfAllFive) {
  EnrichmentPage page;
  // Unsettled texts in the edit cells the other tables start with.
  page.Text(0, 3, 1) = "150";
  page.Text(1, 2, 1) = "-12.5";
  page.Text(3, 2, 1) = "3.456";
  page.Text(4, 1, 1) = "-3";
  page.Click(2, 2, 1);  // table 2's own edit cell: nothing is committed
  EXPECT_EQ(page.Text(0, 3, 1), "150");
  // Enter goes through the edit cells of all five tables, each with the range of its own row: 150
  // becomes 100, -12.5 becomes -10 and -3 becomes 0.
  page.Type("5\r");
  EXPECT_EQ(page.Text(2, 2, 1), "5");
  EXPECT_EQ(page.Text(0, 3, 1), "100");
  EXPECT_EQ(page.Text(1, 2, 1), "-10");
  EXPECT_EQ(page.Text(3, 2, 1), "3.45");
  EXPECT_EQ(page.Text(4, 1, 1), "0");
}

TEST(EnrichmentGrid, ADragIntoTheNextRowStaysInTheAnchorsRow) {
  EnrichmentPage page;
  page.Drag(1, 1, 3, 2, 6);
  // The range keeps to row 1, where the drag began, so one pair of limits applies to all its
  // cells.
  page.grid.NormaliseSelection();
  const GridBlock::Range r = page.grid.Blocks[1].SelectionRange();
  EXPECT_EQ(r.firstRow, 1);
  EXPECT_EQ(r.lastRow, 1);
  EXPECT_EQ(r.lastColumn, 6);
}

TEST(EnrichmentGrid, EnterBeforeAnyClickCommitsTheCellTheKeysWentInto) {
  EnrichmentPage page;
  // Table 0 is active at the start, with its anchor in the last row, so the keys go to (3, 1) and
  // not to (1, 1).
  page.Type("150\r");
  EXPECT_EQ(page.Text(0, 3, 1), "100");
  EXPECT_EQ(page.Text(0, 1, 1), "0");
}

TEST(EnrichmentGrid, BlockKeysStoreThePageInTableZeroOnly) {
  EnrichmentPage page;
  page.Drag(0, 1, 2, 1, 4);
  int stores = page.Stores();
  page.Type("5");
  EXPECT_EQ(page.Stores(), stores + 1);
  page.Drag(2, 1, 2, 1, 4);
  // Counted anew, since the second drag may itself store. In table 2 a key into a block changes no
  // count, and only Enter stores.
  stores = page.Stores();
  page.Type("5");
  EXPECT_EQ(page.Stores(), stores);
  page.Type("\r");
  EXPECT_EQ(page.Stores(), stores + 1);
}

TEST(EnrichmentGrid, APressOnARowCaptionActivatesTheTableAndKeepsItsAnchor) {
  EnrichmentPage page;
  // The press is on row 1, but column 0 takes no anchor. The table still becomes the active one,
  // and its anchor stays on the starting cell (2, 1).
  page.Click(2, 1, 0);
  EXPECT_EQ(page.grid.ActiveBlock, 2);
  EXPECT_EQ(page.grid.Blocks[2].AnchorRow, 2);
  EXPECT_EQ(page.grid.Blocks[2].AnchorColumn, 1);
}

TEST(EnrichmentGrid, WithoutLiveDataTheFramesStandOnColumnOne) {
  EnrichmentPage page;
  // The frame spans all value rows of column 1, from 13 pixels below the table's top to the end of
  // its last row: for table 4, 349 + 13 = 362 and 349 + 2 * 14 = 377.
  EXPECT_EQ(page.grid.MarkerRect(0), QRect(QPoint(115, 13), QPoint(150, 56)));
  EXPECT_EQ(page.grid.MarkerRect(4), QRect(QPoint(115, 362), QPoint(150, 377)));
}

TEST(EnrichmentGrid, TheValueBoxesGetTheirCaptionsAndValues) {
  EnrichmentPage page;
  std::vector<std::pair<QString, QRect>> drawn;
  // Takes the place of the drawing routine, so each box is recorded with its caption and rectangle
  // in the order of the paint.
  page.grid.DrawValueBox = [&](QPainter&, mini::ValueBox& box, const QRect& r) {
    drawn.emplace_back(box.Text, r);
  };
  // Has to be set before the paint, which carries it over into the box's own Value.
  page.grid.BoxValues[10] = 101.3;
  minigrid::Paint(page.grid, 1000, 700);
  ASSERT_EQ(drawn.size(), 12u);
  EXPECT_EQ(drawn[10].first, "Baro now [kPa]");
  EXPECT_EQ(page.grid.ValueBoxes[10].Value, 101.3);
  EXPECT_EQ(page.grid.ValueBoxes[10].FullScale, 110);
  EXPECT_EQ(page.grid.ValueBoxes[2].TwoDecimals, 0);
}

TEST(TrimSetupGrid, TablesStartAt20_103_182) {
  SetupPage page;
  EXPECT_EQ(page.grid.GetRowHeight(), 16);
  EXPECT_EQ(page.grid.TableTop(1), 103);
  EXPECT_EQ(page.grid.TableTop(2), 182);
  // Even a page only 51 pixels high does not get smaller rows; they come out at 17, one more than
  // at 700.
  page.grid.LayoutCells(QRect(0, 0, 1000, 51));
  EXPECT_EQ(page.grid.GetRowHeight(), 17);
}

class TrimSetupClamps : public ::testing::TestWithParam<ClampCase> {};

TEST_P(TrimSetupClamps, EachRowSettlesInsideItsRange) {
  const ClampCase& c = GetParam();
  SetupPage page;
  page.Click(c.table, c.row, 3);
  page.Type(QString::fromLatin1(c.typed));
  page.Click(c.table, 1, 9);  // commits the edit cell
  EXPECT_EQ(page.Text(c.table, c.row, 3), QString::fromLatin1(c.settled));
}

// The limits change from row to row: table 1 clamps its second row at 100 and table 2 its second
// at 20. The point row has no limits, so 400 stays, but it is still cut to two decimals.
INSTANTIATE_TEST_SUITE_P(Cases, TrimSetupClamps,
                         ::testing::Values(ClampCase{0, 1, "75", "60"}, ClampCase{0, 2, "-7.5", "-5"},
                                           ClampCase{1, 2, "150", "100"}, ClampCase{2, 2, "25", "20"},
                                           ClampCase{2, 1, "-1", "0"}, ClampCase{0, 0, "12.345", "12.34"},
                                           ClampCase{0, 0, "400", "400"}));

TEST(TrimSetupGrid, ThePointRowAndTheLabelsTakeNoAnchor) {
  SetupPage page;
  // Neither press moves an anchor: table 2 keeps row 2 and table 1 keeps column 1. The table
  // pressed last is the active one all the same.
  page.Click(2, 0, 4);
  page.Click(1, 1, 0);
  EXPECT_EQ(page.grid.Blocks[2].AnchorRow, 2);
  EXPECT_EQ(page.grid.Blocks[1].AnchorColumn, 1);
  EXPECT_EQ(page.grid.ActiveBlock, 1);
}

TEST(TrimSetupGrid, ADragFromColumnSevenToThreeSelectsThreeToSevenOfTheRow) {
  SetupPage page;
  // Drawn from right to left and ending in another row. Normalising puts the columns in ascending
  // order, 3 to 7, and the row stays that of the anchor.
  page.Drag(0, 2, 7, 1, 3);
  page.grid.NormaliseSelection();
  const GridBlock::Range r = page.grid.Blocks[0].SelectionRange();
  EXPECT_EQ((std::vector<int>{r.firstRow, r.lastRow, r.firstColumn, r.lastColumn}),
            (std::vector<int>{2, 2, 3, 7}));
}

TEST(TrimSetupGrid, APressBesideTheTablesCommitsThePendingRangeAndSelectsNothing) {
  SetupPage page;
  page.Drag(0, 1, 2, 1, 4);
  page.Type("99");
  // The point lies outside all tables. The press settles the pending block, 99 to 60, and drops
  // the range. No release follows, so Dragging is still set when it is checked.
  page.grid.OnLButtonDown(995, 650);
  EXPECT_EQ(page.Text(0, 1, 3), "60");
  EXPECT_FALSE(page.grid.RangeSelected);
  EXPECT_TRUE(page.grid.Dragging);
  EXPECT_EQ(page.grid.ActiveBlock, 0);
}

TEST(TrimTuningGrid, TheSecondTableStartsAt241) {
  TuningPage page;
  EXPECT_EQ(page.grid.GetColumnWidth(), 100);
  EXPECT_EQ(page.grid.TableTop(1), 241);
  // Twelve rows of 16 pixels, the axis and eleven value rows, end at 241 + 192 = 433.
  EXPECT_EQ(page.grid.BlockBottom(1), 433);
  // The frame rests on row 11, the last one: the first table starts at 20, and 20 + 11 * 16 = 196.
  EXPECT_EQ(page.grid.MarkerRect(0), QRect(QPoint(100, 196), QPoint(200, 213)));
}

// A captured AFR as a load writes it ("13.14") is drawn inside its own
// cell: none of its blue reaches the next column, where that cell's own
// value is written.
TEST(TrimTuningGrid, ACapturedAfrTextStaysInsideItsCell) {
  TuningPage page;
  const int w = page.grid.GetColumnWidth();
  // From a short text to the widest one, which has both a sign and a second decimal.
  for (const char* text : {"13.1", "13.14", "-13.14"}) {
    page.grid.Blocks[0].AfrOverlay[2][3] = QString::fromLatin1(text);
    const QImage image = minigrid::Paint(page.grid, 1600, 900);
    int inside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // Keeps only strongly blue pixels, the colour of the captured value, and passes over the
        // background and the other texts.
        if (c.blue() < 160 || c.red() > 90 || c.green() > 90) continue;
        EXPECT_LT(x, 4 * w) << text << " at " << x << "," << y;
        if (x >= 3 * w) ++inside;
        // Stops at the first stray pixel, so that one fault does not report hundreds of failures.
        if (x >= 4 * w) return;
      }
    // Without this the test would also pass if the text were not drawn at all.
    EXPECT_GT(inside, 0) << text;
  }
}

class TrimTuningClamps : public ::testing::TestWithParam<ClampCase> {};

TEST_P(TrimTuningClamps, EachTableSettlesInsideItsRangeAndAxesAsWholeNumbers) {
  const ClampCase& c = GetParam();
  TuningPage page;
  page.Click(c.table, c.row, 4);
  page.Type(QString::fromLatin1(c.typed));
  page.Click(c.table, 1, 9);  // commits the edit cell
  EXPECT_EQ(page.Text(c.table, c.row, 4), QString::fromLatin1(c.settled));
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimTuningClamps,
                         ::testing::Values(ClampCase{0, 3, "45", "30"}, ClampCase{1, 3, "-7", "-5"},
                                           ClampCase{0, 3, "12.345", "12.34"},
                                           ClampCase{0, 0, "8000.5", "8000"},  // "%.0f": a half to even
                                           ClampCase{0, 0, "8001.5", "8002"}));

TEST(TrimTuningGrid, AKeyIntoACellStoresTheTextAsTyped) {
  TuningPage page;
  page.Click(0, 4, 4);
  const int stores = page.Stores();
  page.Type("45");
  // 45 is above the table's limit of 30 and stands until the cell is left; each of the two keys
  // has stored the page.
  EXPECT_EQ(page.Text(0, 4, 4), "45");
  EXPECT_EQ(page.Stores(), stores + 2);
}

// A value typed into a cell of one table, then a press that does not
// place the anchor on another cell of that table: into another table, onto
// a cell that takes no anchor, beside the tables. The typed cell is settled
// at once by the range of its own row, not by the clicked table's, and the
// page is stored.
struct PressCase {
  const char* what;
  int table, row, column;
  const char* typed;
  // The press: a cell of a table, or with table -1 a point in pixels.
  int pressTable, pressRow, pressColumn;
  const char* settled;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }

// Shared by the setup and tuning grids. The assertion before the press makes sure that typing
// alone has not settled the text, and the store count is taken after typing, so the final check
// sees only what the press stored.
template <class Page>
void ExpectSettledByThePress(const PressCase& c) {
  Page page;
  page.Click(c.table, c.row, c.column);
  page.Type(QString::fromLatin1(c.typed));
  ASSERT_EQ(page.Text(c.table, c.row, c.column), QString::fromLatin1(c.typed));
  const int stores = page.Stores();
  // For a press beside the tables, the row and column fields hold x and y in pixels.
  if (c.pressTable >= 0)
    page.Click(c.pressTable, c.pressRow, c.pressColumn);
  else
    testsupport::ClickAt(page.grid, c.pressRow, c.pressColumn);
  EXPECT_EQ(page.Text(c.table, c.row, c.column), QString::fromLatin1(c.settled));
  EXPECT_GT(page.Stores(), stores);
}

class TrimSetupPresses : public ::testing::TestWithParam<PressCase> {};
TEST_P(TrimSetupPresses, SettleTheCellTypedIntoByItsOwnRow) { ExpectSettledByThePress<SetupPage>(GetParam()); }
// The first case shows the point: 75 must become 60 by its own row, while the clicked table's
// first row would give 10. The last case presses the typed cell again, which also settles it, to
// 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimSetupPresses,
    ::testing::Values(PressCase{"time off, then an idle cell", 0, 1, 3, "75", 1, 1, 4, "60"},
                      PressCase{"idle control, then the fixed point row", 1, 2, 5, "-150", 2, 0, 4, "-100"},
                      PressCase{"wideband AFR, then a label of table 0", 2, 2, 2, "25", 0, 1, 0, "20"},
                      PressCase{"cold-start injection, then its own label", 0, 2, 6, "-7.5", 0, 2, 0, "-5"},
                      PressCase{"wideband volts, then beside the tables", 2, 1, 5, "-1", -1, 995, 650, "0"},
                      PressCase{"idle injection, then the cell itself", 1, 1, 7, "12.345", 1, 1, 7, "10"}));

class TrimTuningPresses : public ::testing::TestWithParam<PressCase> {};
TEST_P(TrimTuningPresses, SettleTheCellTypedIntoByItsOwnTable) { ExpectSettledByThePress<TuningPage>(GetParam()); }
// Here the limits go by table: 45 becomes 30, while the second table's limit would give 5. The
// axis cell in the last case is rounded to a whole number and not clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTuningPresses,
    ::testing::Values(PressCase{"injection, then an ignition cell", 0, 4, 4, "45", 1, 2, 2, "30"},
                      PressCase{"ignition, then an injection cell", 1, 3, 3, "-999", 0, 5, 5, "-5"},
                      PressCase{"ignition, then the corner of the injection table", 1, 6, 2, "9", 0, 0, 0, "5"},
                      PressCase{"a speed axis cell, then the other table", 1, 0, 3, "8000.5", 0, 2, 2, "8000"}));

TEST(TrimTuningGrid, CommitSelectionWithoutABlockStillStores) {
  TuningPage page;
  const int stores = page.Stores();
  // With no range selected there is nothing to fill, but the page must still be stored exactly
  // once.
  page.grid.CommitSelection();
  EXPECT_EQ(page.Stores(), stores + 1);
}

struct RampCase {
  float value;
  int red, green, blue;
};

class TrimTuningRamp : public ::testing::TestWithParam<RampCase> {};

// The second table's range is a sixth of the first's (5 against 30), so a sixth of the value must
// give the same colour there.
TEST_P(TrimTuningRamp, ColoursRunFromBlueOverGreenToRedAndWrapOutside) {
  TuningPage page;
  const RampCase& c = GetParam();
  EXPECT_EQ(page.grid.ColourRamp(c.value, 0), platform::RGB(c.red, c.green, c.blue)) << c.value;
  EXPECT_EQ(page.grid.ColourRamp(c.value / 6, 1), platform::RGB(c.red, c.green, c.blue)) << c.value;
}

// Components are cut to whole numbers. At -15 a quarter of the range is passed: red is 255 / 4 =
// 63, blue is 191, and green, which peaks in the middle, is at 127.
INSTANTIATE_TEST_SUITE_P(Cases, TrimTuningRamp,
                         ::testing::Values(RampCase{-30, 0, 0, 255}, RampCase{-15, 63, 127, 191},
                                           RampCase{0, 127, 255, 127}, RampCase{15, 191, 127, 63},
                                           RampCase{30, 255, 0, 0}));

TEST(TrimTuningRamp, OutsideTheRangeTheComponentsWrap) {
  TuningPage page;
  // At 31 the position is 61/60 of the range. Red comes to 259 and wraps to 3, green to -8 and
  // wraps to 248, and blue to -4 and wraps to 252.
  EXPECT_EQ(page.grid.ColourRamp(31, 0), platform::RGB(3, 248, 252));
  EXPECT_EQ(page.grid.ColourRamp(-31, 0), platform::RGB(252, 248, 3));
}

TEST(TrimDatalogGrid, TheFirstPaintSetsTheHeightAndLaysThePanesOutOnce) {
  Bound<mini::TrimDatalogGrid> page(1600, 900);
  int relayouts = 0;
  page.grid.RelayoutPanes = [&] { ++relayouts; };
  EXPECT_EQ(page.grid.GetTableHeight(), 100);
  minigrid::Paint(page.grid, 1600, 900);
  minigrid::Paint(page.grid, 1600, 900);
  // The 20 pixels above the table and twelve rows of 16 make 212. The panes are laid out only when
  // this height replaces the starting 100, so the second paint leaves them alone.
  EXPECT_EQ(page.grid.GetTableHeight(), 212);
  EXPECT_EQ(page.grid.GetRowHeight(), 16);
  EXPECT_EQ(relayouts, 1);
}

TEST(TrimDatalogGrid, CellsThatReadZeroAreGreyAndOthersFollowTheRamp) {
  Bound<mini::TrimDatalogGrid> page(1600, 900);
  page.Text(0, 3, 3) = "20";
  const QImage image = minigrid::Paint(page.grid, 1600, 900);
  // The sample points lie in row 3, in columns 3 and 4. 20 gives the pure red at the top of the
  // ramp. The untouched cell reads 0 and is grey, where the ramp would have given it a colour.
  EXPECT_EQ(image.pixelColor(3 * 100 + 60, 20 + 3 * 16 + 10), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(4 * 100 + 60, 20 + 3 * 16 + 10), QColor(245, 245, 245));
}

TEST(TrimDatalogGrid, AClickOnlyStoresThePage) {
  Bound<mini::TrimDatalogGrid> page(1600, 900);
  page.Click(0, 4, 4);
  EXPECT_EQ(page.Stores(), 1);
  // The click on row 4 does not move the anchor, which stays on the last row, 11.
  EXPECT_EQ(page.grid.Blocks[0].AnchorRow, 11);
  EXPECT_FALSE(page.grid.RangeSelected);
}

}  // namespace
