#pragma once
// The pop-up window of the 3D map view ("EFI-Torquill v8.8 - 3D View..."),
// owned by the main window, with one Cpg3DView filling it; the wheel over it
// steps the zoom in or out. While it is open the frame's Page3DSurface
// points at the view's block; closing it clears that pointer and the open
// flag while the pointer is the view's own.
#include "common/view3d/SurfaceWindow.h"
#include "mini/live/Cpg3DView.h"

namespace mini {

class Cpg3DWnd : public common::view3d::SurfaceWindow<Cpg3DView> {
  Q_OBJECT
 public:
  // `owner` is the main window (null in tests).
  Cpg3DWnd(FrameModel& frame, QWidget* owner);

  // Creates the view and hands its block to the frame; the wheel works
  // from then on.
  void CreateFrame();

  int WheelEnabled = 0;

 protected:
  void RepaintLiveView() override;
};

}  // namespace mini
