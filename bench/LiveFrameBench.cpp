// The work of one live frame on the GUI thread: decoding into the live
// values, then the live update with the AFR-analysis write and a PC datalog
// record.
#include <benchmark/benchmark.h>

#include "v9/core/Defaults.h"
#include "v9/core/LinkFrame.h"
#include "v9/core/LiveFrame.h"

namespace {

void BM_DecodeAndUpdateLiveFrame(benchmark::State& state) {
  v9::FrameModel f;
  v9::ResetAllDefaults(f);
  f.PagesReady = true;
  f.LiveValid = true;
  f.DatalogRecording = true;
  std::uint8_t payload[60] = {};
  payload[0] = 0x1F;  // 8000 rpm
  payload[1] = 0x40;
  payload[2] = 50;    // TPS
  payload[11] = 147;  // AFR
  const v9::FrameBytes frame = v9::BuildFrame(0x02, 0x08, 0xC9, payload, 60);
  for (auto _ : state) {
    if (f.DatalogWriteIndex >= v9::DatalogStore::kCaptureSamples) f.DatalogWriteIndex = 0;
    v9::DecodeLiveValues(frame.data(), f);
    f.UpdateLiveViews();
    benchmark::DoNotOptimize(f.AfrAnalyzeMapA.Cells[12][14]);
  }
}
BENCHMARK(BM_DecodeAndUpdateLiveFrame);

void BM_AssembleLiveFrameByteByByte(benchmark::State& state) {
  const v9::FrameBytes frame = v9::BuildFrame(0x02, 0x08, 0xC9);
  bool inFrame = false;
  int count = 0;
  std::uint8_t rx[64];
  for (auto _ : state) {
    bool done = false;
    for (std::uint8_t b : frame) done = v9::AssembleFrameByte(b, inFrame, count, rx);
    benchmark::DoNotOptimize(done && v9::IsFrame(rx, 0x02, 0x08, 0xC9));
  }
}
BENCHMARK(BM_AssembleLiveFrameByteByByte);

}  // namespace

BENCHMARK_MAIN();
