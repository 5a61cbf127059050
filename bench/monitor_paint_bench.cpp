// One paint of the whole live monitor strip (1150 x 200: two dials, nine
// bar meters and the status panel) with new live values each time; with
// the unchanging parts kept as images and, for comparison, drawn anew
// every time. And one live frame through the shown strip, which repaints
// only what the frame moved: with values that jump, and on a ride.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "common/gauges/PaintHelpers.h"

#include "v9/core/FrameModel.h"
#include "v9/live/CMornitorView.h"

namespace {

// The live values of frame i.
void SetLiveValues(v9::FrameModel& frame, int i) {
    frame.LiveRpm = static_cast<float>((i * 137) % 15000);
    frame.LiveAfr = 10.0f + (i % 80) / 10.0f;
    frame.LiveSpeed = static_cast<float>(i % 199);
    frame.LiveTps = static_cast<float>(i % 100);
    frame.LiveMap = static_cast<float>(i % 120);
    frame.LiveEct = 80.5f;
    frame.LiveIat = 25.0f;
    frame.LiveBattery = 13.2f;
    frame.LiveIgnition = static_cast<float>(i % 60);
    frame.LiveInjection = (i % 25) / 2.0f;
    frame.LiveErrorBits = (i / 10) % 2 ? 1.0f : 0.0f;
    frame.BlinkPhase = (i / 5) % 2;
}

void PaintMonitor(benchmark::State& state, bool cached) {
  v9::FrameModel frame;
  v9::CMornitorView view(frame);
  view.resize(1150, 200);
  view.LiveEnabled = true;
  view.SetFaceCaching(cached);
  QImage image(1150, 200, QImage::Format_ARGB32_Premultiplied);
  int i = 0;
  for (auto _ : state) {
    SetLiveValues(frame, i++);
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::black);
    view.DrawInstruments(p);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_PaintMonitorCachedFaces(benchmark::State& state) { PaintMonitor(state, true); }
void BM_PaintMonitorFacesEveryTime(benchmark::State& state) { PaintMonitor(state, false); }

BENCHMARK(BM_PaintMonitorCachedFaces)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintMonitorFacesEveryTime)->Unit(benchmark::kMicrosecond);

// Live frames through the shown strip as the live path drives it: the
// values of frame n put by `setValues`, the strip's ask for a repaint of
// what changed, and the paint.
void LiveFramesThroughStrip(benchmark::State& state, void (*setValues)(v9::FrameModel&, int)) {
  v9::FrameModel frame;
  v9::CMornitorView view(frame);
  view.resize(1150, 200);
  view.LiveEnabled = true;
  view.show();
  benchsupport::PaintPending();
  benchsupport::MeasureFramesPainted(state, [&](int n) {
    setValues(frame, n);
    view.RefreshLive();
    benchsupport::PaintPending();
  });
}

void BM_LiveFrameThroughStrip(benchmark::State& state) { LiveFramesThroughStrip(state, &SetLiveValues); }
BENCHMARK(BM_LiveFrameThroughStrip)->Unit(benchmark::kMicrosecond);

// The same on a ride as the ECU emulator sends it: up and down the rev
// range in 80 frames, every needle, column and most readouts moving a
// little each frame, no error.
void SetRideValues(v9::FrameModel& frame, int n) {
  const int phase = n % 80;
  const float x = (phase < 40 ? phase : 80 - phase) / 40.0f;
  frame.LiveRpm = static_cast<float>(1200 + static_cast<int>(x * 10800));
  frame.LiveAfr = 13.0f + static_cast<int>(x * 30) / 10.0f;
  frame.LiveSpeed = static_cast<float>(static_cast<int>(x * 180));
  frame.LiveTps = static_cast<float>(static_cast<int>(x * 100));
  frame.LiveMap = static_cast<float>(30 + static_cast<int>(x * 70));
  frame.LiveEct = 85.0f + (n % 200) / 100.0f;
  frame.LiveIat = 25.0f;
  frame.LiveBattery = 12.8f + (n % 5) / 10.0f;
  frame.LiveIgnition = 10.0f + static_cast<int>(x * 2500) / 100.0f;
  frame.LiveInjection = 2.0f + static_cast<int>(x * 80) / 10.0f;
}

void BM_LiveFrameThroughStripOnARide(benchmark::State& state) { LiveFramesThroughStrip(state, &SetRideValues); }
BENCHMARK(BM_LiveFrameThroughStripOnARide)->Unit(benchmark::kMicrosecond);

// One readout of a strip, as drawText shapes it afresh and as the strip
// draws it from its kept line, cycling through 200 values.
void PaintReadout(benchmark::State& state, bool kept) {
  QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  const QFont font = common::gauges::CordiaFont(28, 700);
  int i = 0;
  for (auto _ : state) {
    const QString text = QString::number(10.0 + (i++ % 200) / 10.0, 'f', 1);
    QPainter p(&image);
    if (kept) {
      common::gauges::CordiaText(p, 4, 2, 28, 700, text, 0xFFFFFF);
    } else {
      p.setFont(font);
      p.setPen(Qt::white);
      p.drawText(4, 21, text);
    }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_ReadoutShapedAfresh(benchmark::State& state) { PaintReadout(state, false); }
void BM_ReadoutFromKeptLine(benchmark::State& state) { PaintReadout(state, true); }

BENCHMARK(BM_ReadoutShapedAfresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadoutFromKeptLine)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunBenchmarks(argc, argv); }
