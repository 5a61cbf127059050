// One live frame of QueltECM9 from its bytes to every open view painted:
// the 64 frame bytes through the receive path and the decode, the live
// fan-out, then the paint of what it made dirty in the 1600 x 900 main
// window (the monitor strip and the current map page with its live cell)
// and in the datalog window while it records. The values sweep the rev
// range as on a ride, so the live cell moves on every frame. The counter
// "paints" is the paint events per frame (a frame that paints nothing
// measures nothing). The page shown is the first map page, or the
// AFR-analysis page, whose live cell is the cell the frame writes the
// measured AFR into; with the page's 3D view open or not. And one tick of
// the frame's link with no ECU, which scans for a port.
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchSupport.h"
#include "platform/CommControl.h"
#include "platform/Profile.h"
#include "v9/Program.h"
#include "v9/app/CMainApp.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/LinkEngine.h"
#include "v9/core/LinkFrame.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/res/Resources.h"
#include "tests/support/LinkFlagWriter.h"

namespace {

// The live frame n of a ride: a triangle of 80 frames through 1200 ..
// 12000 rpm, TPS 0 .. 100 %, AFR 13.0 .. 16.0.
QByteArray LiveFrameBytes(int n) {
  const double x = benchsupport::RideSweep(n);
  const unsigned rpm = 1200 + static_cast<unsigned>(x * 10800);
  std::uint8_t payload[60] = {};
  payload[0] = static_cast<std::uint8_t>(rpm >> 8);
  payload[1] = static_cast<std::uint8_t>(rpm);
  payload[2] = static_cast<std::uint8_t>(x * 100);
  payload[4] = static_cast<std::uint8_t>(30 + x * 70);
  payload[5] = 0x21;
  payload[6] = 0x34;
  payload[7] = 75;
  payload[10] = 128;
  payload[11] = static_cast<std::uint8_t>(130 + x * 30);
  payload[12] = static_cast<std::uint8_t>(125 + x * 30);
  const v9::FrameBytes frame = v9::BuildFrame(0x02, 0x08, 0xC9, payload, 60);
  return QByteArray(reinterpret_cast<const char*>(frame.data()), static_cast<qsizetype>(frame.size()));
}

void BM_LiveFrameBytesToViewsPainted(benchmark::State& state) {
  const bool recording = state.range(0) != 0;
  const int page = static_cast<int>(state.range(1));
  const bool open3d = state.range(2) != 0;
  QTemporaryDir dir;
  v9::CMainApp app;
  v9::CMainFrame* frame = benchsupport::StartedMainWindow(state, app, dir, &v9::StartProgram);
  if (!frame) return;
  frame->resize(1600, 900);
  frame->show();
  frame->MainView->TabControl->SelectTab(page);
  // The 3D view of the page, open beside the main window.
  if (open3d) frame->Action(v9res::ID_3D_GRAPH)->trigger();
  v9::CMsDatalogWnd* datalog = nullptr;
  if (recording) {
    frame->Action(v9res::ID_DATA_LOGGER)->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<v9::CMsDatalogWnd*>(w)) datalog = d;
    if (!datalog) {
      state.SkipWithError("no datalog window");
      return;
    }
    datalog->OnLogResume();
  }
  benchsupport::LoopbackComm comm;
  benchsupport::NoTimers<common::link::LinkTimers> timers;
  v9::LinkEngine engine(*frame, *frame);
  common::link::LinkHost link(comm, timers, engine);
  // The port set up as the link opens it.
  comm.SetInBufferSize(1024);
  comm.SetInputLen(1);
  comm.SetRThreshold(1);
  comm.SetInputMode(platform::kInputModeBinary);
  link.OpenPort(1);
  testsupport::SetLinkFlag(frame->EcuConnected, true);
  benchsupport::PaintPending();

  std::vector<QByteArray> ride;
  for (int n = 0; n < benchsupport::kRideFrames; ++n) ride.push_back(LiveFrameBytes(n));
  benchsupport::MeasureFramesPainted(
      state,
      [&](int n) {
        comm.Deliver(ride[n % benchsupport::kRideFrames]);
        benchsupport::PaintPending();
      },
      [&] {
        if (recording && frame->DatalogWriteIndex >= v9::DatalogStore::kCaptureSamples - 1) {
          state.PauseTiming();
          frame->DatalogWriteIndex = 0;
          frame->DatalogRecordCount = 0;
          state.ResumeTiming();
        }
      });
  if (datalog) datalog->close();
  app.ExitInstance();
}
BENCHMARK(BM_LiveFrameBytesToViewsPainted)
    ->Args({0, v9::kTabIgnitionTps, 0})
    ->Args({1, v9::kTabIgnitionTps, 0})
    ->Args({0, v9::kTabAfrAnalyze, 0})
    ->Args({0, v9::kTabIgnitionTps, 1})
    ->ArgNames({"recording", "page", "view3d"})
    ->Unit(benchmark::kMicrosecond);

// One poll tick of the frame's own link with no ECU: the port scan's step
// on the frame's serial control, then the poll, which sends nothing.
void BM_ScanTickWithNoPort(benchmark::State& state) {
  QTemporaryDir dir;
  v9::CMainApp app;
  v9::CMainFrame* frame = benchsupport::StartedMainWindow(state, app, dir, &v9::StartProgram);
  if (!frame) return;
  benchsupport::MeasureScanTicksWithNoPort(state, [&] { frame->LinkHost->OnTimer(0); });
  app.ExitInstance();
}
BENCHMARK(BM_ScanTickWithNoPort)->Arg(0)->Arg(1)->ArgNames({"devList"})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunBenchmarks(argc, argv); }
