// The 3D surface of a table: the heights of both forms held inside the
// rule's range, where they stand in the block, the axes, the spans and the
// counts a fill covers.
#include <gtest/gtest.h>

#include <limits>

#include "common/exchange/TableSurface.h"

namespace common::exchange {
namespace {

using tables::MapTable;

// Storage for one fill, 50 columns of 50 heights each. The spans start at -1, so a span read back
// as 0 must have been written by the fill.
struct Block {
  float heights[50 * 50] = {};
  float columnAxis[50] = {};
  float rowAxis[50] = {};
  float columnSpan = -1, rowSpan = -1;
  SurfaceFields Fields() { return {heights, columnAxis, rowAxis, &columnSpan, &rowSpan}; }
};

struct HeightCase {
  std::int32_t cell;
  HeightRule rule;
  float height;
};

TEST(TableSurface, EachFormGivesItsHeightHeldInsideTheRange) {
  constexpr auto kShown = HeightForm::Shown;
  constexpr auto kAfr = HeightForm::AfrOver10;
  // Cells are hundredths. Shown gives 1470 as 14.7; AfrOver10 cuts to whole units and then takes
  // 10 off, so 1470 and 1499 both give 14 - 10 = 4, and -150 gives -1 - 10 = -11. The range is
  // applied last: 2500 gives 15, held at 10.
  const HeightCase cases[] = {
      {1470, {kShown, 10, 20}, 14.7f},  {1470, {kAfr, 0, 10}, 4},      {1499, {kAfr, 0, 10}, 4},
      {990, {kAfr, 0, 10}, 0},          {990, {kAfr, -5, 10}, -1},     {-150, {kShown, -50, 50}, -1.5f},
      {-150, {kAfr, -20, 10}, -11},     {6000, {kShown, -50, 50}, 50}, {-6000, {kShown, -50, 50}, -50},
      {2500, {kAfr, 0, 10}, 10},        {5, {kShown, -5, 5}, 0.05f},   {0, {kShown, 10, 20}, 10},
  };
  for (const HeightCase& k : cases) {
    MapTable t;
    t.ColumnCount = t.RowCount = 1;
    t.Cells[0][0] = k.cell;
    Block b;
    const SurfaceFill fill = FillTableSurface(t, k.rule, b.Fields());
    EXPECT_FLOAT_EQ(b.heights[0], k.height) << k.cell << " " << static_cast<int>(k.rule.form);
    // With one cell the largest height is that cell's own, even at -50, so the search for it
    // cannot start from 0.
    EXPECT_FLOAT_EQ(fill.largest, k.height) << k.cell;
  }
}

TEST(TableSurface, HeightsStandColumnAfterColumnWithTheAxesAndSpans) {
  MapTable t;
  t.ColumnCount = 4;
  t.RowCount = 3;
  for (int c = 0; c < 4; ++c) t.ColumnAxis[c] = 1000 * (c + 1);
  for (int r = 0; r < 3; ++r) t.RowAxis[r] = 100 - 40 * r;
  // Each height comes out as 10 * column + row, so a value tells its place: 21 is column 2, row 1.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) t.Cells[r][c] = 100 * (10 * c + r);
  // Shown as 99 it would fit the range and replace 32 as the largest if the fill ran on.
  t.Cells[3][0] = 9900;  // beyond the row count
  Block b;
  b.heights[3] = -7;
  const SurfaceFill fill = FillTableSurface(t, {HeightForm::Shown, -100, 100}, b.Fields());
  EXPECT_EQ(fill.columns, 4);
  EXPECT_EQ(fill.rows, 3);
  EXPECT_FLOAT_EQ(fill.largest, 32);
  EXPECT_FLOAT_EQ(b.heights[50 * 2 + 1], 21);  // column 2, row 1
  EXPECT_FLOAT_EQ(b.heights[50 * 3 + 2], 32);
  EXPECT_FLOAT_EQ(b.heights[3], -7);  // row 3 is not filled
  EXPECT_FLOAT_EQ(b.columnAxis[3], 4000);
  EXPECT_FLOAT_EQ(b.rowAxis[2], 20);
  EXPECT_FLOAT_EQ(b.columnSpan, 3000);  // last less first
  EXPECT_FLOAT_EQ(b.rowSpan, 80);       // first less last
}

TEST(TableSurface, CountsOutsideTheTableAndFarAxesStayInsideIt) {
  MapTable t;
  t.ColumnCount = 0;
  t.RowCount = 99;
  t.ColumnAxis[0] = 500;
  // The two ends lie 2147483647 + 2147483648 = 4294967295 apart, too far for a signed 32-bit
  // difference.
  t.RowAxis[0] = std::numeric_limits<std::int32_t>::max();
  t.RowAxis[39] = std::numeric_limits<std::int32_t>::min();
  // Row 39 is the last once the count of 99 is held at 40; its -9 arrives as -5.
  t.Cells[39][0] = -900;
  Block b;
  const SurfaceFill fill = FillTableSurface(t, {HeightForm::Shown, -5, 5}, b.Fields());
  EXPECT_EQ(fill.columns, 1);
  EXPECT_EQ(fill.rows, 40);
  EXPECT_FLOAT_EQ(b.heights[39], -5);
  EXPECT_FLOAT_EQ(b.columnSpan, 0);
  EXPECT_FLOAT_EQ(b.rowSpan, 4294967295.0f);  // no wrap between the ends
  EXPECT_FLOAT_EQ(fill.largest, 0);
}

}  // namespace
}  // namespace common::exchange
