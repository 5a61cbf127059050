// The trim parameter grid (three blocks with per-row limits) and the trim
// tuning grid (two maps with a continuous colour scale): geometry,
// markers, colours, mouse and typing rules.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "StackedGridFixture.h"
#include "TestSupport.h"
#include "v9/grids/HeatBands.h"

using gridtest::Stacked;
using v9::TrimParameterGrid;
using v9::TrimTuningGrid;

namespace {

// The text of a cell after each key.
template <class Grid>
std::vector<QString> TypeSteps(Stacked<Grid>& g, int block, int row, int column, const char* keys) {
  // One entry per key, refused keys included: a text that repeats in the expected steps means that
  // the key changed nothing.
  std::vector<QString> shown;
  for (const char* k = keys; *k; ++k) {
    g.grid.OnChar(*k);
    shown.push_back(g.Text(block, row, column));
  }
  return shown;
}

using Steps = std::vector<QString>;

// From a height of 52 on, neither the row height nor the block tops depend on the client area. The
// width loses a margin of 50 before it is shared by ten data columns and the label column.
TEST(TrimParameterGridLayout, RowsAre16PixelsAndTheBlocksStartAt20_103_182) {
  for (int height : {52, 400, 900}) {
    Stacked<TrimParameterGrid> g(QRect(0, 0, 1000, height));
    EXPECT_EQ(g.grid.RowHeight, 16);
    EXPECT_EQ(g.grid.Blocks[0].BlockTop, 20);
    EXPECT_EQ(g.grid.Blocks[1].BlockTop, 103);
    EXPECT_EQ(g.grid.Blocks[2].BlockTop, 182);
    EXPECT_EQ(g.grid.ColumnWidth, 86);  // (1000 - 50) / 11
  }
  // Just below that limit the height is divided by the three rows of a block, which at 51 gives
  // rows one pixel taller than the fixed 16.
  Stacked<TrimParameterGrid> small(QRect(0, 0, 1000, 51));
  EXPECT_EQ(small.grid.RowHeight, 17);  // 51 / 3
}

TEST(TrimParameterGridMarkers, RestOnColumnOneOfTheFirstTwoBlocks) {
  Stacked<TrimParameterGrid> g;  // W 86, H 16
  using Box = TrimParameterGrid::Box;
  // The box starts at x 50 + 86 = 136 and spans both data rows: from 20 + 16 - 1 = 35 to 20 + 3 *
  // 16 = 68.
  EXPECT_EQ(g.grid.MarkerBox(0), (Box{136, 35, 222, 68}));
  EXPECT_EQ(g.grid.MarkerBox(1), (Box{136, 118, 222, 151}));
  g.frame.LiveValid = true;
  // Live positions are relative to the block, without the margin: x 210 becomes 260, and y 48
  // becomes the bottom edge at 20 + 48 = 68. The live box of the first block starts at 36, one
  // pixel lower than at rest, while the second block keeps 118 in both states.
  g.grid.Blocks[0].LiveMarkerX = 210;
  g.grid.Blocks[0].LiveMarkerY = 48;
  g.grid.Blocks[1].LiveMarkerX = 300;
  g.grid.Blocks[1].LiveMarkerY = 48;
  EXPECT_EQ(g.grid.MarkerBox(0), (Box{260, 36, 346, 68}));
  EXPECT_EQ(g.grid.MarkerBox(1), (Box{350, 118, 436, 151}));
}

// The rows of a block hold different quantities, so a range stays in the anchor's row and takes
// only its columns from the end of the drag. Repaint does this trimming and must come before the
// range is read.
TEST(TrimParameterGridMouse, ADragIntoTheNextRowSelectsARunOfTheAnchorRow) {
  Stacked<TrimParameterGrid> g;
  g.Drag(0, 1, 3, 2, 7);
  g.Repaint();
  const v9::GridBlock::Range r = g.grid.Blocks[0].SelectionRange();
  EXPECT_EQ(r.firstRow, 1);
  EXPECT_EQ(r.lastRow, 1);
  EXPECT_EQ(r.firstColumn, 3);
  EXPECT_EQ(r.lastColumn, 7);
}

TEST(TrimParameterGridMouse, TheLabelColumnAndTheWbAfrAxisOnlyActivateTheirBlock) {
  Stacked<TrimParameterGrid> g;
  g.Click(0, 1, 4);
  g.Type(QStringLiteral("5"));
  const int stores = g.frame.stores;
  // Column 0 is pressed, yet the block's anchor is on column 1 afterwards, so typing cannot
  // overwrite a label. In the same way the press on row 0 of block 2 leaves that anchor on row 2.
  g.Click(1, 2, 0);
  EXPECT_EQ(g.grid.ActiveBlock, 1);
  EXPECT_EQ(g.grid.Blocks[1].AnchorRow, 2);
  EXPECT_EQ(g.grid.Blocks[1].AnchorColumn, 1);
  g.Click(2, 0, 4);
  EXPECT_EQ(g.grid.ActiveBlock, 2);
  EXPECT_EQ(g.grid.Blocks[2].AnchorRow, 2);
  // The press into block 1 committed the value typed into block 0, once.
  EXPECT_EQ(g.frame.stores, stores + 1);
  EXPECT_EQ(g.Text(0, 1, 4), "5");
}

TEST(TrimParameterGridTyping, EachRowKeepsItsLimits) {
  {
    // Clamping happens while typing: 7 fits into -60..60, 75 does not and becomes 60.
    Stacked<TrimParameterGrid> g;
    g.Click(0, 1, 2);
    EXPECT_EQ(TypeSteps(g, 0, 1, 2, "75"), (Steps{"7", "60"}));
  }
  {
    // A third decimal is ignored, so the last key leaves 1.23 as it was.
    Stacked<TrimParameterGrid> g;
    g.Click(0, 2, 2);
    EXPECT_EQ(TypeSteps(g, 0, 2, 2, "1.234"), (Steps{"1", "1.", "1.2", "1.23", "1.23"}));
  }
  {
    // This row starts at 0, so a minus cannot begin a number: the cell becomes 0 and the 5 is
    // ignored.
    Stacked<TrimParameterGrid> g;
    g.Click(2, 2, 2);
    EXPECT_EQ(TypeSteps(g, 2, 2, 2, "-5"), (Steps{"0", "0"}));
  }
  {
    Stacked<TrimParameterGrid> g;
    g.Click(0, 1, 2);
    // A minus after a digit turns the cell to 0 and stops the typing; a
    // negative value's later minus is typed as it comes.
    EXPECT_EQ(TypeSteps(g, 0, 1, 2, "2-5"), (Steps{"2", "0", "0"}));
  }
  {
    // Typing can leave a text that is no number, so code reading a cell must not assume that it
    // parses.
    Stacked<TrimParameterGrid> g;
    g.Click(0, 1, 2);
    EXPECT_EQ(TypeSteps(g, 0, 1, 2, "-2-5"), (Steps{"-", "-2", "-2-", "-2-5"}));
  }
  {
    // The temperature axis has no entry in RowLimits; its own maximum of 140 applies.
    Stacked<TrimParameterGrid> g;
    g.Click(0, 0, 2);
    EXPECT_EQ(TypeSteps(g, 0, 0, 2, "150"), (Steps{"1", "15", "140"}));
  }
  {
    // Single-cell typing has no count of keystrokes.
    Stacked<TrimParameterGrid> g;
    // All eight characters stay, since the value -9 lies within -100..100. The oxygen grid, in
    // contrast, stops at six.
    g.Click(1, 2, 2);
    g.Type(QStringLiteral("-0000009"));
    EXPECT_EQ(g.Text(1, 2, 2), "-0000009");
  }
}

// A key writes the same text to all four cells but stores the page once. The text grows from 3
// over 30 to 300, which the limit of 100 cuts, and the three keys make three stores.
TEST(TrimParameterGridTyping, RangeTypingWritesEveryCellAndStoresOncePerKey) {
  Stacked<TrimParameterGrid> g;
  g.Drag(1, 2, 3, 2, 6);
  int stores = g.frame.stores;
  g.Type(QStringLiteral("3"));
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(g.Text(1, 2, c), "3") << c;
  EXPECT_EQ(g.frame.stores, stores + 1);
  g.Type(QStringLiteral("00"));
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(g.Text(1, 2, c), "100") << c;
  EXPECT_EQ(g.frame.stores, stores + 3);
}

// This grid has no side margin: 960 / 16 = 60. At rest a marker starts one pixel above row 11, at
// 21 + 11 * 16 - 1 = 196, and ends at 21 + 12 * 16 = 213. The live y is again the bottom edge
// within the block: 241 + 80 = 321, with the top 17 pixels higher.
TEST(TrimTuningGridLayout, TheSecondMapStartsAt241) {
  Stacked<TrimTuningGrid> g(QRect(0, 0, 960, 700));
  EXPECT_EQ(g.grid.RowHeight, 16);
  EXPECT_EQ(g.grid.ColumnWidth, 60);
  EXPECT_EQ(g.grid.Blocks[0].BlockTop, 21);
  EXPECT_EQ(g.grid.Blocks[1].BlockTop, 241);
  using Box = TrimTuningGrid::Box;
  // Without live data the markers rest on row 11, column 1.
  EXPECT_EQ(g.grid.MarkerBox(0), (Box{60, 196, 120, 213}));
  EXPECT_EQ(g.grid.MarkerBox(1), (Box{60, 416, 120, 433}));
  g.frame.LiveValid = true;
  g.grid.Blocks[1].LiveMarkerX = 200;
  g.grid.Blocks[1].LiveMarkerY = 80;
  EXPECT_EQ(g.grid.MarkerBox(1), (Box{200, 304, 260, 321}));
}

// A COLORREF holds red in its lowest byte, so 0xFF0000 is blue and 0x0000FF is red. The place in
// the range sets the mix: 2.5 in -5..5 lies at 0.75, which gives red 0.75 * 255 = 191 and blue
// 0.25 * 255 = 63. Green peaks in the middle and is down to half, 127, here. Fractions are cut
// off.
TEST(TrimTuningGridColours, RunFromBlueOverGreenToRed) {
  struct {
    float v, min, max;
    platform::COLORREF colour;
  } cases[] = {{-30, -30, 30, 0xFF0000}, {30, -30, 30, 0x0000FF}, {0, -30, 30, 0x7FFF7F},
               {0, -5, 5, platform::RGB(127, 255, 127)}, {-5, -5, 5, 0xFF0000},
               {5, -5, 5, 0x0000FF}, {2.5f, -5, 5, platform::RGB(191, 127, 63)}};
  for (const auto& c : cases)
    EXPECT_EQ(TrimTuningGrid::ScaleColour(c.v, c.min, c.max), c.colour) << c.v;
  // Equal limits give no number; the cell is black rather than undefined.
  EXPECT_EQ(TrimTuningGrid::ScaleColour(1, 2, 2), platform::RGB(0, 0, 0));
}

// The axes have fixed maxima, 17000 for the top row and 150 for the label column, whichever block
// is used. RowLimits applies to the map cells alone, so the same keys 35 give 30 in the first
// block and 5 in the second.
TEST(TrimTuningGridTyping, AxesAndBlocksKeepTheirOwnLimits) {
  {
    Stacked<TrimTuningGrid> g;
    g.Click(0, 0, 3);
    EXPECT_EQ(TypeSteps(g, 0, 0, 3, "18000"), (Steps{"1", "18", "180", "1800", "17000"}));
  }
  {
    Stacked<TrimTuningGrid> g;
    g.Click(1, 4, 0);
    EXPECT_EQ(TypeSteps(g, 1, 4, 0, "200"), (Steps{"2", "20", "150"}));
  }
  {
    Stacked<TrimTuningGrid> g;
    g.Click(0, 3, 3);
    EXPECT_EQ(TypeSteps(g, 0, 3, 3, "35"), (Steps{"3", "30"}));
  }
  {
    Stacked<TrimTuningGrid> g;
    g.Click(1, 3, 3);
    EXPECT_EQ(TypeSteps(g, 1, 3, 3, "35"), (Steps{"3", "5"}));
  }
  {
    // Once 123 has been clamped to 30, further digits leave the cell at 30.
    Stacked<TrimTuningGrid> g;
    g.Click(0, 3, 3);
    EXPECT_EQ(TypeSteps(g, 0, 3, 3, "1234567"),
              (Steps{"1", "12", "30", "30", "30", "30", "30"}));
  }
}

// A block minimum of -30 allows a minus in the map cells but must not open the axes to it, so each
// axis is tried with a negative and a zero block minimum.
TEST(TrimTuningGridTyping, ALoneMinusOnAnAxisStopsTypingAtZeroWhateverTheBlocksRange) {
  struct {
    const char* what;
    float min;
    int row, column;
    Steps steps;
  } cases[] = {
      // The axes start at 0: "-5" never turns into 5.
      {"speed axis, block -30..30", -30, 0, 3, {"0", "0"}},
      {"%TPS axis, block -30..30", -30, 4, 0, {"0", "0"}},
      {"speed axis, block 0..30", 0, 0, 3, {"0", "0"}},
      {"%TPS axis, block 0..30", 0, 4, 0, {"0", "0"}},
  };
  for (const auto& c : cases) {
    Stacked<TrimTuningGrid> g;
    // Overrides the limits from Configure and has to come before the typing that is judged by
    // them.
    g.grid.RowLimits[0] = {c.min, 30};
    g.Click(0, c.row, c.column);
    EXPECT_EQ(TypeSteps(g, 0, c.row, c.column, "-5"), c.steps) << c.what;
  }
}

// Unlike the labels of the parameter grid, the %TPS column holds editable numbers, so column 0 is
// a valid anchor there. The corner cell holds a caption: pressing it switches the block and leaves
// the anchor on row 11, column 1.
TEST(TrimTuningGridMouse, TheTpsAxisTakesTheAnchorAndTheCaptionOnlyTheBlock) {
  Stacked<TrimTuningGrid> g;
  g.Click(0, 5, 0);
  EXPECT_EQ(g.grid.Blocks[0].AnchorRow, 5);
  EXPECT_EQ(g.grid.Blocks[0].AnchorColumn, 0);
  g.Click(1, 0, 0);
  EXPECT_EQ(g.grid.ActiveBlock, 1);
  EXPECT_EQ(g.grid.Blocks[1].AnchorRow, 11);
  EXPECT_EQ(g.grid.Blocks[1].AnchorColumn, 1);
}

TEST(TrimTuningGridRanges, RangeTypingStoresAndAClickNormalisesWithTheLeavingRules) {
  Stacked<TrimTuningGrid> g;
  g.Drag(0, 2, 2, 2, 4);
  int stores = g.frame.stores;
  g.Type(QStringLiteral("1.5"));
  EXPECT_EQ(g.Text(0, 2, 3), "1.5");
  EXPECT_EQ(g.frame.stores, stores + 3);
  // Leaving the range rewrites its cells with two decimals and stores again. During typing the
  // text stays as entered.
  g.Click(0, 6, 6);
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(g.Text(0, 2, c), "1.50") << c;
  EXPECT_GT(g.frame.stores, stores + 3);
}

}  // namespace

namespace {

// A band includes its lower limit, max - n * step: with steps of 5, 55 is band 1 and 54.99 is band
// 2. Values below the minimum stay in band 12. Band 0 means no colour, for a range such as 10.9,
// while a range of 11 is wide enough.
TEST(TrimParameterGridColours, BandsAreCountedDownFromTheMaximumInDoublePrecision) {
  struct {
    double v, min, max;
    int band;
  } cases[] = {{60, 0, 60, 1},   {55, 0, 60, 1},     {54.99, 0, 60, 2}, {5, 0, 60, 11},
               {4.99, 0, 60, 12}, {-1, 0, 60, 12},   {3, 0, 10.9, 0},   {-0.5, -1.1, 9.9, 12},
               {9.9, -1.1, 9.9, 1}};
  for (const auto& c : cases) EXPECT_EQ(v9::HeatBandPrecise(c.v, c.min, c.max), c.band) << c.v;
}

TEST(TrimParameterGridColours, EachBlockIsColouredOverItsOwnRange) {
  Stacked<TrimParameterGrid> g(QRect(0, 0, 1000, 300));
  g.grid.Blocks[0].ColourMin = 0;
  g.grid.Blocks[0].ColourMax = 60;
  g.grid.Blocks[1].ColourMin = 0;
  g.grid.Blocks[1].ColourMax = 10;  // too narrow: white
  // Clears the first data row of both blocks, so that the two texts set below are the only values
  // in it.
  for (int c = 1; c <= 10; ++c) {
    g.Text(0, 1, c) = "";
    g.Text(1, 1, c) = "";
  }
  g.Text(0, 1, 6) = "58";
  g.Text(1, 1, 6) = "9";
  // Makes the block that is not tested for bands the active one.
  g.grid.ActiveBlock = 2;
  QImage image(1000, 300, QImage::Format_RGB32);
  QPainter p(&image);
  g.grid.DrawTable(p, QRect(0, 0, 1000, 300));
  // Painting is finished before the pixels are read.
  p.end();
  const int x = g.X(0, 6) + g.grid.ColumnWidth / 3;
  EXPECT_EQ(QColor(image.pixel(x, g.Y(0, 1))), QColor(255, 120, 120));
  EXPECT_EQ(QColor(image.pixel(x, g.Y(1, 1))), QColor(Qt::white));
  // Yellow axis row, blue-green label column.
  EXPECT_EQ(QColor(image.pixel(g.X(0, 8) + 15, g.Y(0, 0))), QColor(255, 255, 0));
  EXPECT_EQ(QColor(image.pixel(3, g.Y(2, 2) + 6)), QColor(0, 176, 240));
}

}  // namespace
