/*
 * Fills the strip of live instruments from the frame model. The constructor gives each meter its
 * caption, scale, unit and colour; SetInstruments then copies the current values in, and the base
 * view receives it as a callback. A timer flips BlinkPhase, which SetInstruments passes on as the
 * alarm state of instruments whose error bit is set. ComputeOutputLayout turns the shared strip
 * row into rectangles.
 */
#include "mini/live/COutputView.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "common/gauges/BarMeter.h"
#include "common/gauges/StripRow.h"
#include "mini/core/FrameModel.h"
#include "platform/Gdi.h"
#include "platform/widgets/Repaint.h"

namespace mini {

namespace {

// TPS to Battery, Ignition and Injection, VE and Table, each group closed
// by a divider.
const common::gauges::StripRowShape& OutputRowShape() {
  // The groups add up to nine bars, which must match the bars array of OutputLayout and the meter
  // list given to the base view.
  static const common::gauges::StripRowShape shape{{5, 2, 2}, true};
  return shape;
}

}  // namespace

OutputLayout ComputeOutputLayout(int w, int h) {
  const common::gauges::StripRow row = common::gauges::LayOutStripRow(w, h, OutputRowShape());
  // Spans exclude their right edge, so the width is the plain difference: 10 to 60 gives 50.
  auto span = [&row](const common::gauges::StripSpan& s) { return QRect(s.left, 0, s.right - s.left, row.D); };
  OutputLayout l;
  l.S = row.D;
  l.barWidth = row.W;
  l.rpm = span(row.rpm);
  l.afr = span(row.afr);
  for (size_t i = 0; i < l.bars.size(); ++i) l.bars[i] = span(row.bars[i]);
  std::copy_n(row.dividers.begin(), l.dividers.size(), l.dividers.begin());
  l.status = span(row.panel);
  l.rowWidth = row.width;
  return l;
}

// The base receives the gauges and meters before these members are constructed, so its constructor
// may keep their addresses but not use them. The list order decides which meter takes which place
// in the row.
COutputView::COutputView(FrameModel& frame, QWidget* parent)
    : StripLiveView(parent, frame, OutputRowShape(), RpmGauge, AfrGauge,
                    {&TpsBar, &MapBar, &EctBar, &IatBar, &BatteryBar, &IgnitionBar, &InjectionBar, &VeBar, &TableMeter},
                    StatusPanel, [this] { SetInstruments(); }),
      timers_([this](int id) { OnTimer(id); }) {
  struct Bar {
    CInfoWnd* meter;
    const char* caption;
    double max;
    int unit;
    platform::COLORREF colour;
  };
  // The unit numbers are the codes of CInfoWnd::UnitText; 5 gives milliseconds.
  const Bar bars[] = {
      {&TpsBar, "TPS", 100, 4, platform::RGB(0, 0, 255)},
      {&MapBar, "MAP", 120, 0, platform::RGB(255, 255, 0)},
      {&EctBar, "ECT", 140, 3, platform::RGB(128, 64, 0)},
      {&IatBar, "IAT", 60, 3, platform::RGB(128, 64, 0)},
      {&BatteryBar, "Battery", 18, 1, platform::RGB(255, 0, 255)},
      {&IgnitionBar, "Ignition", 60, 2, platform::RGB(255, 0, 0)},
      {&InjectionBar, "Injection", 25, 5, platform::RGB(255, 0, 0)},
      {&VeBar, "VE", 100, 0, platform::RGB(255, 0, 0)},
      {&TableMeter, "Table", 300, 0, platform::RGB(128, 64, 0)},
  };
  for (const Bar& b : bars) b.meter->SetUp(QString::fromLatin1(b.caption), b.max, b.unit, b.colour);
  // Marker mode with an offset of 150 on a full scale of 300 gives a range of -150 to 150, with
  // zero in the middle.
  TableMeter.Mode = 1;
  TableMeter.Offset = 150;
  Strip().PutDialsOnLiveScales();
  timers_.SetTimer(0, 1000);
}

// With the timer set to 1000 ms, an alarm is on for one second and off for the next.
void COutputView::OnTimer(int) { BlinkPhase = BlinkPhase == 0 ? 1 : 0; }

void COutputView::SetInstruments() {
  const FrameModel& f = *Frame;
  const bool on = LiveEnabled;
  auto value = [on](float v) { return on ? v : 0.0f; };
  const int status = f.EcuErrorCode;
  // An alarm follows BlinkPhase while its bit is set, so all active ones blink in step. A status
  // of 5 is bits 1 and 4, which blinks TPS and ECT and gives the others 0.
  auto alarm = [&](int bit) { return on && (status & bit) ? BlinkPhase : 0; };
  RpmGauge.Value = value(f.LiveRpm);
  AfrGauge.Value = value(f.LiveAfr);
  AfrGauge.Alarm = alarm(16);
  // Each bar's value and the error bit that makes it blink (0: none).
  const struct {
    CInfoWnd* bar;
    float value;
    int alertBit;
  } bars[] = {{&TpsBar, f.LiveTps, 1},          {&MapBar, f.LiveMap, 2},
              {&EctBar, f.LiveEct, 4},          {&IatBar, f.LiveIat, 8},
              {&BatteryBar, f.LiveBattery, 0},  {&IgnitionBar, f.LiveIgnition, 32},
              {&InjectionBar, f.LiveInjection, 64}, {&VeBar, f.LiveVe, 0}};
  for (const auto& b : bars) {
    b.bar->Value = value(b.value);
    // Battery and VE have no bit, so their Alert is left alone.
    if (b.alertBit) b.bar->Alert = alarm(b.alertBit);
  }
  TableMeter.Value = f.LiveTableValue;
  if (on) {
    StatusPanel.SelectedSet = f.MapSet;
    StatusPanel.StatusCode = f.EcuMapSetB;
    StatusPanel.ErrorFlag = f.EcuErrorFlag;
    StatusPanel.ErrorCode = f.EcuErrorCode;
  } else {
    // Only the error flag is cleared; the selected set and both codes keep their last live values.
    StatusPanel.ErrorFlag = 0;
  }
}

void RegisterOutputView() {
  LiveViews.Set([](FrameModel& frame, QWidget* parent) -> CLiveViewBase* {
    // The parent given here owns the view under Qt's rules and deletes it with itself.
    return new COutputView(frame, parent);
  });
}

}  // namespace mini
