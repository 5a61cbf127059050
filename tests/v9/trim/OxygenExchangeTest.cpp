// The oxygen-sensor page without its window: table and grid, the
// interpolation of a run of points and the chart of the characteristic.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "v9/grids/OxygenGrid.h"
#include "v9/trim/OxygenExchange.h"

namespace v9 {
namespace {

MapTable DefaultOxygenTable() {
  MapTable t;
  t.ColumnCount = 30;
  t.RowCount = 2;
  for (int c = 0; c < 30; ++c) t.ColumnAxis[c] = 100 * (c + 1);
  return t;
}

class OxygenPage : public ::testing::Test {
 protected:
  void SetUp() override {
    table = DefaultOxygenTable();
    LoadOxygenGrid(table, grid);
  }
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

TEST_F(OxygenPage, LoadingWritesLabelsPointNumbersAndHundredthsTexts) {
  table.Cells[0][0] = 45;
  table.Cells[1][0] = 1450;
  table.Cells[1][29] = 1400;
  grid.RangeSelected = true;
  LoadOxygenGrid(table, grid);
  EXPECT_EQ(grid.Cell(1, 0), " Volt.");
  EXPECT_EQ(grid.Cell(2, 0), " AFR");
  EXPECT_EQ(grid.Cell(0, 1), "1");
  EXPECT_EQ(grid.Cell(0, 30), "30");
  EXPECT_EQ(grid.Cell(1, 1), "0.45");
  EXPECT_EQ(grid.Cell(2, 1), "14.50");
  EXPECT_EQ(grid.Cell(2, 30), "14");
  EXPECT_EQ(grid.ColumnCount, 30);
  EXPECT_EQ(grid.RowCount, 2);
  EXPECT_FALSE(grid.RangeSelected);
}

TEST_F(OxygenPage, StoringParsesTheGridBackIntoTheTable) {
  grid.Cell(1, 3) = "2.5";
  grid.Cell(2, 3) = "14.78";
  StoreOxygenGrid(grid, table);
  EXPECT_EQ(table.Cells[0][2], 250);
  EXPECT_EQ(table.Cells[1][2], 1478);
  EXPECT_EQ(table.ColumnAxis[29], 3000);
  EXPECT_EQ(table.ColumnCount, 30);
  EXPECT_EQ(table.RowCount, 2);
  MapTable again = table;
  LoadOxygenGrid(table, grid);
  StoreOxygenGrid(grid, again);
  EXPECT_EQ(again, table);
}

TEST_F(OxygenPage, CountsBeyondTheGridAreKeptInsideIt) {
  table.ColumnCount = 5000;
  table.RowCount = -3;
  LoadOxygenGrid(table, grid);
  EXPECT_EQ(grid.ColumnCount, 39);
  EXPECT_EQ(grid.RowCount, 1);
  StoreOxygenGrid(grid, table);
  EXPECT_EQ(table.ColumnCount, 39);
}

TEST_F(OxygenPage, InterpolatingARunOfAfrPointsFillsItInAStraightLine) {
  grid.Cell(2, 3) = "14.00";
  grid.Cell(2, 10) = "15.40";
  grid.Cell(2, 11) = "9";
  Select(2, 10, 3);
  EXPECT_TRUE(InterpolateOxygenSelection(grid));
  const char* want[] = {"14.20", "14.40", "14.60", "14.80", "15", "15.20"};
  for (int c = 4; c <= 9; ++c) EXPECT_EQ(grid.Cell(2, c), want[c - 4]) << c;
  EXPECT_EQ(grid.Cell(2, 3), "14");
  EXPECT_EQ(grid.Cell(2, 11), "9");
  EXPECT_EQ(grid.Cell(1, 5), "0");
  EXPECT_FALSE(grid.RangeSelected);
}

TEST_F(OxygenPage, InterpolateWithoutARangeChangesNothing) {
  grid.Cell(2, 3) = "14";
  grid.Cell(2, 10) = "15";
  grid.AnchorRow = 2;
  grid.AnchorColumn = 3;
  grid.CurrentRow = 2;
  grid.CurrentColumn = 10;
  grid.RangeSelected = false;
  EXPECT_FALSE(InterpolateOxygenSelection(grid));
  EXPECT_EQ(grid.Cell(2, 5), "0");
}

TEST_F(OxygenPage, EndsWithTheSamePointNumberKeepTheCells) {
  grid.Cell(2, 4) = "14.7";
  Select(2, 4, 4);
  EXPECT_TRUE(InterpolateOxygenSelection(grid));
  EXPECT_EQ(grid.Cell(2, 4), "14.7");
  grid.Cell(0, 8) = "3";  // point 8 renumbered as 3
  grid.Cell(2, 3) = "1";
  grid.Cell(2, 8) = "2";
  Select(2, 3, 8);
  InterpolateOxygenSelection(grid);
  EXPECT_EQ(grid.Cell(2, 5), "0");
  EXPECT_EQ(grid.Cell(2, 8), "2");
}

TEST_F(OxygenPage, ARangeOverBothRowsFillsEachRowOnItsOwn) {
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
  EXPECT_EQ(grid.Cell(1, 3), "1.50");
  EXPECT_EQ(grid.Cell(2, 3), "15");
  EXPECT_EQ(grid.Cell(1, 0), " Volt.");
  EXPECT_EQ(grid.Cell(2, 0), " AFR");
}

TEST(OxygenPageLayout, TheDialIsAtMost400WideAndTheBarFollowsTheHeight) {
  const OxygenPageLayout wide = LayOutOxygenPage(1000, 300);
  EXPECT_EQ(wide.dial, QRect(QPoint(10, 70), QPoint(410, 295)));
  EXPECT_EQ(wide.bar, QRect(QPoint(242, 180), QPoint(302, 295)));
  EXPECT_EQ(wide.chart, QRect(QPoint(307, 70), QPoint(990, 295)));
  const OxygenPageLayout narrow = LayOutOxygenPage(350, 300);
  EXPECT_EQ(narrow.dial.right(), 360);
  EXPECT_EQ(narrow.bar, wide.bar);
}

// The chart of a 1000 x 300 view: frame left 307, top 70, right 990,
// bottom 295.
constexpr int L = 307, T = 70, R = 990, B = 295;

TEST(OxygenChart, TheDefaultTableLiesEvenlyAlongTheBottom) {
  const auto points = OxygenChartPoints(DefaultOxygenTable(), L, T, R, B);
  EXPECT_EQ(points[0], QPoint(L + 5, B - 10));
  const float step = static_cast<float>((R - L) - 10) / 29.0f;
  float x = L + 5;
  for (int i = 0; i < 30; ++i, x += step) {
    EXPECT_EQ(points[i].x(), static_cast<int>(x)) << i;
    EXPECT_EQ(points[i].y(), B - 10) << i;
  }
  EXPECT_LE(points[29].x(), R - 5);
}

TEST(OxygenChart, AfrRunsAcrossAndVoltageUp) {
  MapTable t = DefaultOxygenTable();
  for (int i = 0; i < 30; ++i) {
    t.Cells[0][i] = 10 * i;        // 0 .. 2.9 V
    t.Cells[1][i] = 1000 + 20 * i;  // 10 .. 15.8 AFR
  }
  const auto points = OxygenChartPoints(t, L, T, R, B);
  EXPECT_EQ(points[0], QPoint(L + 10, B - 10));
  EXPECT_EQ(points[29], QPoint(R - 10, 80));
  for (int i = 1; i < 30; ++i) {
    EXPECT_GT(points[i].x(), points[i - 1].x());
    EXPECT_LT(points[i].y(), points[i - 1].y());
  }
}

TEST(OxygenChart, NoSpreadPutsThePointsOnTheLeftEdgeOrAtTheTop) {
  MapTable t = DefaultOxygenTable();
  for (int i = 0; i < 30; ++i) {
    t.Cells[0][i] = 250;
    t.Cells[1][i] = 1470;
  }
  for (const QPoint& p : OxygenChartPoints(t, L, T, R, B)) EXPECT_EQ(p, QPoint(L + 10, 80));
}

}  // namespace
}  // namespace v9
