// The live operating point on a map page: its resting row and the AFR text
// and marker it places.
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "v9/core/Defaults.h"
#include "v9/grids/MapGrid.h"
#include "v9/pages/LiveCell.h"

namespace v9 {
namespace {

TEST(LiveSearch, ALiveValueThatIsNoNumberRestsOnRow19) {
  const std::int32_t rpm[] = {1000, 1500, 1751, 3000};
  const std::int32_t load[] = {100, 80, 60, 0};
  const LiveColumn c = FindLiveColumn(std::nanf(""), rpm, 4, 60);
  EXPECT_EQ(c.column, 0);
  EXPECT_EQ(c.x, 0);
  const LiveRow r = FindLiveRow(std::nanf(""), load, 4, 15);
  EXPECT_EQ(r.row, 19);
  EXPECT_EQ(r.y, 0);
}

TEST(PlaceLiveCell, WritesTheAfrIntoTheOverlayAndMovesTheMarker) {
  MapTable t;
  SetRpm25(t);
  SetTps30(t);
  MapGrid grid;
  PlaceLiveCell(grid, t, static_cast<float>(t.ColumnAxis[4]), static_cast<float>(t.RowAxis[2]),
                14.66f, 60, 15);
  EXPECT_EQ(grid.AfrOverlay[3][5], "14.7");
  EXPECT_EQ(grid.CellText[3][5], "0");
  EXPECT_EQ(grid.LiveMarkerX, 5 * 60);
  EXPECT_NEAR(grid.LiveMarkerY, 4 * 15, 1);
}

// The AFR-analysis grid shows the cell the frame wrote, as the map holds
// it, and moves its marker by its own searches; a position no cell took
// changes no cell.
TEST(PlaceLiveCell, TheAfrAnalyzeGridShowsTheCellTheFrameWroteAsTheMapHoldsIt) {
  MapTable t;
  SetRpm25(t);
  SetTps30(t);
  t.Cells[0][0] = 1204;
  t.Cells[14][2] = 1310;
  MapGrid grid;
  const common::mapedit::LiveCell first{1, 1, true}, between{15, 3, true}, none{};
  PlaceLiveCell(grid, t, 0, 1000, 12.04f, 60, 15, &first);
  PlaceLiveCell(grid, t, 2000, 46, 13.1f, 60, 15, &between);
  EXPECT_EQ(grid.CellText[1][1], "12.04");
  EXPECT_EQ(grid.CellText[15][3], "13.10");
  EXPECT_EQ(grid.CellText[14][3], "0");
  EXPECT_EQ(grid.AfrOverlay[1][1], "0");
  EXPECT_EQ(grid.LiveMarkerX, 3 * 60);
  t.Cells[4][4] = 1500;
  PlaceLiveCell(grid, t, static_cast<float>(t.ColumnAxis[4]), static_cast<float>(t.RowAxis[2]), 15.0f, 60, 15,
                &none);
  EXPECT_EQ(grid.CellText[5][5], "0");
  EXPECT_EQ(grid.AfrOverlay[3][5], "0");
  EXPECT_EQ(grid.LiveMarkerX, 5 * 60);
}

}  // namespace
}  // namespace v9
