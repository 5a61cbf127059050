// The mini link's work per live frame: 64 bytes through the receive path,
// the decode, the live fan-out with the PC datalog and the AFR capture of
// every family; and the AFR cell search alone.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <memory>

#include "bench/BenchSupport.h"
#include "mini/core/AfrCapture.h"
#include "mini/core/FrameModel.h"
#include "mini/core/LinkEngine.h"
#include "platform/CommControl.h"

namespace {

QByteArray Frame(int n) {
  QByteArray out;
  for (int i = 0; i < 32; ++i) {
    int w = i == 0 ? 0x5178 : (i * 977 + n * 31) & 0x3FFF;
    if (i == 1) w = 1000 + (n * 97) % 12000;
    if (i == 3) w = (n * 53) % 10000;
    if (i == 23) w = 0x0100;
    out.append(static_cast<char>(w & 0xFF));
    out.append(static_cast<char>(w >> 8));
  }
  return out;
}

void BM_LiveFrameReceiveDecodeAndFanOut(benchmark::State& state) {
  auto frame = std::make_unique<mini::FrameModel>();
  frame->DefaultAll();
  frame->PagesReady = 1;
  frame->MonitorInterval = 5;
  benchsupport::LoopbackComm comm;
  benchsupport::NoTimers<common::link::LinkTimers> timers;
  mini::LinkEngine engine(*frame);
  common::link::LinkHost link(comm, timers, engine);
  link.OpenPort(1);
  int n = 0;
  for (auto _ : state) {
    link.Apply(engine.PollEcu(link.PortOpen()));
    comm.Deliver(Frame(n++));
    frame->Datalog.RecordCount = 0;
  }
  benchmark::DoNotOptimize(frame->LiveRpm);
}
BENCHMARK(BM_LiveFrameReceiveDecodeAndFanOut);

void BM_AfrCellSearch(benchmark::State& state) {
  auto image = std::make_unique<mini::ParameterImage>();
  image->DefaultAll();
  float rpm = 1000, tps = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mini::FindAfrCell(image->AfrAnalyzeMapA, rpm, tps));
    rpm = rpm > 13500 ? 500 : rpm + 137;
    tps = tps > 100 ? 0 : tps + 3.3f;
  }
}
BENCHMARK(BM_AfrCellSearch);

}  // namespace

BENCHMARK_MAIN();
