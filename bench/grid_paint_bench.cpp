// One full repaint of a 25 x 30 map grid into a 1600 x 900 offscreen image:
// heat colours, anchor and range, grid lines, trail, texts, AFR texts and
// the live marker; and one live frame through the shown grid window, which
// repaints only what the frame moved.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/CTB1Wnd.h"
#include "v9/grids/MapGrid.h"

namespace {

void FillPage(v9::MapGrid& grid) {
  grid.ColumnCount = 25;
  grid.RowCount = 30;
  grid.ValueMin = 0;
  grid.ValueMax = 60;
  grid.MarkerRestRow = 31;
  grid.ColourMin = 2;
  grid.ColourMax = 60;
  grid.CellText[0][0] = QStringLiteral("Tps-1A");
  for (int c = 1; c <= 25; ++c) grid.CellText[0][c] = platform::QFormat("%d", 500 * c);
  for (int r = 1; r <= 30; ++r) grid.CellText[r][0] = platform::QFormat("%d", 100 - 3 * (r - 1));
  for (int r = 1; r <= 30; ++r)
    for (int c = 1; c <= 25; ++c)
      grid.CellText[r][c] = platform::QFormat("%.2f", 2.0 + (r * 25 + c) % 580 / 10.0);
  for (int r = 5; r <= 15; ++r)
    for (int c = 3; c <= 12; ++c) grid.AfrOverlay[r][c] = platform::QFormat("%.1f", 12.0 + c / 4.0);
  grid.AnchorRow = 4;
  grid.AnchorColumn = 4;
  grid.CurrentRow = 8;
  grid.CurrentColumn = 9;
  grid.RangeSelected = true;
}

// The page of a grid bound to a frame whose live values are current.
void FillLivePage(v9::MapGrid& grid, v9::FrameModel& frame) {
  frame.LiveValid = true;
  FillPage(grid);
  grid.AttachMainFrame(frame);
}

void BM_PaintFullMapGrid(benchmark::State& state) {
  v9::FrameModel frame;
  v9::MapGrid grid;
  FillLivePage(grid, frame);
  grid.LiveMarkerX = 7 * 61;
  grid.LiveMarkerY = 12 * 15;
  benchsupport::RepaintGrid(state, grid);
}
BENCHMARK(BM_PaintFullMapGrid)->Unit(benchmark::kMicrosecond);

// One live frame through the shown grid window: the live marker moves
// along a ride (over the columns, up and down the rows), the grid asks
// for a repaint of what changed, and the paint.
void BM_LiveFrameThroughGrid(benchmark::State& state) {
  v9::FrameModel frame;
  v9::CTB1Wnd grid;
  FillLivePage(grid, frame);
  benchsupport::LiveFramesThroughGrid(state, grid, [&](int n) {
    const double x = benchsupport::RideSweep(n);
    grid.LiveMarkerX = (1 + static_cast<int>(x * 24)) * grid.ColumnWidth;
    grid.LiveMarkerY = (2 + static_cast<int>(x * 28)) * grid.RowHeight;
  });
}
BENCHMARK(BM_LiveFrameThroughGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunBenchmarks(argc, argv); }
