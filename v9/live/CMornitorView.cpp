/*
 * Connects the strip's instruments to the frame's live values. The constructor sets up the bars
 * and the context menu and hands the base a callback to SetInstruments, which takes one reading of
 * the frame and spreads it over the dials, the bars and the status panel. The menu's commands
 * change the frame's AFR source.
 */
#include "v9/live/CMornitorView.h"

#include "v9/core/FrameModel.h"
#include "v9/res/Resources.h"

namespace v9 {

namespace {
// The pointers stay valid as long as the view, since a std::array keeps its elements in place.
std::vector<common::gauges::BarMeter*> BarPointers(std::array<CInfoMeterWnd, kBarCount>& bars) {
  std::vector<common::gauges::BarMeter*> pointers;
  for (CInfoMeterWnd& bar : bars) pointers.push_back(&bar);
  return pointers;
}
}  // namespace

CMornitorView::CMornitorView(FrameModel& frame, QWidget* parent)
    : StripLiveView(parent, frame, MonitorRowShape(), RpmDial, AfrDial, BarPointers(Bars), StatusPanel,
                    [this] { SetInstruments(); }) {
  PreferredWidth = MonitorWidth;
  Strip().PutDialsOnLiveScales();
  for (int bar = 0; bar < kBarCount; ++bar) {
    const BarSettings& s = MonitorBarSettings(bar);
    Bars[bar].SetUp(QString::fromLatin1(s.caption), s.fullScale, s.unitKind, s.colour);
    Bars[bar].Mode = bar == kTableBar ? 1 : 0;
  }
  Bars[kTableBar].Offset = 150;
  MenuTitle = QStringLiteral("View");
  // Asks the frame at each call, so the check marks follow the current source; one flag feeds both
  // entries, so exactly one is checked.
  MenuCommands = [this]() -> std::vector<common::shell::LiveMenuCommand> {
    return {{v9res::ID_AFR_METER_INTERNAL, QStringLiteral("AFR Meter used internal sensor...."), !Frame->AfrMeterSource},
            {v9res::ID_AFR_METER_WIDEBAND, QStringLiteral("AFR Meter used wideband sensor..."), Frame->AfrMeterSource}};
  };
  // A frame without a window takes the source directly; the main form
  // routes the commands through the main window.
  SendCommand = [this](int id) {
    // Any other id leaves the source as it is.
    if (id == v9res::ID_AFR_METER_INTERNAL) Frame->AfrMeterSource = false;
    if (id == v9res::ID_AFR_METER_WIDEBAND) Frame->AfrMeterSource = true;
  };
}

void CMornitorView::SetFaceCaching(bool on) {
  RpmDial.Face.Enabled = on;
  AfrDial.Face.Enabled = on;
  for (CInfoMeterWnd& m : Bars) m.Face[0].Enabled = m.Face[1].Enabled = on;
  StatusPanel.Face.Enabled = on;
}

// Values and alerts use the same bar index as MonitorBarSettings in the constructor, so a new bar
// has to take the same place in all of them.
void CMornitorView::SetInstruments() {
  const bool ready = LiveEnabled;
  const MonitorReadings r = ReadMonitor(*Frame, ready);
  RpmDial.Value = r.rpm;
  AfrDial.Value = r.afr;
  for (int bar = 0; bar < kBarCount; ++bar) {
    Bars[bar].Value = r.values[bar];
    Bars[bar].Alert = r.alerts[bar];
  }
  FeedStatusPanel(StatusPanel, *Frame, ready);
}

CLiveViewBase* CreateMonitorView(FrameModel& frame, QWidget* parent) {
  return new CMornitorView(frame, parent);
}

}  // namespace v9
