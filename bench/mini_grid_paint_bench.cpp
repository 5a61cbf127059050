// A full repaint of the mini map grid (25 x 30, tab 0) into a 1600 x 900
// offscreen image with heat bands, a selected block, the AFR overlay, the
// trail and the live marker; and one live frame through the shown grid
// window, which repaints only what the frame changed.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include "mini/core/FrameModel.h"
#include "mini/grids/CMapTableWnd.h"
#include "platform/NumberText.h"

namespace {

// The grid as the ignition page loads it: axes as whole numbers, cells in
// degrees with up to two decimals.
void LoadIgnitionPage(mini::MapTableGrid& grid) {
  grid.ColumnCount = 25;
  grid.RowCount = 30;
  grid.ValueMin = -60;
  grid.ValueMax = 60;
  grid.PageCode = 0;
  grid.CellText[0][0] = QStringLiteral("Tps-1A");
  for (int column = 1; column <= 25; ++column)
    grid.CellText[0][column] = QString::number(600 * column);
  for (int row = 1; row <= 30; ++row) {
    grid.CellText[row][0] = QString::number(100 - (row - 1) * 100 / 29);
    for (int column = 1; column <= 25; ++column)
      grid.CellText[row][column] =
          platform::CutTwoDecimals((row * 7 + column * 13) % 4500 / 100.0, platform::Cut::TrimToZero);
  }
  grid.ColourMin = 0;
  grid.ColourMax = 45;
  for (int row = 10; row <= 20; ++row)
    for (int column = 5; column <= 15; ++column) grid.AfrOverlay[row][column] = QStringLiteral("13.2");
  grid.AnchorRow = 6;
  grid.AnchorColumn = 3;
  grid.CurrentRow = 9;
  grid.CurrentColumn = 7;
  grid.RangeSelected = true;
}

// The page of a grid bound to a frame whose live values are current.
void LoadLivePage(mini::MapTableGrid& grid, mini::FrameModel& frame) {
  frame.LiveValid = 1;
  LoadIgnitionPage(grid);
  grid.AttachMainFrame(frame);
}

void BM_MiniMapGridRepaint(benchmark::State& state) {
  mini::FrameModel frame;
  mini::MapTableGrid grid;
  LoadLivePage(grid, frame);
  grid.LiveMarkerX = 9 * 61;
  grid.LiveMarkerY = 14 * 16;
  benchsupport::RepaintGrid(state, grid);
}
BENCHMARK(BM_MiniMapGridRepaint)->Unit(benchmark::kMicrosecond);

// One live frame through the shown grid window as the map page moves its
// live cell: the marker moves along a ride (over the columns, up and down
// the rows) with the trail behind it, the AFR reading goes into the cell
// under the marker, the grid asks for a repaint of what changed, and the
// paint.
void BM_MiniLiveFrameThroughGrid(benchmark::State& state) {
  mini::FrameModel frame;
  mini::CMapTableWnd grid;
  LoadLivePage(grid, frame);
  // The readings' texts, made before the clock runs.
  QStringList readings;
  for (int k = 0; k < 17; ++k) readings << QString::number(12.0 + k / 10.0, 'f', 1);
  benchsupport::LiveFramesThroughGrid(state, grid, [&](int n) {
    const double x = benchsupport::RideSweep(n);
    const int column = 1 + static_cast<int>(x * 24), row = 2 + static_cast<int>(x * 28);
    grid.AfrOverlay[row - 1][column] = readings[n % readings.size()];
    grid.LiveMarkerX = column * grid.GetColumnWidth();
    grid.LiveMarkerY = row * grid.GetRowHeight();
  });
}
BENCHMARK(BM_MiniLiveFrameThroughGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunBenchmarks(argc, argv); }
