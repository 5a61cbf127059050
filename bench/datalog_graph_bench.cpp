// The datalog view with a full record of 80,000 samples per channel: one
// paint of the 900 x 500 view with the default channels shown (as every
// captured record repaints it), one paint with all 17 channels, and the
// reduction of a whole channel's 80,000 samples to the 850 pixel columns of
// a graph.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/live/DatalogGraph.h"
#include "v9/live/DatalogPainter.h"

namespace {

std::unique_ptr<v9::DatalogStore> FullStore(bool allChannels) {
  auto s = std::make_unique<v9::DatalogStore>();
  v9::ResetDatalog(*s);
  if (allChannels)
    for (int c = 0; c < v9::kDatalogGraphChannels; ++c) s->DatalogChannelShown[c] = true;
  s->DatalogRecordCount = s->DatalogWriteIndex = 80000;
  s->DatalogRecording = true;
  for (int c = 0; c < v9::DatalogStore::kChannels; ++c)
    for (int k = 0; k < 80000; ++k) s->Sample(c, k) = (k * (c + 7) * 31) % (c == 0 ? 12000 : 150);
  return s;
}

void PaintView(benchmark::State& state, bool allChannels) {
  auto store = FullStore(allChannels);
  v9::DatalogViewState view;
  const int h = allChannels ? 30 + 92 * 17 : 500;
  QImage image(900, h, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::black);
    v9::DrawDatalogGraphs(p, *store, view, 900, h, 0);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_PaintDatalogDefaultChannels(benchmark::State& state) { PaintView(state, false); }
void BM_PaintDatalogAllChannels(benchmark::State& state) { PaintView(state, true); }

void BM_ReduceWholeChannelToColumns(benchmark::State& state) {
  auto store = FullStore(false);
  std::vector<v9::ColumnRange> columns(850);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        v9::ReduceToColumns(store->DatalogChannels.data(), 80000, 850, columns.data()));
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_PaintDatalogDefaultChannels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintDatalogAllChannels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReduceWholeChannelToColumns)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
