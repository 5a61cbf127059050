/*
 * Checks how logged engine speed and load are mapped to a cell of a map table and which air-fuel
 * reading ends up there. A small 3 by 3 table supplies the axes, and cells are counted from 1. The
 * first two tests fix the rounding for one axis each, and the last runs whole records through the
 * overlay and collects the callback's cells.
 */
#include "v9/live/AfrOverlay.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

namespace {

v9::MapTable Table() {
  v9::MapTable t;
  t.ColumnCount = 3;
  t.RowCount = 3;
  t.ColumnAxis[0] = 1000, t.ColumnAxis[1] = 2000, t.ColumnAxis[2] = 3000;
  t.RowAxis[0] = 100, t.RowAxis[1] = 80, t.RowAxis[2] = 60;
  return t;
}

TEST(AfrOverlay, EngineSpeedLandsInTheNearestColumnWithTheMidpointGoingUp) {
  const v9::MapTable t = Table();
  const std::pair<int, int> cases[] = {{1500, 2}, {1499, 1}, {500, 1}, {1000, 1}, {2000, 2},
                                       {2500, 3}, {9000, 3}};
  for (auto [s, column] : cases) EXPECT_EQ(v9::OverlayColumn(t, s, 0), column) << s;
}

// 90 lies midway between 100 and 80 and goes to the higher load, row 1; 89 goes to row 2. Loads
// off the axis stop at the end rows.
TEST(AfrOverlay, LoadLandsInTheNearestRowOfTheFallingAxis) {
  const v9::MapTable t = Table();
  const std::pair<int, int> cases[] = {{90, 1}, {89, 2}, {100, 1}, {150, 1}, {70, 2},
                                       {69, 3}, {60, 3}, {-5, 3}};
  for (auto [x, row] : cases) EXPECT_EQ(v9::OverlayRow(t, x, 19), row) << x;
}

TEST(AfrOverlay, TheLaterRecordWinsAndTheSourceChoosesTheChannel) {
  auto s = std::make_unique<v9::DatalogStore>();
  s->DatalogRecordCount = 3;
  // Records 0 and 1 land in row 1, column 2; record 2 in row 3, column 3.
  const int rpm[] = {1500, 1600, 9000}, tps[] = {95, 100, 10};
  const int nb[] = {120, 130, 140}, wb[] = {147, 150, 99};
  for (int k = 0; k < 3; ++k) {
    s->Sample(0, k) = rpm[k], s->Sample(1, k) = tps[k];
    s->Sample(10, k) = nb[k], s->Sample(11, k) = wb[k];
  }
  for (int source : {0, 1}) {
    s->DatalogAfrSource = source;
    std::map<std::pair<int, int>, QString> cells;
    v9::FillAfrOverlay(*s, Table(), 1, [&](int row, int column, const QString& text) {
      cells[{row, column}] = text;
    });
    ASSERT_EQ(cells.size(), 2u);
    // Record 1 replaces record 0 in this cell: 130 tenths from channel 10, or 150 from channel 11.
    EXPECT_EQ(cells[std::make_pair(1, 2)], source ? "15.0" : "13.0");
    EXPECT_EQ(cells[std::make_pair(3, 3)], source ? "9.9" : "14.0");
  }
}

}  // namespace
