// The page work of every live frame and every grid edit on a 25 x 30 map
// page: placing the live operating point, and storing the grid into the
// table (the edit path) or loading it back (a tab or set change).
#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/NumberText.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/MapGrid.h"
#include "v9/pages/LiveCell.h"
#include "v9/pages/PageExchange.h"

namespace {

void BM_PlaceLiveCell(benchmark::State& state) {
  v9::FrameModel frame;
  v9::ResetAllDefaults(frame);
  v9::MapGrid grid;
  float rpm = 1000;
  for (auto _ : state) {
    v9::PlaceLiveCell(grid, frame.IgnitionTpsMapA, rpm, 37.5f, 14.7f, 61, 15);
    rpm = rpm > 13000 ? 1000 : rpm + 37;
    benchmark::DoNotOptimize(grid.LiveMarkerX);
  }
}
BENCHMARK(BM_PlaceLiveCell);

void BM_StorePage(benchmark::State& state) {
  v9::FrameModel frame;
  v9::ResetAllDefaults(frame);
  v9::MapGrid grid;
  v9::LoadTableIntoGrid(frame.InjectionTpsMapA, grid);
  for (auto _ : state) {
    auto range = v9::StoreGridIntoTable(grid, frame.InjectionTpsMapA, 100);
    benchmark::DoNotOptimize(range);
  }
}
BENCHMARK(BM_StorePage);

void BM_LoadPage(benchmark::State& state) {
  v9::FrameModel frame;
  v9::ResetAllDefaults(frame);
  v9::MapGrid grid;
  for (auto _ : state) {
    auto range = v9::LoadTableIntoGrid(frame.InjectionTpsMapA, grid);
    benchmark::DoNotOptimize(range);
  }
}
BENCHMARK(BM_LoadPage);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::UseCNumericLocale();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
