#pragma once
// The strip of instruments above the page tabs: the engine-speed and AFR
// dials, nine bar meters and the ECU status panel. It reads the frame's
// live values every time it paints and writes only MapSet: pressing one of
// the panel's two set markers and releasing the mouse selects that table
// set and reloads the current page. Its context menu "View" chooses the
// oxygen sensor that feeds the AFR dial.
#include <array>

#include "common/shell/StripLiveView.h"
#include "v9/app/LiveViewBase.h"
#include "v9/live/CInfoMapWnd.h"
#include "v9/live/CInfoMeterWnd.h"
#include "v9/live/DialGauges.h"
#include "v9/live/MonitorLayout.h"

namespace v9 {

class FrameModel;

class CMornitorView : public common::shell::StripLiveView<CLiveViewBase, FrameModel> {
  Q_OBJECT
 public:
  explicit CMornitorView(FrameModel& frame, QWidget* parent = nullptr);

  // Keeps the unchanging parts of every instrument as images (on by
  // default).
  void SetFaceCaching(bool on);

  CGaugeRpmWnd RpmDial;
  CGaugeAfrWnd AfrDial;
  std::array<CInfoMeterWnd, kBarCount> Bars;
  CInfoMapWnd StatusPanel;

  // The width the instruments needed at their last drawing.
  int MonitorWidth = 1000;

 protected:
  void RowMeasured(int width) override { MonitorWidth = width; }

 private:
  // The live values into the instruments; what each then shows, in the
  // order rpm, AFR, the bars, the status panel.
  void SetInstruments();
};

// The factory the main form uses for its live view.
CLiveViewBase* CreateMonitorView(FrameModel& frame, QWidget* parent);

}  // namespace v9
