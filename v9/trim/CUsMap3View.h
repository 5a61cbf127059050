#pragma once
// The quickshifter page ("Quickshifter"): the quickshifter map of
// the current map set, 0 to 130 by engine speed and vehicle speed, in the
// map grid CTB1Wnd. It is a map page in every respect but two: its live
// operating point is the engine speed against the vehicle speed, and its
// store leaves the 3D view to the frame's own update.
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/CMsMapView.h"
#include "v9/pages/MapPageTable.h"

namespace v9 {

// The page's table, sizes, range, captions and header colours.
const MapPageInfo& QuickShifterPage();

class CUsMap3View : public CMsMapView {
  Q_OBJECT
 public:
  CUsMap3View(FrameModel& frame, QWidget* parent);

  void StoreTables() override;
  bool TrackLiveCell() override;

  // The grid's heat-colour range, the height range of the 3D view.
  float ViewColourMin() const { return ColourMin; }
  float ViewColourMax() const { return ColourMax; }
};

// The page dialog of the quickshifter tab: hosts the view over its whole client area.
using CUsMap3Dlg = CMsMapDlgOf<CUsMap3View>;

}  // namespace v9
