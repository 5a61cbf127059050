/*
 * Turns the shared strip layout into the monitor's own spans and picks the values its instruments
 * show. The MonitorBar order ties it together: the row's groups, the layout's spans, the settings
 * table, the readings and the alerts are all indexed by it. ReadMonitor and FeedStatusPanel copy
 * from a FrameModel and use its live data only while `ready` is set.
 */
#include "v9/live/MonitorLayout.h"

#include <algorithm>

#include "v9/core/FrameModel.h"
#include "v9/live/CInfoMapWnd.h"
#include "v9/live/GaugeGeometry.h"

namespace v9 {

using platform::RGB;

const common::gauges::StripRowShape& MonitorRowShape() {
  // Each group is a run of the bar order, so the groups hold every bar.
  static const common::gauges::StripRowShape shape{
      {kIgnitionBar - kSpeedBar, kTableBar - kIgnitionBar, kBarCount - kTableBar}, false};
  return shape;
}

MonitorLayout ComputeMonitorLayout(int clientWidth, int clientHeight) {
  const common::gauges::StripRow row = common::gauges::LayOutStripRow(clientWidth, clientHeight, MonitorRowShape());
  auto span = [](const common::gauges::StripSpan& s) { return MonitorSpan{s.left, s.right}; };
  MonitorLayout m;
  m.D = row.D;
  m.W = row.W;
  m.rpm = span(row.rpm);
  m.afr = span(row.afr);
  for (int bar = 0; bar < kBarCount; ++bar) m.bars[bar] = span(row.bars[bar]);
  // The count comes from the target, so the row must supply at least three dividers.
  std::copy_n(row.dividers.begin(), m.dividers.size(), m.dividers.begin());
  m.panel = span(row.panel);
  m.monitorWidth = row.width;
  return m;
}

namespace {

// The settings and the live value of each bar, set by its name.
struct BarEntry {
  BarSettings settings{};
  float LiveValues::*live = nullptr;  // null: the Table meter, read in any case
};

// Rows are assigned by enum name rather than by position, so reordering MonitorBar cannot attach
// settings to the wrong meter.
constexpr std::array<BarEntry, kBarCount> BarEntries() {
  std::array<BarEntry, kBarCount> e{};
  e[kSpeedBar] = {{"Speed", 199, 5, RGB(255, 0, 255), -1}, &LiveValues::LiveSpeed};
  e[kTpsBar] = {{"TPS", 100, 4, RGB(0, 0, 255), 0}, &LiveValues::LiveTps};
  e[kMapBar] = {{"MAP", 120, 7, RGB(255, 255, 0), 1}, &LiveValues::LiveMap};
  e[kEctBar] = {{"ECT", 140, 3, RGB(128, 64, 0), 2}, &LiveValues::LiveEct};
  e[kIatBar] = {{"IAT", 60, 3, RGB(128, 64, 0), 3}, &LiveValues::LiveIat};
  e[kBatteryBar] = {{"Battery", 18, 1, RGB(255, 0, 255), -1}, &LiveValues::LiveBattery};
  e[kIgnitionBar] = {{"Ignition", 60, 2, RGB(255, 0, 0), -1}, &LiveValues::LiveIgnition};
  e[kInjectionBar] = {{"Injection", 25, 6, RGB(255, 0, 0), -1}, &LiveValues::LiveInjection};
  e[kTableBar] = {{"Table", 300, 0, RGB(128, 64, 0), -1}, nullptr};
  return e;
}

constexpr std::array<BarEntry, kBarCount> kBars = BarEntries();

// A bar added to the enum without a row here keeps a null caption, which stops the build at the
// assertion below.
constexpr bool EveryBarSet() {
  for (const BarEntry& e : kBars)
    if (!e.settings.caption) return false;
  return true;
}
static_assert(EveryBarSet(), "every bar of MonitorBar has its settings");

}  // namespace

// Numbers out of range give the nearest bar: -1 gives Speed, 9 gives Table.
const BarSettings& MonitorBarSettings(int bar) { return kBars[std::clamp(bar, 0, kBarCount - 1)].settings; }

MonitorReadings ReadMonitor(const FrameModel& f, bool ready) {
  MonitorReadings r;
  if (ready) {
    r.rpm = f.LiveRpm;
    r.afr = f.LiveAfr;
    for (int bar = 0; bar < kBarCount; ++bar)
      if (kBars[bar].live) r.values[bar] = f.*kBars[bar].live;
    const int bits = gauge::Trunc(f.LiveErrorBits);
    for (int bar = 0; bar < kBarCount; ++bar) {
      const int bit = MonitorBarSettings(bar).alertBit;
      // Error bits of 5 (binary 101) mark TPS through bit 0 and ECT through bit 2. The alert is 1
      // only during the lit half of the blink, so it goes on and off with BlinkPhase.
      if (bit >= 0 && (bits >> bit) & 1) r.alerts[bar] = f.BlinkPhase ? 1 : 0;
    }
  }
  // Stands outside the `ready` block because the Table meter has no member pointer and shows its
  // value without a link too.
  r.values[kTableBar] = f.LiveTableValue;
  return r;
}

void FeedStatusPanel(CInfoMapWnd& panel, const FrameModel& f, bool ready) {
  if (!ready) {
    panel.ErrorFlag = 0;
    return;
  }
  panel.SelectedSet = f.MapSet;
  panel.StatusCode = gauge::Trunc(f.LiveStatusCode);
  const int bits = gauge::Trunc(f.LiveErrorBits);
  // Only exactly 128 counts as no error: 130 sets the flag and shows code 130.
  panel.ErrorFlag = (bits == 0 || bits == 128) ? 0 : 1;
  panel.ErrorCode = bits == 128 ? 0 : bits;
}

}  // namespace v9
