// The two-block enrichment grid: geometry, markers, panes, typing and
// ranges of each block, the colours and the step of Increase/Decrease.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "StackedGridFixture.h"
#include "TestSupport.h"
#include "v9/grids/HeatBands.h"

using gridtest::Stacked;
using v9::EnrichmentGrid;

namespace {

using Box = EnrichmentGrid::Box;

// For a width of 1000, (1000 - 80) / 26 is 35 in whole numbers, while 2000 would give 73 and meets
// the limit of 70. The row height stays 14 at a client height of 52 but is a quarter of the height
// at 51 and 40. The second block's top is 80 plus three row heights: 122, 116 and 110.
TEST(EnrichmentGridLayout, CellSizeFollowsTheClientArea) {
  struct {
    int width, height, columnWidth, rowHeight, iatTop;
  } cases[] = {{1000, 700, 35, 14, 122},  // (1000 - 80) / 26
               {2000, 700, 70, 14, 122},  // limited to 70
               {1000, 52, 35, 14, 122},
               {1000, 51, 35, 12, 116},  // 51 / 4
               {1000, 40, 35, 10, 110}};
  for (const auto& c : cases) {
    Stacked<EnrichmentGrid> g(QRect(0, 0, c.width, c.height));
    EXPECT_EQ(g.grid.ColumnWidth, c.columnWidth) << c.width << "x" << c.height;
    EXPECT_EQ(g.grid.RowHeight, c.rowHeight) << c.width << "x" << c.height;
    EXPECT_EQ(g.grid.IatBlockTop, c.iatTop) << c.width << "x" << c.height;
  }
}

// Block 0 has four rows of 14, ending at 56, and block 1 has three below its top of 122, ending at
// 164. The panes begin 2 pixels lower, at 58 and 166, and repeat every 95 pixels from the left
// edge.
TEST(EnrichmentGridLayout, PanesLieUnderTheirBlocks) {
  Stacked<EnrichmentGrid> g;
  EXPECT_EQ(g.grid.PaneBox(0), (Box{0, 58, 90, 93}));
  EXPECT_EQ(g.grid.PaneBox(1), (Box{95, 58, 185, 93}));
  EXPECT_EQ(g.grid.PaneBox(2), (Box{190, 58, 280, 93}));
  EXPECT_EQ(g.grid.PaneBox(3), (Box{0, 166, 90, 201}));
  EXPECT_EQ(g.grid.PaneBox(4), (Box{95, 166, 185, 201}));
}

TEST(EnrichmentGridMarkers, RestOnColumnOneWithoutLiveDataAndFollowEachBlockWithIt) {
  Stacked<EnrichmentGrid> g;  // W 35, H 14, T 122
  // The live positions are set while LiveValid is still false, so the first two boxes show that
  // they are ignored until the frame reports live data.
  g.grid.Blocks[0].LiveMarkerX = 140;
  g.grid.Blocks[0].LiveMarkerY = 42;
  g.grid.Blocks[1].LiveMarkerX = 350;
  g.grid.Blocks[1].LiveMarkerY = 42;
  EXPECT_EQ(g.grid.MarkerBox(0), (Box{115, 13, 150, 56}));
  EXPECT_EQ(g.grid.MarkerBox(1), (Box{115, 135, 150, 164}));
  g.frame.LiveValid = true;
  // The live x is shifted by 80: 140 gives 220 and 350 gives 430, and each box is one column of 35
  // wide. The resting boxes start one pixel higher, at 13 and 135, with the same bottom edges.
  EXPECT_EQ(g.grid.MarkerBox(0), (Box{220, 14, 255, 56}));
  EXPECT_EQ(g.grid.MarkerBox(1), (Box{430, 136, 465, 164}));
}

struct TypingCase {
  const char* name;
  int block, row, column;
  const char* keys;
  const char* shownAfterKeys;
  bool storedWhileTyping;
  const char* shownAfterClick;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class EnrichmentTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(EnrichmentTyping, FollowsTheRulesOfItsRow) {
  const TypingCase& c = GetParam();
  Stacked<EnrichmentGrid> g;
  g.Click(c.block, c.row, c.column);
  ASSERT_EQ(g.grid.ActiveBlock, c.block);
  // The count is taken after the selecting click, because clicks can store too and would otherwise
  // pass for a store made by typing.
  const int stores = g.frame.stores;
  g.Type(QString::fromLatin1(c.keys));
  EXPECT_EQ(g.Text(c.block, c.row, c.column), QString::fromLatin1(c.shownAfterKeys));
  EXPECT_EQ(g.frame.stores > stores, c.storedWhileTyping);
  const int beforeClick = g.frame.stores;
  // No case edits row 1, column 20, so this click leaves the typed cell and the text read next is
  // the settled one.
  g.Click(c.block, 1, 20);
  EXPECT_EQ(g.Text(c.block, c.row, c.column), QString::fromLatin1(c.shownAfterClick));
  EXPECT_GT(g.frame.stores, beforeClick);
}

// Limits are applied key by key: 25 passes as 2 and turns into 20 at the second digit. With -15.
// the text falls to -10 at the digit 5 and the point is still appended, until the click removes
// it. For 3.456 typing ends at 3.45, so the 6 is lost. Six zeros use up the keys a cell takes, and
// the click settles them as a single 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnrichmentTyping,
    ::testing::Values(
        TypingCase{"an ignition value above 20 becomes 20 at once", 0, 1, 3, "25", "20", true, "20"},
        TypingCase{"a negative ignition value waits for the click", 0, 1, 3, "-5", "-5", false, "-5"},
        TypingCase{"a lone minus stops typing on idle control", 0, 3, 3, "-5", "-", false, "0"},
        TypingCase{"below the minimum without a point gives it and typing goes on", 0, 2, 3,
                   "-15.", "-10.", true, "-10"},
        TypingCase{"the second decimal reformats and stops", 1, 2, 5, "3.456", "3.45", true, "3.45"},
        TypingCase{"the intake-air ignition row has its own limits", 1, 1, 5, "30", "20", true, "20"},
        TypingCase{"a temperature is limited to 140", 0, 0, 4, "150", "140", true, "140"},
        TypingCase{"a minus on the temperature axis gives 0 and stops", 1, 0, 4, "-5", "0", true,
                   "0"},
        TypingCase{"the seventh key is ignored", 0, 3, 3, "0000000", "000000", false, "0"}));

TEST(EnrichmentGridMouse, ARowCaptionOnlyActivatesItsBlockAndClearsTheRange) {
  Stacked<EnrichmentGrid> g;
  g.Drag(0, 1, 2, 1, 5);
  ASSERT_TRUE(g.grid.RangeSelected);
  const v9::GridBlock before = g.grid.Blocks[1];
  g.Click(1, 1, 0);
  EXPECT_EQ(g.grid.ActiveBlock, 1);
  EXPECT_FALSE(g.grid.RangeSelected);
  EXPECT_EQ(g.grid.Blocks[1].AnchorRow, before.AnchorRow);
  EXPECT_EQ(g.grid.Blocks[1].AnchorColumn, before.AnchorColumn);
  // The first block keeps its selection.
  EXPECT_EQ(g.grid.Blocks[0].AnchorColumn, 2);
}

TEST(EnrichmentGridMouse, ADragAcrossRowsKeepsTheAnchorRowOnceRepainted) {
  Stacked<EnrichmentGrid> g;
  g.Drag(0, 1, 3, 2, 6);
  g.Repaint();
  const v9::GridBlock::Range r = g.grid.Blocks[0].SelectionRange();
  EXPECT_EQ(r.firstRow, 1);
  EXPECT_EQ(r.lastRow, 1);
  EXPECT_EQ(r.firstColumn, 3);
  EXPECT_EQ(r.lastColumn, 6);
}

TEST(EnrichmentGridMouse, AClickBesideTheBlocksDoesNothing) {
  Stacked<EnrichmentGrid> g;
  g.Click(1, 1, 3);
  const int refreshes = g.frame.refreshes;
  // In this layout y 100 is below the panes of block 0, which end at 93, and above block 1, which
  // starts at 122.
  g.grid.OnLButtonDown(500, 100);  // between the blocks
  EXPECT_EQ(g.grid.ActiveBlock, 1);
  EXPECT_EQ(g.frame.refreshes, refreshes);
}

TEST(EnrichmentGridRanges, RangeTypingStoresThePageAtOnce) {
  Stacked<EnrichmentGrid> g;
  g.Drag(1, 2, 2, 2, 5);
  const int stores = g.frame.stores;
  g.Type(QStringLiteral("3"));
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(g.Text(1, 2, c), "3") << c;
  EXPECT_EQ(g.frame.stores, stores + 1);
  g.Type(QStringLiteral("5"));
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(g.Text(1, 2, c), "10") << c;  // 35 over the maximum
  EXPECT_EQ(g.frame.stores, stores + 2);
}

TEST(EnrichmentGridRanges, AClickNormalisesTheRangeWithTheLeavingRules) {
  Stacked<EnrichmentGrid> g;
  g.Drag(0, 3, 2, 3, 4);
  // The leading 0 is dropped when the point arrives, so the cells show .5 until the click settles
  // them with two decimals.
  g.Type(QStringLiteral("0.5"));
  EXPECT_EQ(g.Text(0, 3, 3), ".5");
  g.Click(0, 1, 10);
  EXPECT_EQ(g.Text(0, 3, 3), "0.50");
}

TEST(EnrichmentGridStep, StepsDataWithinTheirRowAndTemperaturesWithoutLimit) {
  Stacked<EnrichmentGrid> g;
  g.Text(0, 1, 2) = "19.99";
  g.Text(0, 1, 3) = "-5";
  g.Drag(0, 1, 2, 1, 3);
  // 19.99 + 0.05 is 20.04, which the ignition row cuts to 20, while -5 becomes -4.95 because that
  // row accepts negative values.
  g.grid.StepSelection(0.05);
  EXPECT_EQ(g.Text(0, 1, 2), "20");
  EXPECT_EQ(g.Text(0, 1, 3), "-4.95");

  g.Text(0, 3, 2) = "0.02";
  g.Drag(0, 3, 2, 3, 3);
  g.grid.StepSelection(-0.05);
  EXPECT_EQ(g.Text(0, 3, 2), "0");

  // Written straight into the text, since typing would cut 200 to 140. The step applies no such
  // limit to temperatures and gives 200.05.
  g.Text(1, 0, 2) = "200";
  g.Text(1, 0, 3) = "20";
  g.Drag(1, 0, 2, 0, 3);
  g.grid.StepSelection(0.05);
  EXPECT_EQ(g.Text(1, 0, 2), "200.05");
  EXPECT_EQ(g.Text(1, 0, 3), "20.05");
}

TEST(EnrichmentGridStep, AnAxisRangeBeforeTheRepaintIsNotClampedByADataRow) {
  Stacked<EnrichmentGrid> g;
  g.Text(0, 0, 2) = "60";
  g.Text(0, 1, 2) = "5";
  // The drag went down into the ignition row and no repaint followed yet.
  g.grid.OnLButtonDown(g.X(0, 2), g.Y(0, 0));
  // The pointer is now in row 1 while the anchor is in the temperature row. If the step used the
  // ignition limit of 20, the 60 would drop to 20 instead of rising to 61.00.
  g.grid.OnMouseMove(g.X(0, 4), g.Y(0, 1));
  g.grid.StepSelection(1);
  EXPECT_EQ(g.Text(0, 0, 2), "61.00");
  EXPECT_EQ(g.Text(0, 1, 2), "5");
}

TEST(EnrichmentGridStep, WithoutARangeNothingChanges) {
  Stacked<EnrichmentGrid> g;
  g.Text(0, 1, 2) = "1";
  g.Click(0, 1, 2);
  g.grid.StepSelection(1);
  EXPECT_EQ(g.Text(0, 1, 2), "1");
}

// The colour of the middle of a cell after a paint.
QRgb CellPixel(const QImage& image, Stacked<EnrichmentGrid>& g, int block, int row, int column) {
  return image.pixel(g.X(block, column) + g.grid.ColumnWidth / 4, g.Y(block, row));
}

TEST(EnrichmentGridPaint, TheIdleControlRowStaysWhiteAndCorrectionsTakeTheirBand) {
  Stacked<EnrichmentGrid> g;
  for (int c = 1; c <= 25; ++c) {
    g.Text(0, 1, c) = "";
    g.Text(0, 2, c) = "";
    g.Text(0, 3, c) = "";
  }
  g.grid.Blocks[0].ColourMin = 0;
  g.grid.Blocks[0].ColourMax = 24;  // bands 2 wide
  g.Text(0, 1, 10) = "24";
  g.Text(0, 3, 10) = "24";
  g.grid.Blocks[1].ColourMin = 0;
  g.grid.Blocks[1].ColourMax = 10;  // spans less than 11: no colours
  g.Text(1, 1, 10) = "10";
  g.grid.ActiveBlock = 1;  // no anchor cell over the cells looked at in block 0
  // The image has the size the grid was laid out for, so the fixture's cell positions match its
  // pixels. The gray fill makes an unpainted cell differ from the expected white.
  QImage image(1000, 700, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainter p(&image);
  g.grid.DrawTable(p, QRect(0, 0, 1000, 700));
  // The painter must end before p2 opens on the same image, as a paint device takes one active
  // painter at a time.
  p.end();
  EXPECT_EQ(QColor(CellPixel(image, g, 0, 1, 10)), QColor(255, 120, 120));
  EXPECT_EQ(QColor(CellPixel(image, g, 0, 3, 10)), QColor(Qt::white));
  EXPECT_EQ(QColor(CellPixel(image, g, 1, 1, 10)), QColor(Qt::white));
  // Header bands of set A.
  EXPECT_EQ(QColor(image.pixel(3, 50)), QColor(180, 180, 0));
  g.grid.HeaderStyle = 1;
  QPainter p2(&image);
  g.grid.DrawTable(p2, QRect(0, 0, 1000, 700));
  p2.end();
  EXPECT_EQ(QColor(image.pixel(3, 50)), QColor(180, 108, 108));
}

TEST(EnrichmentGridPaint, PanesShowTheirValuesAndRedMarkersRestOnColumnOne) {
  Stacked<EnrichmentGrid> g;
  g.grid.PaneValue[1] = 50;   // half of 100
  g.grid.PaneValue[3] = -5;   // no bar
  QImage image(1000, 700, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainter p(&image);
  g.grid.DrawTable(p, QRect(0, 0, 1000, 700));
  p.end();
  EXPECT_EQ(g.grid.ValuePane[1].Text, "50.00");
  EXPECT_EQ(g.grid.ValuePane[2].Text, "0");
  // Pane 1 spans x 95..185: its bar reaches half way, the pane below
  // block 1 shows no bar.
  EXPECT_EQ(QColor(image.pixel(100, 89)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(image.pixel(4, 197)), QColor(Qt::black));
  // The resting markers: left edge of column 1 of each block.
  const Box m0 = g.grid.MarkerBox(0), m1 = g.grid.MarkerBox(1);
  // Without live data both markers stand at x 115. The samples are taken at half height, y 34 for
  // block 0 and 149 for block 1.
  EXPECT_EQ(QColor(image.pixel(m0.left, (m0.top + m0.bottom) / 2)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(image.pixel(m1.left, (m1.top + m1.bottom) / 2)), QColor(255, 0, 0));
}

}  // namespace
