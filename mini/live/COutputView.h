#pragma once
// The live instruments above the tabs of QueltEFI8's main form: the
// engine-speed and AFR dials, seven bar meters, the "VE" bar, the "Table"
// marker meter and the status panel with the set markers. A press on
// marker "1" or "2" and the release of the button switch the edited set;
// the form gives it the menu that chooses the AFR dial's sensor. The view
// measures its row and has the form lay it out to that width.
#include <QRect>
#include <array>
#include <vector>

#include "common/shell/StripLiveView.h"
#include "mini/app/LiveViewBase.h"
#include "mini/live/CGaugeWnd.h"
#include "mini/live/CInfoMapWnd.h"
#include "mini/live/CInfoWnd.h"
#include "platform/WindowTimers.h"

namespace mini {

class FrameModel;

// Where the instruments of a client area go: every instrument from y = 0
// to S (the shorter side), dividers at four x.
struct OutputLayout {
  int S = 0, barWidth = 0;
  QRect rpm, afr;
  // Tps, Map, Ect, Iat, Battery, Ignition, Injection, Ve, Table.
  std::array<QRect, 9> bars;
  std::array<int, 4> dividers{};
  QRect status;
  int rowWidth = 0;
};
OutputLayout ComputeOutputLayout(int clientWidth, int clientHeight);

class COutputView : public common::shell::StripLiveView<CLiveViewBase, FrameModel> {
  Q_OBJECT
 public:
  COutputView(FrameModel& frame, QWidget* parent = nullptr);

  // The frame's live values into the instruments (zero before the frame
  // is ready, but for the "Table" meter).
  void SetInstruments();
  void OnTimer(int id);

  int BlinkPhase = 0;
  // The width the row needed at its last drawing.
  int RowWidth = 0;

  CGaugeWnd RpmGauge;
  CGaugeAFrWnd AfrGauge;
  CInfoWnd IgnitionBar, InjectionBar, EctBar, IatBar, MapBar, VeBar, TpsBar, BatteryBar,
      TableMeter;
  CInfoMapWnd StatusPanel;

 protected:
  void RowMeasured(int width) override { RowWidth = width; }

 private:
  platform::WindowTimers timers_;
};

// Has the main form make a COutputView for its live strip.
void RegisterOutputView();

}  // namespace mini
