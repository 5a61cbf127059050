// Layout, colour bands, the live trail and the painted grid.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "v9/grids/AfrMapGrid.h"
#include "v9/grids/HeatBands.h"

using gridtest::PageGrid;
using v9::MapGrid;

namespace {

// One client size and grid shape with the cell size expected from it. The counts are data cells;
// the label column and the header row come on top, so 25 columns share the width as 26.
struct LayoutCase {
  int width, height, columns, rows;
  int columnWidth, rowHeight;
};

class GridLayout : public ::testing::TestWithParam<LayoutCase> {};

// The counts must be set before LayoutCells, which derives the cell size from them, rounding down.
// For the width, 1600 / 26 gives 61 and 800 / 16 gives 50. For the height, 400 / 31 gives 12 and
// 100 / 12 gives 8, but rows stop growing at 15 pixels, so 300 / 12 = 25 still gives 15.
TEST_P(GridLayout, CellSizeFollowsTheClientArea) {
  const LayoutCase& c = GetParam();
  MapGrid grid;
  grid.ColumnCount = c.columns;
  grid.RowCount = c.rows;
  grid.LayoutCells(QRect(0, 0, c.width, c.height));
  EXPECT_EQ(grid.ColumnWidth, c.columnWidth);
  EXPECT_EQ(grid.RowHeight, c.rowHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridLayout,
                         ::testing::Values(LayoutCase{1600, 900, 25, 30, 61, 15},
                                           LayoutCase{1000, 500, 25, 30, 38, 15},  // 500 >= 498
                                           LayoutCase{1000, 497, 25, 30, 38, 15},  // 497 / 31
                                           LayoutCase{1000, 400, 25, 30, 38, 12},
                                           LayoutCase{800, 100, 15, 11, 50, 8},
                                           LayoutCase{800, 300, 15, 11, 50, 15}));

// Two style numbers share one colour, so a style cannot be told from its colour alone.
TEST(HeaderColours, StylesSixAndSevenAreTheSameYellow) {
  EXPECT_EQ(v9::HeaderColour(0), platform::RGB(180, 180, 255));
  EXPECT_EQ(v9::HeaderColour(6), v9::HeaderColour(7));
  EXPECT_EQ(v9::HeaderColour(13), platform::RGB(255, 0, 255));
}

// --- live marker and trail ---------------------------------------------------

TEST(LiveTrail, TheMarkerRestsOnTheLastDataRowWithoutLiveData) {
  // The default page has cells of 61 x 15 and 30 data rows, so the resting box starts at x 61 and
  // y 30 * 15 = 450.
  PageGrid<MapGrid> page;
  EXPECT_EQ(page.grid.LiveMarkerRect(), (MapGrid::TrailRecord{61, 450, 122, 465}));
  page.frame.LiveValid = true;
  // Still resting: no live position has been placed.
  EXPECT_EQ(page.grid.LiveMarkerRect(), (MapGrid::TrailRecord{61, 450, 122, 465}));
  // The position is the marker's left edge and its bottom edge: y 200 gives a box from 200 - 15 =
  // 185 down to 200.
  page.grid.LiveMarkerX = 100;
  page.grid.LiveMarkerY = 200;
  EXPECT_EQ(page.grid.LiveMarkerRect(), (MapGrid::TrailRecord{100, 185, 161, 200}));
  // The placed position is still stored, but it counts only while the live data is valid, so the
  // marker goes back to rest.
  page.frame.LiveValid = false;
  EXPECT_EQ(page.grid.LiveMarkerRect().y1, 465);
}

// The resting row follows RowCount: row 11 starts at 11 * 15 = 165, and column 1 starts one column
// width in, at 100.
TEST(LiveTrail, OnAFifteenByElevenPageTheMarkerRestsOnRowEleven) {
  PageGrid<MapGrid> page(0, 720, 15, 11);
  EXPECT_EQ(page.grid.ColumnWidth, 100);
  EXPECT_EQ(page.grid.LiveMarkerRect(), (MapGrid::TrailRecord{100, 165, 200, 180}));
}

// StepTrail takes the new marker box and calls the function once per older outline to draw. Paints
// 1 and 2 draw none, paint 3 draws one, and paint 21 reaches the ceiling of 19. Older records move
// up one index per step, so after paint 25 record 20 holds paint 25 - 19 = 6.
TEST(LiveTrail, KeepsTheLastPositionsAndDrawsUpToNineteen) {
  MapGrid grid;
  std::vector<int> drawn;
  for (int paint = 1; paint <= 25; ++paint) {
    int outlines = 0;
    // The left edge carries the paint number, so a record can later be traced to the paint that
    // stored it.
    grid.StepTrail(MapGrid::TrailRecord{paint, 0, paint + 10, 10},
                   [&](const MapGrid::TrailRecord&) { ++outlines; });
    drawn.push_back(outlines);
  }
  EXPECT_EQ(drawn[0], 0);
  EXPECT_EQ(drawn[1], 0);
  EXPECT_EQ(drawn[2], 1);
  EXPECT_EQ(drawn[20], 19);
  EXPECT_EQ(drawn[24], 19);
  EXPECT_EQ(grid.TrailCount, 21);
  // Newest first: record 1 is the marker of the last paint.
  EXPECT_EQ(grid.LiveTrail[1].x0, 25);
  EXPECT_EQ(grid.LiveTrail[20].x0, 6);
}

TEST(LiveTrail, ALimitPastTheCapacityNeverWritesPastTheTrail) {
  MapGrid grid;
  // TrailLimit is a plain field that a caller can set too high, so StepTrail itself must hold the
  // count within kTrailCapacity. No drawing function is passed, as only the count matters here.
  grid.TrailLimit = 5000;
  for (int paint = 0; paint < 1200; ++paint) grid.StepTrail(MapGrid::TrailRecord{}, nullptr);
  EXPECT_LE(grid.TrailCount, MapGrid::kTrailCapacity);
}

// --- painted pixels ------------------------------------------------------------

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// The dark grey ground marks pixels that DrawTable leaves untouched. DrawTable also measures the
// cells anew from its rectangle, so call Inside after Paint whenever the size or the counts have
// changed.
template <class Grid>
QImage Paint(Grid& grid, int width = 1600, int height = 900) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkGray);
  QPainter p(&image);
  grid.DrawTable(p, QRect(0, 0, width, height));
  return image;
}

// A point inside cell (row, column) clear of its text and its borders.
QPoint Inside(const MapGrid& g, int row, int column) {
  // Eight pixels in from the right edge, at half height: cell (5, 5) of 61 x 15 gives (358, 82).
  return QPoint(column * g.ColumnWidth + g.ColumnWidth - 8, row * g.RowHeight + g.RowHeight / 2);
}

TEST(GridPainting, HeatBandAnchorAndMarkerAreWhereTheyBelong) {
  PageGrid<MapGrid> page;
  MapGrid& g = page.grid;
  // The range 0..60 splits into twelve bands of 5, counted down from the maximum. A band includes
  // its lower limit: 30 = 60 - 6 * 5 still belongs to band 6.
  g.ColourMin = 0;
  g.ColourMax = 60;
  g.CellText[5][5] = "57";
  g.CellText[7][7] = "30";
  g.CellText[6][6] = "2";
  g.CellText[9][9] = "30";
  // The anchor cell holds the same 30 as cell (7, 7), so a different colour there can come only
  // from the anchor's fill.
  g.AnchorRow = 9;
  g.AnchorColumn = 9;
  g.HeaderStyle = 4;
  // The painted table ends at x 26 * 61 = 1586 and y 31 * 15 = 465, which puts the last point
  // checked, (1595, 600), outside it both ways.
  const QImage image = Paint(g);

  auto at = [&](int row, int column) { QPoint q = Inside(g, row, column); return Pixel(image, q.x(), q.y()); };
  EXPECT_EQ(at(5, 5), QColor(255, 120, 120));  // band 1
  EXPECT_EQ(at(7, 7), QColor(100, 235, 235));  // band 6
  EXPECT_EQ(at(6, 6), QColor(255, 255, 255));  // band 12
  EXPECT_EQ(at(9, 9), QColor(0, 128, 128));    // the anchor covers its band
  EXPECT_EQ(at(0, 5), QColor(255, 180, 0));    // header style 4
  EXPECT_EQ(at(5, 0), QColor(255, 180, 0));
  // The anchor's outline is white, one pixel inside its top-left corner.
  EXPECT_EQ(Pixel(image, 9 * 61 + 1 + 30, 9 * 15 + 1), QColor(255, 255, 255));
  // No live data: the red marker rests on column 1 of row 30 (y 450..465).
  EXPECT_EQ(Pixel(image, 61 + 30, 450), QColor(255, 0, 0));
  // Together with the top edge above, the bottom and left edges show that the marker is a full
  // outline and that its far edge lies on y 465 itself.
  EXPECT_EQ(Pixel(image, 61 + 30, 465), QColor(255, 0, 0));
  EXPECT_EQ(Pixel(image, 61, 457), QColor(255, 0, 0));
  // Outside the grid nothing is painted.
  EXPECT_EQ(Pixel(image, 1595, 600), QColor(Qt::darkGray));
}

// A range of 10 is too narrow for banding. The 9 lies near the top of it and would show a strong
// colour if bands were still applied.
TEST(GridPainting, ASmallColourRangeLeavesTheDataWhite) {
  PageGrid<MapGrid> page;
  page.grid.ColourMin = 0;
  page.grid.ColourMax = 10;
  page.grid.CellText[5][5] = "9";
  const QImage image = Paint(page.grid);
  const QPoint q = Inside(page.grid, 5, 5);
  EXPECT_EQ(Pixel(image, q.x(), q.y()), QColor(255, 255, 255));
}

TEST(GridPainting, TheRangeIsFilledAndTheLiveMarkerFollowsItsPosition) {
  PageGrid<MapGrid> page;
  MapGrid& g = page.grid;
  // The anchor is in row 3, so the cells checked in row 4 get their colour from the range fill and
  // not from the anchor. Column 6 is the cell where the drag ended, which belongs to the range.
  page.Drag(3, 3, 4, 6);
  page.frame.LiveValid = true;
  // The marker's left edge is at 610 and its bottom at 195, so its top edge is at 12 * 15 = 180
  // and its right edge at 11 * 61 = 671.
  g.LiveMarkerX = 10 * 61;
  g.LiveMarkerY = 13 * 15;  // bottom of row 12
  const QImage image = Paint(g);
  for (int c = 3; c <= 6; ++c) {
    const QPoint q = Inside(g, 4, c);
    EXPECT_EQ(Pixel(image, q.x(), q.y()), QColor(0, 128, 128)) << c;
  }
  const QPoint outside = Inside(g, 5, 4);
  EXPECT_EQ(Pixel(image, outside.x(), outside.y()), QColor(255, 255, 255));
  EXPECT_EQ(Pixel(image, 10 * 61 + 30, 12 * 15), QColor(255, 0, 0));
  EXPECT_EQ(Pixel(image, 11 * 61, 12 * 15 + 7), QColor(255, 0, 0));
}

TEST(GridPainting, TheAfrAnalyzeGridColoursByRatio) {
  PageGrid<v9::AfrMapGrid> page;
  v9::AfrMapGrid& g = page.grid;
  g.CellText[2][2] = "14.7";
  g.CellText[2][3] = "9.9";
  g.CellText[2][4] = "16.5";
  const QImage image = Paint(g);
  auto at = [&](int row, int column) { QPoint q = Inside(g, row, column); return Pixel(image, q.x(), q.y()); };
  EXPECT_EQ(at(2, 2), QColor(0, 255, 0));
  EXPECT_EQ(at(2, 3), QColor(255, 255, 255));
  EXPECT_EQ(at(2, 4), QColor(236, 230, 0));
}

TEST(GridPainting, AnAfrTextIsDrawnInBlueNearTheRightEdge) {
  PageGrid<MapGrid> page;
  MapGrid& g = page.grid;
  // The anchor is parked away from cell (4, 4), so that its fill cannot hide the overlay text.
  g.AnchorRow = 1;
  g.AnchorColumn = 1;
  g.AfrOverlay[4][4] = "14.7";
  QImage image = Paint(g);
  int blue = 0;
  // Scans the last 18 pixels of the cell for mostly blue pixels. The colour limits are loose and
  // the count is a minimum, because smoothing and the font change the exact pixels.
  for (int x = 4 * 61 + 61 - 18; x < 5 * 61; ++x)
    for (int y = 4 * 15; y < 5 * 15; ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() > 150 && c.red() < 120 && c.green() < 120) ++blue;
    }
  EXPECT_GT(blue, 5);
  // An overlay of "0" means no value and draws nothing, so the cell stays white where the text
  // was.
  g.AfrOverlay[4][4] = "0";
  image = Paint(g);
  EXPECT_EQ(image.pixelColor(5 * 61 - 8, 4 * 15 + 7), QColor(255, 255, 255));
}

TEST(GridPainting, CountsOutsideTheTextsPaintWithoutHarm) {
  PageGrid<MapGrid> page;
  // Counts come from outside the grid and may not fit its text array. Sixty columns are measured
  // as 40 with the label column, and a negative row count still gives rows of 15 pixels.
  page.grid.ColumnCount = 60;
  page.grid.RowCount = -4;
  const QImage image = Paint(page.grid);
  EXPECT_EQ(page.grid.ColumnWidth, 1600 / 40);
  EXPECT_EQ(page.grid.RowHeight, 15);
}

// DrawTable steps the trail itself, so repainting alone makes it grow. Thirty paints end at the
// same count of 21 as the 25 direct steps above.
TEST(GridPainting, EachPaintAddsToTheTrailUntilItsLimit) {
  PageGrid<MapGrid> page;
  for (int i = 0; i < 30; ++i) Paint(page.grid, 400, 300);
  EXPECT_EQ(page.grid.TrailCount, 21);
}

}  // namespace
