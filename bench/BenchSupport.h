#pragma once
// What the widget benchmarks share: a main that runs them under a
// QApplication (offscreen unless a platform was chosen), the repaint loop of
// a grid, and the loopback port, idle timers and paint counting of the live
// path benchmarks.
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/CommControl.h"
#include "platform/Profile.h"
#include "tests/support/PaintCounter.h"

namespace benchsupport {

inline int RunBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// One whole repaint of `grid` into a 1600 x 900 image per iteration.
template <class Grid>
void RepaintGrid(benchmark::State& state, Grid& grid) {
  QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(240, 240, 240));
    grid.DrawTable(painter, image.rect());
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// The program started by `start` (its StartProgram) on a profile in `dir`
// and its main window; null, with the benchmark skipped, when it did not
// start.
template <class App, class Start>
auto StartedMainWindow(benchmark::State& state, App& app, const QTemporaryDir& dir, Start start) {
  const bool started =
      start(app, std::make_unique<platform::Profile>(platform::Profile::AtFile(dir.filePath("p.ini"))), false);
  if (!started) state.SkipWithError("the program did not start");
  return started ? app.MainWindow() : nullptr;
}

// A port that hands the link whatever the benchmark delivers and swallows
// what the link writes.
class LoopbackComm : public platform::CommControl {
 public:
  void Deliver(const QByteArray& bytes) {
    rx_ += bytes;
    NotifyReceived();
  }

 protected:
  bool DoOpen(int) override { return open_ = true; }
  void DoClose() override { open_ = false; }
  bool DoIsOpen() const override { return open_; }
  int DoBytesAvailable() const override { return static_cast<int>(rx_.size()); }
  QByteArray DoRead(int n) override {
    QByteArray out = rx_.left(n);
    rx_.remove(0, n);
    return out;
  }
  bool DoWrite(const QByteArray&) override { return true; }

 private:
  bool open_ = false;
  QByteArray rx_;
};

// Link timers that never fire: the benchmark drives the link itself.
template <class LinkTimers>
class NoTimers : public LinkTimers {
 public:
  void SetTimer(int, int) override {}
  void KillTimer(int) override {}
};

// The frames of one ride, and where frame n stands on it: a triangle that
// goes 0 .. 1 .. 0 over the ride.
inline constexpr int kRideFrames = 80;
inline double RideSweep(int n) {
  const int phase = n % kRideFrames;
  const int half = kRideFrames / 2;
  return phase < half ? phase / double(half) : (kRideFrames - phase) / double(half);
}

// Runs the posted events and the paints they made pending.
inline void PaintPending() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}


// Drives live frames through `frame(n)` (delivery and paint of frame n):
// one whole ride before the clock runs, so the windows' first exposure and
// full paint stay out of the figures, then one frame per iteration, after
// which `between()` runs (what it paints is not the frame's). The counter
// "paints" is the paint events per frame (a frame that paints nothing
// measures nothing).
template <class Frame, class Between>
void MeasureFramesPainted(benchmark::State& state, Frame frame, Between between) {
  int n = 0;
  for (; n < kRideFrames; ++n) frame(n);
  PaintCounter counter;
  int paintsBetween = 0;
  qApp->installEventFilter(&counter);
  for (auto _ : state) {
    frame(n++);
    const int before = counter.paints;
    between();
    paintsBetween += counter.paints - before;
  }
  qApp->removeEventFilter(&counter);
  state.counters["paints"] = benchmark::Counter(static_cast<double>(counter.paints - paintsBetween),
                                                benchmark::Counter::kAvgIterations);
}

template <class Frame>
void MeasureFramesPainted(benchmark::State& state, Frame frame) {
  MeasureFramesPainted(state, frame, [] {});
}

// Live frames through `grid` shown at 1600 x 900: `move(n)` puts frame n's
// live marker (and whatever else the frame changes), then the grid asks
// for a repaint of what changed, and the paint.
template <class Grid, class Move>
void LiveFramesThroughGrid(benchmark::State& state, Grid& grid, Move move) {
  grid.resize(1600, 900);
  grid.show();
  PaintPending();
  MeasureFramesPainted(state, [&](int n) {
    move(n);
    grid.RepaintChanged();
    PaintPending();
  });
}

// The poll ticks of a link with no ECU: `tick()` once per iteration while
// the port list names a device that is not there (an adapter unplugged,
// state.range(0) == 0) or holds the USB serial devices of /dev (none on a
// machine without an adapter).
template <class Tick>
void MeasureScanTicksWithNoPort(benchmark::State& state, Tick tick) {
  const QByteArray was = qgetenv("QUELT_PORTS");
  const bool had = qEnvironmentVariableIsSet("QUELT_PORTS");
  if (state.range(0) == 0)
    qputenv("QUELT_PORTS", "/nonexistent/unplugged-adapter");
  else
    qunsetenv("QUELT_PORTS");
  for (auto _ : state) tick();
  if (had)
    qputenv("QUELT_PORTS", was);
  else
    qunsetenv("QUELT_PORTS");
}

}  // namespace benchsupport
