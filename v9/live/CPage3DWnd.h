#pragma once
// The pop-up window of the 3D map view: an owned top-level window of the
// main window ("ECM-Torquill v9 - 3D View...") hosting one CPage3DView that
// fills it; the wheel over it turns the zoom by the wheel's delta. While it
// is open the frame's Page3DSurface points at its view's block; closing it
// clears that pointer and the open flag, then runs Closed.
#include "common/view3d/SurfaceWindow.h"
#include "v9/live/CPage3DView.h"

namespace v9 {

class CPage3DWnd : public common::view3d::SurfaceWindow<CPage3DView> {
  Q_OBJECT
 public:
  // `owner` is the main window (may be null in tests).
  CPage3DWnd(FrameModel& frame, QWidget* owner);

  // Creates the view and hands its data block to the frame.
  void CreateFrame();

  int Created = 0;

 protected:
  void RepaintLiveView() override;
};

}  // namespace v9
