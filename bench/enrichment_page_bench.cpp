// The work of every live frame on the enrichment page: the live markers
// and panes, and the repaint of both blocks with their five value panes;
// and the store of an edit.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "platform/NumberText.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/EnrichmentGrid.h"
#include "v9/pages/EnrichmentExchange.h"

namespace {

// Each benchmark builds its own page: a frame with default tables, and a grid attached to it,
// loaded from table set 0 and laid out at 1400 x 700. The live case then moves the temperatures in
// the frame and tracks them in the grid, the paint case draws the grid into an image, and the
// store case writes the grid back to the tables.
struct Page {
  Page() {
    v9::ResetAllDefaults(frame);
    v9::ConfigureEnrichmentGrid(grid);
    grid.AttachMainFrame(frame);
    frame.LiveValid = true;
    v9::LoadEnrichment(v9::EnrichmentTablesOf(frame, 0), grid);
    grid.LayoutCells(QRect(0, 0, 1400, 700));
  }
  // Declared before the grid attached to it, so it is destroyed after the grid.
  v9::FrameModel frame;
  v9::EnrichmentGrid grid;
};

void BM_EnrichmentLive(benchmark::State& state) {
  Page page;
  const v9::EnrichmentTables tables = v9::EnrichmentTablesOf(page.frame, 0);
  float t = -10;
  for (auto _ : state) {
    page.frame.LiveEct = t;
    page.frame.LiveIat = t / 2;
    v9::TrackEnrichmentLive(page.grid, tables, page.frame);
    // Sweeps in steps of 0.7 and restarts at -10 once past 140, which takes 216 iterations;
    // LiveIat covers half that range.
    t = t > 140 ? -10 : t + 0.7f;
    benchmark::DoNotOptimize(page.grid.Blocks[0].LiveMarkerX);
  }
}
BENCHMARK(BM_EnrichmentLive);

void BM_EnrichmentPaint(benchmark::State& state) {
  Page page;
  QImage image(1400, 700, QImage::Format_RGB32);
  for (auto _ : state) {
    // The painter ends with each iteration, since an image takes one active painter at a time.
    QPainter p(&image);
    page.grid.DrawTable(p, QRect(0, 0, 1400, 700));
  }
}
BENCHMARK(BM_EnrichmentPaint)->Unit(benchmark::kMicrosecond);

void BM_EnrichmentStore(benchmark::State& state) {
  Page page;
  const v9::EnrichmentTables tables = v9::EnrichmentTablesOf(page.frame, 0);
  for (auto _ : state) {
    v9::StoreEnrichment(page.grid, tables);
    benchmark::DoNotOptimize(tables.ect->Cells[0][0]);
  }
}
BENCHMARK(BM_EnrichmentStore);

}  // namespace

int main(int argc, char** argv) {
  // Must precede the QApplication, which picks its platform on construction.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::UseCNumericLocale();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
