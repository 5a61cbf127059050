/*
 * Hosts the 3D map view in its own window and passes live repaints on to the main window when the
 * frame has one.
 */
#include "mini/live/Cpg3DWnd.h"

#include "mini/core/WindowCommands.h"

namespace mini {

Cpg3DWnd::Cpg3DWnd(FrameModel& frame, QWidget* owner)
    : SurfaceWindow(frame, QStringLiteral("EFI-Torquill v8.8 - 3D View..."), common::view3d::WheelZoom::InSteps,
                    owner) {}

void Cpg3DWnd::CreateFrame() {
  HostView(new Cpg3DView(MainFrame, this));
  WheelEnabled = 1;
}

void Cpg3DWnd::RepaintLiveView() {
  if (MainFrame->Window) MainFrame->Window->RepaintLiveView();
}

}  // namespace mini
