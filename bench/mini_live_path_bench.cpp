// One live frame of QueltEFI8 from its bytes to every open view painted:
// the 64 frame bytes through the receive path and the decode, the live
// fan-out with the PC datalog record, then the paint of what it made dirty
// in the 1600 x 900 main window: the monitor and the page on show, either
// the ignition map with its live cell (tab 0) or the datalogger page with
// its graph (tab 7). The values sweep the rev range, so the live cell and
// the traces move on every frame. The live recording takes every frame,
// and every measured frame finds it in the same state: the graph still
// filling (the recording starts again before it outgrows the graph's
// width) or full (every record moves the graph on); with the page's 3D
// view open or not. "paints" is the paint events per frame. And one tick
// of the frame's link with no ECU, which scans for a port.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "mini/Program.h"
#include "mini/app/CMainApp.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/core/LinkEngine.h"
#include "mini/core/LiveValues.h"
#include "mini/res/Resources.h"
#include "platform/CommControl.h"
#include "platform/Profile.h"

namespace {

// Live frame n of a ride: 32 little-endian words, the marker first, rpm
// and throttle sweeping a triangle of 80 frames.
QByteArray LiveFrameBytes(int n) {
  const double x = benchsupport::RideSweep(n);
  QByteArray out;
  for (int i = 0; i < 32; ++i) {
    int w = (i * 977 + n * 31) & 0x3FFF;
    if (i == 0) w = 0x5178;
    if (i == 1) w = 1200 + static_cast<int>(x * 10800);
    if (i == 3) w = static_cast<int>(x * 10000);
    if (i == 23) w = 0x0100;
    out.append(static_cast<char>(w & 0xFF));
    out.append(static_cast<char>(w >> 8));
  }
  return out;
}

// Where the live recording stands while frames are measured.
enum class Graph { Filling, Full };

void BM_MiniLiveFrameBytesToViewsPainted(benchmark::State& state) {
  const int tab = static_cast<int>(state.range(0));
  const Graph graph = static_cast<Graph>(state.range(1));
  const bool open3d = state.range(2) != 0;
  QTemporaryDir dir;
  mini::CMainApp app;
  mini::CMainFrame* frame = benchsupport::StartedMainWindow(state, app, dir, &mini::StartProgram);
  if (!frame) return;
  frame->resize(1600, 900);
  frame->show();
  frame->MainView->PageTabs->SelectTab(tab);
  // The 3D view of the page, open beside the main window.
  if (open3d) frame->Action(minires::ID_GRAPH_3D_VIEW)->trigger();
  frame->MonitorInterval = 5;
  // The frame's own link stops, as while a dialog holds its port, and its
  // timers with it: the benchmark drives the link.
  frame->ClosePort();
  benchsupport::LoopbackComm comm;
  benchsupport::NoTimers<common::link::LinkTimers> timers;
  mini::LinkEngine engine(*frame);
  common::link::LinkHost link(comm, timers, engine);
  link.OpenAndPoll();  // the port set up and opened as the link does
  std::vector<QByteArray> ride;
  for (int n = 0; n < benchsupport::kRideFrames; ++n) ride.push_back(LiveFrameBytes(n));
  auto liveFrame = [&](int n) {
    link.Apply(engine.PollEcu(link.PortOpen()));
    comm.Deliver(ride[n % benchsupport::kRideFrames]);
    benchsupport::PaintPending();
  };
  // The graph has its width once the window is laid out.
  int n = 0;
  for (; n < benchsupport::kRideFrames; ++n) liveFrame(n);
  mini::DatalogStore& log = frame->Datalog;
  const auto width = static_cast<int>(log.RecordsFitting);
  // The records the recording is taken back to, and the count it must
  // stay below, in its state.
  const int first = graph == Graph::Full ? width + 2 : 0;
  const int limit = graph == Graph::Full ? mini::DatalogStore::kMaxRecords - 1 : width;
  if (graph == Graph::Filling) log.RecordCount = static_cast<float>(first);
  while (static_cast<int>(log.RecordCount) < first) liveFrame(n++);
  benchsupport::MeasureFramesPainted(state, liveFrame, [&] {
    if (static_cast<int>(log.RecordCount) < limit) return;
    // The recording taken back and the frame that repaints the graph
    // whole for it, outside the clock.
    state.PauseTiming();
    log.RecordCount = static_cast<float>(first);
    liveFrame(n++);
    state.ResumeTiming();
  });
  app.ExitInstance();
}
BENCHMARK(BM_MiniLiveFrameBytesToViewsPainted)
    ->Args({0, static_cast<int>(Graph::Filling), 0})
    ->Args({7, static_cast<int>(Graph::Filling), 0})
    ->Args({7, static_cast<int>(Graph::Full), 0})
    ->Args({0, static_cast<int>(Graph::Filling), 1})
    ->ArgNames({"tab", "graphFull", "view3d"})
    ->Unit(benchmark::kMicrosecond);

// One poll tick of the frame's own link with no ECU: the port scan's step
// on the frame's serial control, then the poll, which sends nothing.
void BM_MiniScanTickWithNoPort(benchmark::State& state) {
  QTemporaryDir dir;
  mini::CMainApp app;
  mini::CMainFrame* frame = benchsupport::StartedMainWindow(state, app, dir, &mini::StartProgram);
  if (!frame) return;
  benchsupport::MeasureScanTicksWithNoPort(state, [&] { frame->OnTimer(0); });
  app.ExitInstance();
}
BENCHMARK(BM_MiniScanTickWithNoPort)->Arg(0)->Arg(1)->ArgNames({"devList"})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunBenchmarks(argc, argv); }
