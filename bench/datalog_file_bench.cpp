// QueltECM9's PC datalog with a full store of 80,000 records: the .log save
// (through the temporary file) and load, the refusal of a big file that is
// none, and the text alone each way.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/core/DatalogFile.h"

namespace {

// Every benchmark here starts from a store that FullStore fills in memory before timing begins, so
// only the file or text work inside the loop is measured. The save and load cases use a path in a
// QTemporaryDir, which is deleted when the benchmark returns. Loads go into a second store that is
// reused from one iteration to the next. A wrong result ends that benchmark through SkipWithError.
std::unique_ptr<v9::DatalogStore> FullStore() {
  auto s = std::make_unique<v9::DatalogStore>();
  v9::ResetDatalog(*s);
  s->DatalogRecordCount = s->DatalogWriteIndex = 80000;
  // The pattern repeats exactly from run to run and gives channel 3 negative numbers too: for c =
  // 3, k = 100, 100 * 10 * 31 = 31000, % 15000 = 1000, less 4000 = -3000.
  for (int c = 0; c < v9::DatalogStore::kChannels; ++c)
    for (int k = 0; k < 80000; ++k)
      s->Sample(c, k) = (k * (c + 7) * 31) % (c == 0 ? 12000 : 15000) - (c == 3 ? 4000 : 0);
  return s;
}

void BM_SaveLogOf80000Records(benchmark::State& state) {
  auto store = FullStore();
  QTemporaryDir dir;
  const QString path = dir.filePath("run.log");
  for (auto _ : state) {
    QString error;
    if (!v9::kDatalogFile.Save(path, *store, &error)) state.SkipWithError("save failed");
  }
}

void BM_LoadLogOf80000Records(benchmark::State& state) {
  auto store = FullStore();
  QTemporaryDir dir;
  const QString path = dir.filePath("run.log");
  // Written once ahead of the loop, so that only Open is timed.
  v9::kDatalogFile.Save(path, *store, nullptr);
  auto loaded = std::make_unique<v9::DatalogStore>();
  for (auto _ : state) {
    QString error;
    if (!v9::kDatalogFile.Open(path, *loaded, &error)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(loaded->DatalogRecordCount);
  }
}

// Open of a 64 MB file of zero bytes, which its first line refuses.
void BM_RefuseFileOfZeroBytes(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("zeros.log");
  {
    // The inner scope closes the file before the loop opens it by path.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(64LL * 1024 * 1024)) state.SkipWithError("no file");
  }
  auto store = FullStore();
  for (auto _ : state) {
    QString error;
    // The test is the reverse of the load benchmark's: here a successful Open is the failure.
    if (v9::kDatalogFile.Open(path, *store, &error)) state.SkipWithError("taken");
    benchmark::DoNotOptimize(error.size());
  }
}

void BM_WriteLogTextOf80000Records(benchmark::State& state) {
  auto store = FullStore();
  for (auto _ : state) benchmark::DoNotOptimize(v9::WriteDatalogText(*store).size());
}

void BM_ReadLogTextOf80000Records(benchmark::State& state) {
  auto store = FullStore();
  // The text is made once up front, so the loop times parsing without formatting.
  const QByteArray text = v9::WriteDatalogText(*store);
  auto loaded = std::make_unique<v9::DatalogStore>();
  for (auto _ : state) benchmark::DoNotOptimize(v9::ReadDatalogText(text, *loaded).recordsStored);
}

BENCHMARK(BM_SaveLogOf80000Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLogOf80000Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseFileOfZeroBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLogTextOf80000Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLogTextOf80000Records)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
