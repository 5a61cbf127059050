// QueltEFI8's PC datalog with a full store of 80,000 records: the .log
// save and load, and one repaint of the 900 x 300 graph pane scrolled to
// the newest records with all 15 channels shown (as every live record
// repaints it).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "mini/app/CMainFrame.h"
#include "mini/core/DatalogFile.h"
#include "mini/live/DatalogPanes.h"
#include "platform/Profile.h"

namespace {

void FillStore(mini::DatalogStore& d) {
  for (int k = 0; k < mini::DatalogStore::kChannels; ++k)
    for (int i = 0; i < mini::DatalogStore::kSamples; ++i)
      d.Sample(k, i) = k == 0 ? (i * 37) % 15000 : (i * (k + 7) * 31) % 12000 - 1000;
  d.RecordCount = mini::DatalogStore::kSamples;
}

void BM_SaveLogOf80000Records(benchmark::State& state) {
  auto store = std::make_unique<mini::DatalogStore>();
  FillStore(*store);
  QTemporaryDir dir;
  const QString path = dir.filePath("run.log");
  for (auto _ : state) {
    QString error;
    if (!mini::kDatalogFile.Save(path, *store, &error)) state.SkipWithError("save failed");
  }
}

void BM_LoadLogOf80000Records(benchmark::State& state) {
  auto store = std::make_unique<mini::DatalogStore>();
  FillStore(*store);
  QTemporaryDir dir;
  const QString path = dir.filePath("run.log");
  // Written once before the clock runs, so the loop times reading alone; each pass loads into the
  // same store, over the records of the pass before.
  mini::kDatalogFile.Save(path, *store, nullptr);
  auto loaded = std::make_unique<mini::DatalogStore>();
  for (auto _ : state) {
    QString error;
    if (!mini::kDatalogFile.Open(path, *loaded, &error)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(loaded->RecordCount);
  }
}

void BM_RepaintGraphOver80000Records(benchmark::State& state) {
  QTemporaryDir dir;
  mini::CMainFrame frame(
      std::make_unique<platform::Profile>(platform::Profile::AtFile(dir.filePath("p.ini"))));
  FillStore(frame.Datalog);
  // Declared after the frame and before the panes, so that the panes, which are built on both, are
  // destroyed first.
  QWidget page;
  page.resize(1320, 317);
  mini::CDatalogPanes panes(frame, frame.DatalogPanes, &page);
  page.show();
  panes.Place(1320, 317, 0);  // a graph pane of 880 x 300
  // Delivers the pending show and layout events, so that the viewport has its size before the
  // image is made from it.
  QApplication::processEvents();
  panes.MainView->SetScrollWidth(mini::DatalogStore::kSamples);
  panes.MainView->ScrollTo(mini::DatalogStore::kSamples);
  frame.Datalog.Cursor = 79500;
  QImage image(panes.MainView->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&image);
    // The image is reused, so the fill wipes the last pass's traces; DrawGraph is then called
    // directly, without a paint event.
    p.fillRect(image.rect(), QColor(245, 245, 245));
    panes.MainView->DrawGraph(p);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK(BM_SaveLogOf80000Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLogOf80000Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintGraphOver80000Records)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
  // first; this replaces a value from the environment.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
