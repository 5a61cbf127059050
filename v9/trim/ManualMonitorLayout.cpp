/*
 * Computes the monitor's rectangles from the client size and maps engine speed and value to chart
 * pixels. The point and cursor functions share one x formula, which must stay the same in both for
 * the cursor to line up with the points.
 */
#include "v9/trim/ManualMonitorLayout.h"

#include <algorithm>

namespace v9 {

ManualMonitorLayout LayOutManualMonitor(int clientWidth, int clientHeight) {
  ManualMonitorLayout m;
  const Edges R{5, 5, clientWidth - 5, clientHeight - 5};
  m.area = R;
  const int panelBottom = R.bottom - 2 * ((R.bottom - R.top) / 5);
  m.panel = {R.left, R.top, R.right, panelBottom};
  m.chart = {m.panel.left + 30 + 10, m.panel.top + 30, m.panel.right - 30, m.panel.bottom - 30};
  const int y0 = m.chart.bottom + 32;
  const int u = static_cast<int>((R.bottom - y0) / 4.5);
  // The extra k leaves a one-pixel gap between boxes: with u = 40 they start at y0, y0 + 41 and y0
  // + 82.
  for (int k = 0; k < 3; ++k)
    m.boxes[k] = {R.left, y0 + k * u + k, R.left + 90, y0 + (k + 1) * u + k};
  const int byWidth = static_cast<int>((R.right - R.left) / 5.8);
  const int byHeight = static_cast<int>((R.bottom - R.top) / 3.6);
  const int s = std::min(byWidth, byHeight);
  // The top follows byHeight even when the width limits s, so narrower dials keep their top and
  // end higher.
  const int T = R.bottom - byHeight - 50;
  for (int k = 0; k < 5; ++k) m.dials[k] = {105 + k * s, T, 105 + (k + 1) * s, T + s};
  return m;
}

// The 45 and 35 are the chart's left and top as laid out above (5 + 40 and 5 + 30), so they must
// change with those margins. Then 1000 rpm falls on the left edge and 13000 on the right, -30 on
// the bottom and 30 on the top.
QPoint ManualChartPoint(float rpm, float value, const Edges& chart) {
  const float x = (rpm - 1000.0f) * static_cast<float>(chart.right - 45) / 12000.0f +
                  static_cast<float>(chart.left);
  const float y = static_cast<float>(chart.bottom) -
                  (value + 30.0f) * static_cast<float>(chart.bottom - 35) / 60.0f;
  return {static_cast<int>(x), static_cast<int>(y)};
}

int ManualCursorX(float rpm, const Edges& chart) {
  const float x = (rpm - 1000.0f) * static_cast<float>(chart.right - 45) / 12000.0f +
                  static_cast<float>(chart.left);
  const float lo = static_cast<float>(chart.left);
  // In a very narrow window the chart's right falls left of its left edge; the larger of the two
  // keeps the limits in order. A client width of 60 gives right 25 and left 45, so the cursor
  // stays at 45.
  const float hi = static_cast<float>(std::max(chart.left, chart.right));
  // Kept on the chart before it becomes a pixel (no rpm is too large).
  return static_cast<int>(x < lo ? lo : (x > hi ? hi : x));
}

}  // namespace v9
