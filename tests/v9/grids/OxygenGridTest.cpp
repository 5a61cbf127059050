// The oxygen-sensor grid: fixed cells inside a margin, typing by the
// limits of each row, ranges in one row and no table menu.
#include <gtest/gtest.h>

#include "StackedGridFixture.h"
#include "TestSupport.h"
#include "v9/grids/CTB6Wnd.h"

using gridtest::Stacked;
using v9::OxygenGrid;

namespace {

// Records the cell after each key, refused keys included, so a repeated text means that the key
// changed nothing. The grid has a single block, hence the fixed block 0.
std::vector<QString> TypeSteps(Stacked<OxygenGrid>& g, int row, int column, const char* keys) {
  std::vector<QString> shown;
  for (const char* k = keys; *k; ++k) {
    g.grid.OnChar(*k);
    shown.push_back(g.Text(0, row, column));
  }
  return shown;
}

using Steps = std::vector<QString>;

// A border pixel belongs to the cell before it: column 1 covers x 51..90 and row 1 covers y
// 29..46. The column is therefore (x - 11) / 40: 90 gives 1 and 91 gives 2. Rows work the same way
// with 18.
TEST(OxygenGridLayout, CellsAre40By18InsideA10PixelMargin) {
  Stacked<OxygenGrid> g(QRect(0, 0, 1400, 200));
  EXPECT_EQ(g.grid.TableRight(), 10 + 31 * 40);
  EXPECT_EQ(g.grid.TableBottom(), 10 + 3 * 18);
  struct {
    int x, y, row, column;
  } cases[] = {{51, 29, 1, 1}, {90, 46, 1, 1}, {91, 47, 2, 2}, {1249, 60, 2, 30}};
  for (const auto& c : cases) {
    g.grid.OnLButtonDown(c.x, c.y);
    g.grid.OnLButtonUp(c.x, c.y);
    EXPECT_EQ(g.grid.AnchorRow, c.row) << c.x << "," << c.y;
    EXPECT_EQ(g.grid.AnchorColumn, c.column) << c.x << "," << c.y;
  }
}

TEST(OxygenGridMouse, ThePointRowAndTheLabelColumnTakeNoAnchorAndCommitTheTypedCellOnce) {
  Stacked<OxygenGrid> g;
  g.Click(0, 2, 5);
  g.Type(QStringLiteral("1"));
  // Read after typing, so the difference below counts only what the presses store. The second
  // press finds nothing left to commit.
  const int stores = g.frame.stores;
  g.Click(0, 0, 7);
  g.Click(0, 1, 0);
  EXPECT_EQ(g.grid.AnchorRow, 2);
  EXPECT_EQ(g.grid.AnchorColumn, 5);
  // The first press ended the typing and stored the value typed.
  EXPECT_EQ(g.frame.stores, stores + 1);
  EXPECT_EQ(g.Text(0, 2, 5), "1");
}

TEST(OxygenGridMouse, ADragFromTheVoltRowStaysInIt) {
  Stacked<OxygenGrid> g;
  g.Drag(0, 1, 3, 2, 8);
  // The drag runs down into row 2. The range is cut back to the anchor's row when the selection is
  // normalised, so this must come before reading it.
  g.Repaint();
  const v9::GridBlock::Range r = g.grid.SelectionRange();
  EXPECT_EQ(r.firstRow, 1);
  EXPECT_EQ(r.lastRow, 1);
  EXPECT_EQ(r.lastColumn, 8);
}

// Volts run 0..5 and AFR 0..30, so 6 becomes 5 while 14.7 passes, with "14." left alone on the
// way. Where the minimum is 0, a minus turns the cell to 0 and the following 5 is ignored.
TEST(OxygenGridTyping, EachRowKeepsItsLimits) {
  {
    Stacked<OxygenGrid> g;
    g.Click(0, 1, 3);
    EXPECT_EQ(TypeSteps(g, 1, 3, "6"), (Steps{"5"}));
  }
  {
    Stacked<OxygenGrid> g;
    g.Click(0, 2, 3);
    EXPECT_EQ(TypeSteps(g, 2, 3, "14.7"), (Steps{"1", "14", "14.", "14.7"}));
  }
  {
    Stacked<OxygenGrid> g;
    g.Click(0, 1, 3);
    EXPECT_EQ(TypeSteps(g, 1, 3, "-5"), (Steps{"0", "0"}));
  }
}

TEST(OxygenGridTyping, AClickStoresTheCellAsTyped) {
  Stacked<OxygenGrid> g;
  g.Click(0, 1, 3);
  g.Type(QStringLiteral("1.5"));
  const int stores = g.frame.stores;
  g.Click(0, 1, 9);
  EXPECT_EQ(g.Text(0, 1, 3), "1.5");
  EXPECT_EQ(g.frame.stores, stores + 1);
}

TEST(OxygenGridTyping, KeysAfterSixCharactersAreIgnoredEnterIncluded) {
  Stacked<OxygenGrid> g;
  // Limits are indexed from the first data row, so entry 1 belongs to row 2. It is widened because
  // the usual maximum of 30 would clamp the text long before six characters.
  g.grid.RowLimits[1] = {0, 1000000};
  g.Click(0, 2, 3);
  g.Type(QStringLiteral("123456"));
  ASSERT_EQ(g.Text(0, 2, 3), "123456");
  const int refreshes = g.frame.refreshes, stores = g.frame.stores;
  g.grid.OnChar('\r');
  g.grid.OnChar('7');
  EXPECT_EQ(g.Text(0, 2, 3), "123456");
  EXPECT_EQ(g.frame.refreshes, refreshes);
  EXPECT_EQ(g.frame.stores, stores);
}

TEST(OxygenGridRanges, ARangeOfAfrCellsAcceptsUpTo30AndIsStored) {
  Stacked<OxygenGrid> g;
  g.Drag(0, 2, 3, 2, 6);
  const int stores = g.frame.stores;
  // Each key is stored once for the whole range: first 3, then 35 clamped to 30, which makes two
  // stores for four cells.
  g.Type(QStringLiteral("35"));
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(g.Text(0, 2, c), "30") << c;
  EXPECT_EQ(g.frame.stores, stores + 2);
}

// Callers must expect a null menu from this window.
TEST(OxygenGridWindow, TheRightButtonShowsNoMenu) {
  v9::CTB6Wnd wnd;
  EXPECT_EQ(wnd.OnContextMenu(QPoint(10, 10)), nullptr);
}

}  // namespace
