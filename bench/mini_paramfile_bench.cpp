// Writing and reading the whole parameter file of QueltEFI8.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "mini/core/FrameModel.h"
#include "mini/core/ParameterImage.h"
#include "mini/core/ParameterFile.h"
#include "mini/paramfile/ParameterFileCommands.h"

namespace {

void BM_MiniFormatParameterFile(benchmark::State& state) {
  auto image = std::make_unique<mini::ParameterImage>();
  image->DefaultAll();
  for (auto _ : state) benchmark::DoNotOptimize(mini::FormatParameterFile(*image));
}
BENCHMARK(BM_MiniFormatParameterFile)->Unit(benchmark::kMicrosecond);

void BM_MiniSaveParameterFile(benchmark::State& state) {
  auto frame = std::make_unique<mini::FrameModel>();
  frame->DefaultAll();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("default.cfg"));
  // Every pass writes to the same path, so those after the first find the file already there.
  for (auto _ : state) {
    if (!mini::WriteParameterFile(path, *frame, nullptr)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_MiniSaveParameterFile)->Unit(benchmark::kMicrosecond);

void BM_MiniReadParameterFile(benchmark::State& state) {
  auto image = std::make_unique<mini::ParameterImage>();
  image->DefaultAll();
  // Formatted once outside the clock, from the same image it is read back into, so every pass
  // meets the same input.
  const std::string text = mini::FormatParameterFile(*image);
  for (auto _ : state) {
    // A fresh reader per pass keeps reader state from carrying over; constructing it is part of
    // the measured time.
    mini::ParameterFileReader reader(*image);
    reader.ReadText(text);
    // Nothing here reads the image afterwards, so this makes the compiler treat the stores into it
    // as needed.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MiniReadParameterFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
