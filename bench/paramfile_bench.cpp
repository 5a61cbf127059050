// Writing and reading a whole parameter file in memory.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <random>

#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/core/ParameterFile.h"
#include "v9/paramfile/ParameterFileCommands.h"

namespace {

// A frame with every table cell and axis a different value over the whole
// range and every curve point a number with decimals, so that the text is
// as long as a real file gets.
void FillBusy(v9::FrameModel& f) {
  std::mt19937 rng(42);
  std::uniform_int_distribution<std::int32_t> value(-2000000000, 2000000000);
  std::uniform_real_distribution<double> point(-20000.0, 20000.0);
  v9::ResetAllDefaults(f);
  v9::ParameterImage& p = f;
  for (v9::MapTable* t :
       {&p.IgnitionTpsMapA, &p.IgnitionTpsMapB, &p.InjectionTpsMapA, &p.InjectionTpsMapB,
        &p.InjectionKpaMapA, &p.InjectionKpaMapB, &p.SubThrottleMap, &p.AfrAnalyzeMapA,
        &p.AfrAnalyzeMapB, &p.TrimIgnitionMapA, &p.TrimInjectionMapA, &p.OxygenSensorTable})
    for (int i = 0; i < v9::MapTable::kWords; ++i) t->Raw(i) = value(rng);
  for (v9::MapTable& t : p.SpareMapTables)
    for (int i = 0; i < v9::MapTable::kWords; ++i) t.Raw(i) = value(rng);
  for (v9::CurveArea* c : {&p.IgnPwCurve, &p.SpeedCorrCurve, &p.SpareCurve})
    for (v9::CurvePoint& pt : *c) pt = {point(rng), point(rng)};
}

void BM_WriteParameterFile(benchmark::State& state) {
  v9::FrameModel frame;
  FillBusy(frame);
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = v9::FormatParameterFile(frame);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteParameterFile)->Unit(benchmark::kMillisecond);

// Save As's writing part: the text formatted into one buffer and written
// to disk once, through a temporary file renamed over the old one.
void BM_SaveParameterFile(benchmark::State& state) {
  v9::FrameModel frame;
  FillBusy(frame);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("busy.cfg"));
  for (auto _ : state) {
    if (!v9::WriteParameterFile(path, frame, nullptr)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveParameterFile)->Unit(benchmark::kMillisecond);

void BM_ReadParameterFile(benchmark::State& state) {
  v9::FrameModel source, target;
  FillBusy(source);
  const std::string text = v9::FormatParameterFile(source);
  for (auto _ : state) {
    v9::ParameterFileReader reader(target);
    reader.ReadText(text);
    benchmark::DoNotOptimize(target.IgnitionTpsMapA.Cells[0][0]);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadParameterFile)->Unit(benchmark::kMillisecond);

// Open's reading part: the file's lines checked and read into a copy of
// the image and the switches, which then takes their place.
void BM_OpenParameterFile(benchmark::State& state) {
  v9::FrameModel source, target;
  FillBusy(source);
  QByteArray text = QByteArray::fromStdString(v9::FormatParameterFile(source));
  for (auto _ : state) {
    QBuffer device(&text);
    device.open(QIODevice::ReadOnly);
    if (!v9::ReadParameterFile(device, target)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(target.IgnitionTpsMapA.Cells[0][0]);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_OpenParameterFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
