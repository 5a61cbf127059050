// The oxygen-sensor page without its window: table and grid and the
// interpolation of a run of points on the grid.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "v9/grids/OxygenGrid.h"
#include "v9/trim/OxygenExchange.h"

namespace v9 {
namespace {

// The cells keep MapTable's initial 0, which tests below expect as the text 0.
MapTable DefaultOxygenTable() {
  MapTable t;
  t.ColumnCount = 30;
  t.RowCount = 2;
  for (int c = 0; c < 30; ++c) t.ColumnAxis[c] = 100 * (c + 1);
  return t;
}

// Each test starts with a grid loaded from the default table. Grid row 0 and column 0 hold labels,
// so table cell [r][c] is shown in grid cell (r + 1, c + 1).
class OxygenExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table = DefaultOxygenTable();
    LoadOxygenGrid(table, grid);
  }
  // `firstColumn` may be the greater one, as in a selection made from right to left.
  void Select(int row, int firstColumn, int lastColumn) {
    grid.AnchorRow = row;
    grid.AnchorColumn = firstColumn;
    grid.CurrentRow = row;
    grid.CurrentColumn = lastColumn;
    grid.RangeSelected = true;
  }
  MapTable table;
  OxygenGrid grid;
};

TEST_F(OxygenExchangeTest, LoadingWritesLabelsPointNumbersAndHundredthsTexts) {
  table.Cells[0][0] = 45;
  table.Cells[1][0] = 1450;
  table.Cells[1][29] = 1400;
  // Set so that the load can be seen to clear it.
  grid.RangeSelected = true;
  LoadOxygenGrid(table, grid);
  EXPECT_EQ(grid.Cell(1, 0), " Volt.");
  EXPECT_EQ(grid.Cell(2, 0), " AFR");
  EXPECT_EQ(grid.Cell(0, 1), "1");
  EXPECT_EQ(grid.Cell(0, 30), "30");
  // Cells are stored in hundredths. A fraction is written with two digits, 1450 as 14.50, while a
  // whole number has none, 1400 as 14.
  EXPECT_EQ(grid.Cell(1, 1), "0.45");
  EXPECT_EQ(grid.Cell(2, 1), "14.50");
  EXPECT_EQ(grid.Cell(2, 30), "14");
  EXPECT_EQ(grid.ColumnCount, 30);
  EXPECT_EQ(grid.RowCount, 2);
  EXPECT_FALSE(grid.RangeSelected);
}

TEST_F(OxygenExchangeTest, StoringParsesTheGridBackIntoTheTable) {
  grid.Cell(1, 3) = "2.5";
  grid.Cell(2, 3) = "14.78";
  StoreOxygenGrid(grid, table);
  EXPECT_EQ(table.Cells[0][2], 250);
  EXPECT_EQ(table.Cells[1][2], 1478);
  EXPECT_EQ(table.ColumnAxis[29], 3000);
  EXPECT_EQ(table.ColumnCount, 30);
  EXPECT_EQ(table.RowCount, 2);
  // Another load and store must change nothing, or storing an unedited page would alter the table.
  MapTable again = table;
  LoadOxygenGrid(table, grid);
  StoreOxygenGrid(grid, again);
  EXPECT_EQ(again, table);
}

TEST_F(OxygenExchangeTest, CountsBeyondTheGridAreKeptInsideIt) {
  table.ColumnCount = 5000;
  table.RowCount = -3;
  LoadOxygenGrid(table, grid);
  // Loading limits the counts, and storing takes them from the grid, so the 5000 does not come
  // back.
  EXPECT_EQ(grid.ColumnCount, 39);
  EXPECT_EQ(grid.RowCount, 1);
  StoreOxygenGrid(grid, table);
  EXPECT_EQ(table.ColumnCount, 39);
}

TEST_F(OxygenExchangeTest, InterpolatingARunOfAfrPointsFillsItInAStraightLine) {
  grid.Cell(2, 3) = "14.00";
  grid.Cell(2, 10) = "15.40";
  grid.Cell(2, 11) = "9";
  // The anchor is on the right. Seven steps from 14.00 to 15.40 are 0.20 each. The ends are
  // rewritten too, 14.00 becoming 14, while point 11 and the other row must not change.
  Select(2, 10, 3);
  EXPECT_TRUE(InterpolateOxygenSelection(grid));
  const char* want[] = {"14.20", "14.40", "14.60", "14.80", "15", "15.20"};
  for (int c = 4; c <= 9; ++c) EXPECT_EQ(grid.Cell(2, c), want[c - 4]) << c;
  EXPECT_EQ(grid.Cell(2, 3), "14");
  EXPECT_EQ(grid.Cell(2, 11), "9");
  EXPECT_EQ(grid.Cell(1, 5), "0");
  EXPECT_FALSE(grid.RangeSelected);
}

TEST_F(OxygenExchangeTest, InterpolateWithoutARangeChangesNothing) {
  grid.Cell(2, 3) = "14";
  grid.Cell(2, 10) = "15";
  // The corners describe a usable run, so RangeSelected alone decides the outcome.
  grid.AnchorRow = 2;
  grid.AnchorColumn = 3;
  grid.CurrentRow = 2;
  grid.CurrentColumn = 10;
  grid.RangeSelected = false;
  EXPECT_FALSE(InterpolateOxygenSelection(grid));
  EXPECT_EQ(grid.Cell(2, 5), "0");
}

TEST_F(OxygenExchangeTest, EndsWithTheSamePointNumberKeepTheCells) {
  grid.Cell(2, 4) = "14.7";
  Select(2, 4, 4);
  // A single point leaves nothing to fill, yet the call reports true and does not reformat 14.7 as
  // 14.70.
  EXPECT_TRUE(InterpolateOxygenSelection(grid));
  EXPECT_EQ(grid.Cell(2, 4), "14.7");
  // Positions come from the numbers in row 0, not from the column index. With both ends at 3 the
  // distance is 0 and there is no slope, so the cells between keep their 0.
  grid.Cell(0, 8) = "3";  // point 8 renumbered as 3
  grid.Cell(2, 3) = "1";
  grid.Cell(2, 8) = "2";
  Select(2, 3, 8);
  InterpolateOxygenSelection(grid);
  EXPECT_EQ(grid.Cell(2, 5), "0");
  EXPECT_EQ(grid.Cell(2, 8), "2");
}

TEST_F(OxygenExchangeTest, ARangeOverBothRowsFillsEachRowOnItsOwn) {
  grid.Cell(1, 2) = "1";
  grid.Cell(1, 4) = "2";
  grid.Cell(2, 2) = "10";
  grid.Cell(2, 4) = "20";
  grid.AnchorRow = 1;
  grid.AnchorColumn = 2;
  grid.CurrentRow = 2;
  grid.CurrentColumn = 4;
  grid.RangeSelected = true;
  EXPECT_TRUE(InterpolateOxygenSelection(grid));
  // Row 1 gets the middle of 1 and 2, row 2 that of 10 and 20; the rows are not mixed.
  EXPECT_EQ(grid.Cell(1, 3), "1.50");
  EXPECT_EQ(grid.Cell(2, 3), "15");
  EXPECT_EQ(grid.Cell(1, 0), " Volt.");
  EXPECT_EQ(grid.Cell(2, 0), " AFR");
}

}  // namespace
}  // namespace v9
