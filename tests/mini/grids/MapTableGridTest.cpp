// The map grid and the AFR monitor grid: geometry, typing and commits,
// header and band colours, the live marker's resting places.
#include <QMenu>
#include <cstring>
#include <gtest/gtest.h>

#include "MiniGridFixture.h"
#include "TestSupport.h"
#include "mini/grids/CMapTableLogWnd.h"
#include "mini/grids/CMapTableWnd.h"

using minigrid::Bound;
using mini::MapTableGrid;
using mini::MapTableLogGrid;
using common::grids::GridBlock;

namespace {

// A map page's grid: 25 x 30, clamp range as the page sets it.
struct MapPage : Bound<MapTableGrid> {
  // The base constructor lays the grid out before the counts are set, so the cells are laid out
  // again at the end. With 25 columns and the axis, 1600 / 26 gives the 61 pixel columns that the
  // paint tests below count on.
  MapPage(double min = -100, double max = 150) : Bound(1600, 0) {
    grid.ColumnCount = 25;
    grid.RowCount = 30;
    grid.ValueMin = min;
    grid.ValueMax = max;
    grid.LayoutCells(QRect(0, 0, 1600, 900));
  }
};

// A client size and the cell sizes expected from it. The two row heights are kept apart because
// the map grid and the monitor grid are measured separately.
struct GeometryCase {
  int width, height, columnWidth, rowHeight, logRowHeight;
};

class MapGridGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(MapGridGeometry, CellsShareTheWidthAndRowsAre16PixelsWhereTheyFit) {
  const GeometryCase& c = GetParam();
  MapTableGrid map;
  MapTableLogGrid log;
  // The cast gives both list entries the same pointer type, which the braced list needs; the
  // monitor grid is still laid out as the object it is.
  for (MapTableGrid* g : {&map, static_cast<MapTableGrid*>(&log)}) {
    g->ColumnCount = 25;
    g->RowCount = 30;
    g->LayoutCells(QRect(0, 0, c.width, c.height));
    EXPECT_EQ(g->GetColumnWidth(), c.columnWidth);
  }
  EXPECT_EQ(map.GetRowHeight(), c.rowHeight);
  EXPECT_EQ(log.GetRowHeight(), c.logRowHeight);
}

// Widths are divided by 26 and heights by 31, one more than the counts for the axis strips, and
// the remainder is dropped: 1000 / 26 gives 38 and 400 / 31 gives 12. Row height is capped at 16,
// so 900 / 31 = 29 still gives 16. The cases at 498 and 497 stand just above the 496 pixels that
// 31 rows of 16 take up.
INSTANTIATE_TEST_SUITE_P(Cases, MapGridGeometry,
                         ::testing::Values(GeometryCase{1600, 900, 61, 16, 16},
                                           GeometryCase{1000, 500, 38, 16, 16},
                                           GeometryCase{1000, 498, 38, 16, 16},
                                           GeometryCase{1000, 497, 38, 16, 16},
                                           GeometryCase{1000, 465, 38, 15, 15},
                                           GeometryCase{1000, 400, 38, 12, 12}));

TEST(MapGridCounts, CountsStayInsideTheTexts) {
  MapTableGrid g;
  g.ColumnCount = 120;
  g.RowCount = -4;
  // Counts are pulled into the range the texts can hold: 120 columns become 39, and -4 rows become
  // 1.
  EXPECT_EQ(g.Columns(), 39);
  EXPECT_EQ(g.Rows(), 1);
  // Writes with an index out of range must be dropped, not moved to the nearest cell. Were 41
  // pulled in to 39, the last check would read 5.
  g.SetCell(41, 3, "5");
  g.SetCell(0, -1, "5");
  g.SetCell(1, 40, "5");
  EXPECT_EQ(g.Cell(39, 3), "0");
}

struct TypingCase {
  const char* name;
  double min, max;
  int row, column;
  const char* keys;         // typed after a click on the cell
  const char* shownTyping;  // the text while typing
  const char* shownAfter;   // after a click elsewhere
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class MapGridTyping : public ::testing::TestWithParam<TypingCase> {};

// The cell starts with 33.3, so the test also shows that the first key replaces the old text
// instead of adding to it. While typing, the raw text stands, even outside the range; the click on
// another cell then clamps and formats it.
TEST_P(MapGridTyping, EveryKeyStoresTheTextAndTheClickSettlesIt) {
  const TypingCase& c = GetParam();
  MapPage page(c.min, c.max);
  page.Text(0, c.row, c.column) = "33.3";
  page.Click(0, c.row, c.column);
  // Taken after the click, so that only stores caused by the keys are counted.
  const int stores = page.Stores();
  page.Type(QString::fromLatin1(c.keys));
  EXPECT_EQ(page.Text(0, c.row, c.column), QString::fromLatin1(c.shownTyping));
  // A text longer than six keys must have stored at least six times, as the seventh key is
  // dropped. For shorter texts one store is enough to pass.
  EXPECT_GE(page.Stores() - stores, static_cast<int>(std::strlen(c.keys)) > 6 ? 6 : 1);
  page.Click(0, 12, 12);
  EXPECT_EQ(page.Text(0, c.row, c.column), QString::fromLatin1(c.shownAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapGridTyping,
    ::testing::Values(
        TypingCase{"six characters, then keys are dropped", -100, 150, 3, 4, "12.5557",
                   "12.555", "12.55"},
        TypingCase{"a value above the range settles on its top", -60, 60, 3, 4, "75", "75",
                   "60"},
        TypingCase{"a value below the range settles on its bottom", -60, 60, 3, 4, "-75", "-75",
                   "-60"},
        TypingCase{"one decimal gets two", -100, 150, 3, 4, "0.5", "0.5", "0.50"},
        TypingCase{"a text that is no number reads 0", -100, 150, 3, 4, "-", "-", "0"},
        TypingCase{"the column axis is a whole number and is not clamped", -60, 60, 0, 4,
                   "9000.6", "9000.6", "9001"},
        TypingCase{"the row axis likewise", -60, 60, 5, 0, "250", "250", "250"},
        TypingCase{"an axis half goes to the even whole number", -60, 60, 0, 4, "12.5", "12.5",
                   "12"},
        TypingCase{"and upward when that one is even", -60, 60, 0, 4, "13.5", "13.5", "14"},
        TypingCase{"on the row axis too", -60, 60, 5, 0, "2.5", "2.5", "2"}));

// With no digit typed the cell commits as 0, and the lower limit of 10 then applies to it.
TEST(MapGridTyping, EnterAsTheFirstKeyCommitsZeroClampedIntoTheRange) {
  MapPage page(10, 60);
  page.Click(0, 4, 4);
  page.Type("\r");
  EXPECT_EQ(page.Text(0, 4, 4), "10");
}

// The anchor starts at row 1, column 1, so keys without a click go there. 99 is then clamped to
// 60.
TEST(MapGridTyping, EnterBeforeAnyClickCommitsTheCellTheKeysWentInto) {
  MapPage page(-60, 60);
  page.Type("99\r");
  EXPECT_EQ(page.Text(0, 1, 1), "60");
}

TEST(MapGridRanges, BlockTypingFillsEveryCellAndEnterSettlesThem) {
  MapPage page;
  page.Drag(0, 3, 2, 5, 3);
  const int stores = page.Stores();
  // In a block the leading zero is not kept, so the cells show .5 until Enter formats them as
  // 0.50. A single cell keeps the 0 while typing.
  page.Type("0.5");
  for (int r = 3; r <= 5; ++r)
    for (int c = 2; c <= 3; ++c) EXPECT_EQ(page.Text(0, r, c), ".5");
  EXPECT_EQ(page.Stores(), stores);  // keys into a block only repaint
  // Enter ends the block: the cells are settled, the selection is dropped and the page is stored
  // once for the whole block.
  page.Type("\r");
  EXPECT_EQ(page.Text(0, 4, 3), "0.50");
  EXPECT_FALSE(page.grid.RangeSelected);
  EXPECT_EQ(page.Stores(), stores + 1);
}

TEST(MapGridRanges, ABlockTakesFiveKeys) {
  // The range is wide enough that clamping cannot hide how many digits were taken.
  MapPage page(-1e6, 1e6);
  page.Drag(0, 3, 2, 3, 3);
  page.Type("1234567\r");
  EXPECT_EQ(page.Text(0, 3, 2), "12345");
}

TEST(MapGridRanges, ADragFromADataCellStopsAtRowAndColumnOne) {
  MapPage page;
  // The drag ends on the corner, but a range begun on a data cell must not take in the axes, whose
  // values settle by other rules.
  page.Drag(0, 4, 4, 0, 0);
  const GridBlock::Range r = page.grid.SelectionRange();
  EXPECT_EQ(r.firstRow, 1);
  EXPECT_EQ(r.firstColumn, 1);
}

TEST(MapGridRanges, ADragFromTheColumnAxisStaysOnItAndSettlesWholeNumbers) {
  MapPage page(-60, 60);
  // The pointer ends in row 6, yet the range stays in row 0, where the drag began. 1.5 therefore
  // settles as an axis value, to the even whole number 2, and cell (6, 6) keeps its 0.
  page.Drag(0, 0, 3, 6, 6);
  page.grid.NormaliseSelection();
  page.Type("1.5\r");
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(page.Text(0, 0, c), "2") << c;
  EXPECT_EQ(page.Text(0, 6, 6), "0");
}

TEST(MapGridMouse, APressOnTheCornerKeepsTheAnchorAndADragExtendsFromIt) {
  MapPage page;
  page.Click(0, 5, 5);
  // Only the press is sent, without a release, because the move that follows has to count as a
  // drag. It extends the range from the old anchor in row 5 to row 8.
  page.grid.OnLButtonDown(page.X(0, 0), page.Y(0, 0));
  EXPECT_EQ(page.grid.AnchorRow, 5);
  page.grid.OnMouseMove(page.X(0, 7), page.Y(0, 8));
  EXPECT_TRUE(page.grid.RangeSelected);
  EXPECT_EQ(page.grid.SelectionRange().lastRow, 8);
}

struct HeaderCase {
  int pageCode;
  platform::COLORREF colour;
};

class MapGridHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(MapGridHeader, AxisStripsTakeThePageCodesColour) {
  MapPage page;
  page.grid.PageCode = GetParam().pageCode;
  const QImage image = minigrid::Paint(page.grid, 1600, 900);
  // With 61 by 16 pixel cells, the point (50, 408) lies in column 0 of row 25, inside the row axis
  // strip.
  EXPECT_EQ(image.pixelColor(50, 408), platform::ToQColor(GetParam().colour));
}

INSTANTIATE_TEST_SUITE_P(Cases, MapGridHeader,
                         ::testing::Values(HeaderCase{0, platform::RGB(180, 180, 255)},
                                           HeaderCase{1, platform::RGB(128, 128, 255)},
                                           HeaderCase{4, platform::RGB(255, 180, 0)},
                                           HeaderCase{5, platform::RGB(255, 255, 0)},
                                           HeaderCase{8, platform::RGB(255, 140, 140)},
                                           HeaderCase{13, platform::RGB(255, 0, 255)}));

TEST(MapGridPaint, DataCellsTakeTheirHeatBand) {
  MapPage page;
  // The band is counted down from the top of the colour range: with 0 to 12 the steps are one unit
  // wide, so 11 falls in band 1 and 6 in band 6.
  page.grid.ColourMin = 0;
  page.grid.ColourMax = 12;
  page.Text(0, 10, 10) = "11";  // t(1) = 11: band 1
  page.Text(0, 10, 11) = "6";   // band 6
  // Moves the selected cell away from the two cells whose colours are read.
  page.Click(0, 20, 20);
  const QImage image = minigrid::Paint(page.grid, 1600, 900);
  // The sample point is 40 pixels across and 12 down in its cell.
  EXPECT_EQ(image.pixelColor(10 * 61 + 40, 10 * 16 + 12), QColor(255, 120, 120));
  EXPECT_EQ(image.pixelColor(11 * 61 + 40, 10 * 16 + 12), QColor(100, 235, 235));
}

TEST(MapGridMarker, WithoutALivePositionTheFrameRestsOnRow30Column1) {
  MapPage page;
  // Left, top, right and bottom in pixels: column 1 runs from 61 to 122, and row 30 from 30 * 16 =
  // 480 to 496.
  EXPECT_EQ(page.grid.LiveMarkerRect(), (MapTableGrid::TrailRecord{61, 480, 122, 496}));
}

// With filled false, the cell must show the plain light grey and the colour field is not read.
struct AfrCase {
  double value;
  bool filled;
  platform::COLORREF colour;
};

class AfrMonitorBands : public ::testing::TestWithParam<AfrCase> {};

TEST_P(AfrMonitorBands, CellsTakeTheFixedAfrBand) {
  Bound<MapTableLogGrid> page(1600, 900);
  page.grid.ColumnCount = 25;
  page.grid.RowCount = 30;
  page.Text(0, 5, 5) = QString::number(GetParam().value);
  const QImage image = minigrid::Paint(page.grid, 1600, 900);
  const QColor expected = GetParam().filled ? platform::ToQColor(GetParam().colour)
                                            : QColor(245, 245, 245);
  EXPECT_EQ(image.pixelColor(5 * 61 + 40, 5 * 16 + 12), expected);
}

// A band includes its lower edge: 14.5 is still in the upper band while 14.49 falls into the next.
// Values below 10, among them the 0 of an empty cell, get no band colour.
INSTANTIATE_TEST_SUITE_P(Cases, AfrMonitorBands,
                         ::testing::Values(AfrCase{16.0, true, platform::RGB(236, 230, 0)},
                                           AfrCase{14.5, true, platform::RGB(0, 255, 0)},
                                           AfrCase{14.49, true, platform::RGB(0, 230, 0)},
                                           AfrCase{12.5, true, platform::RGB(0, 220, 220)},
                                           AfrCase{10.0, true, platform::RGB(18, 166, 238)},
                                           AfrCase{9.99, false, 0}, AfrCase{0, false, 0}));

TEST(AfrMonitorGrid, TheFrameRestsOnRow30WithoutLiveDataAndOnRow21WithoutAPosition) {
  Bound<MapTableLogGrid> page(1600, 900);
  page.grid.ColumnCount = 25;
  page.grid.RowCount = 30;
  page.grid.LayoutCells(QRect(0, 0, 1600, 900));
  EXPECT_EQ(page.grid.LiveMarkerRect(), (MapTableGrid::TrailRecord{61, 480, 122, 496}));
  // Live data without a position moves the frame from row 30 to row 21, whose top is 21 * 16 =
  // 336.
  page.frame.LiveValid = 1;
  EXPECT_EQ(page.grid.LiveMarkerRect(), (MapTableGrid::TrailRecord{61, 336, 122, 352}));
}

// The monitor grid takes no input. After a drag and keys closed with Enter there is no range, the
// cell where a map grid's keys would go still reads 0, and the page was not stored.
TEST(AfrMonitorGrid, ClicksDragsAndKeysChangeNothing) {
  Bound<MapTableLogGrid> page(1600, 900);
  page.grid.ColumnCount = 25;
  page.grid.RowCount = 30;
  page.Drag(0, 3, 3, 6, 6);
  page.Type("12\r");
  EXPECT_FALSE(page.grid.RangeSelected);
  EXPECT_EQ(page.Text(0, 1, 1), "0");
  EXPECT_EQ(page.Stores(), 0);
}

TEST(MapTableWindow, TheRightButtonOpensTheTableMenu) {
  mini::CMapTableWnd wnd;
  QMenu* menu = wnd.OnContextMenu(QPoint(10, 10));
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  // Separators have no text of their own, so a hyphen stands for each, and one comparison covers
  // both the texts and the grouping. The tab in a text sets off its shortcut.
  for (QAction* a : menu->actions()) texts << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(texts, (QStringList{"Interpolate\tI", "-", "Increase\tPage Up", "Decrease\tPage Down",
                                "-", "Setup Increase/Decrease....", "-",
                                "Clear data afr display..."}));
  menu->close();
}

}  // namespace
