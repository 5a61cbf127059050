#pragma once
// Where the live monitor puts its instruments and what it shows on them,
// worked out without a window.
#include <array>

#include "common/gauges/StripRow.h"
#include "platform/Gdi.h"

namespace v9 {

class FrameModel;
class CInfoMapWnd;

// The bar meters in their order from left to right.
enum MonitorBar : int {
  kSpeedBar, kTpsBar, kMapBar, kEctBar, kIatBar, kBatteryBar, kIgnitionBar, kInjectionBar,
  kTableBar, kBarCount
};

struct MonitorSpan {
  int left, right;  // each instrument spans y = 0 to y = D
  bool operator==(const MonitorSpan&) const = default;
};

struct MonitorLayout {
  int D = 0;  // the smaller client side
  int W = 0;  // D / 2.83: the width of a bar meter and of the status panel
  MonitorSpan rpm, afr;
  std::array<MonitorSpan, kBarCount> bars;
  MonitorSpan panel;
  std::array<int, 3> dividers;  // x of the three vertical lines
  int monitorWidth = 0;         // the width the instruments need
};
MonitorLayout ComputeMonitorLayout(int clientWidth, int clientHeight);
// The groups of the bars: Speed to Battery, Ignition and Injection, Table;
// the panel right after the last.
const common::gauges::StripRowShape& MonitorRowShape();

// The fixed settings of each bar meter.
struct BarSettings {
  const char* caption;
  double fullScale;
  int unitKind;
  platform::COLORREF colour;
  int alertBit;  // bit of the error bits that makes it blink, -1 none
};
const BarSettings& MonitorBarSettings(int bar);

// What the instruments show for one paint.
struct MonitorReadings {
  float rpm = 0, afr = 0;
  std::array<double, kBarCount> values{};
  std::array<int, kBarCount> alerts{};
};
// The live values while `ready`, zeros otherwise (the Table meter reads
// LiveTableValue in any case); the error-bit alerts blink with BlinkPhase.
MonitorReadings ReadMonitor(const FrameModel& frame, bool ready);

// The status panel's inputs: while `ready` from MapSet, LiveStatusCode and
// LiveErrorBits (0 and 128 are no error; 128 shows code 0); otherwise only
// the error is cleared.
void FeedStatusPanel(CInfoMapWnd& panel, const FrameModel& frame, bool ready);

}  // namespace v9
