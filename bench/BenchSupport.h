#pragma once
// What the widget benchmarks share: a main that runs them under a
// QApplication (offscreen unless a platform was chosen), and the repaint
// loop of a grid.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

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

}  // namespace benchsupport
