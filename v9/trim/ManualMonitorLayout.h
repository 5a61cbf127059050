#pragma once
// Where the manual trim monitor draws, without a window: its panel, chart,
// value boxes and dials for a client size, and the chart's mapping of
// (engine speed, trim) to pixels.
#include <QPoint>
#include <QRect>
#include <array>

namespace v9 {

// Edges of a rectangle, right and bottom exclusive as the drawing uses them.
struct Edges {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Edges&) const = default;
};

struct ManualMonitorLayout {
  Edges area;    // the client shrunk by 5
  Edges panel;   // the white panel of the chart
  Edges chart;   // the chart inside the panel
  std::array<Edges, 3> boxes;  // engine speed, ignition, injection
  std::array<Edges, 5> dials;  // ignition 5500, 9000; injection 2000, 5500, 9000
};

ManualMonitorLayout LayOutManualMonitor(int clientWidth, int clientHeight);

// The client area of the monitor's fixed 720 x 500 window: what its
// 3-pixel dialog frame and 26-pixel caption leave. The captions under the
// dials stand at fixed places (y 410 and 435) that fit this size.
inline constexpr int kManualClientWidth = 720 - 2 * 3;
inline constexpr int kManualClientHeight = 500 - 26 - 3;
inline constexpr int kManualCaptionTop = 410;

// A point of the trim chart: engine speed 1000..13000 across, trim -30..30
// up, in the chart rectangle.
QPoint ManualChartPoint(float rpm, float value, const Edges& chart);
// The x of the live engine-speed cursor, kept on the chart.
int ManualCursorX(float rpm, const Edges& chart);

}  // namespace v9
