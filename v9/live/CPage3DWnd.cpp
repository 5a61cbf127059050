/*
 * Puts a new 3D view into its window and passes requests for a live repaint on to the main window.
 */
#include "v9/live/CPage3DWnd.h"

#include "v9/core/WindowCommands.h"

namespace v9 {

CPage3DWnd::CPage3DWnd(FrameModel& frame, QWidget* owner)
    : SurfaceWindow(frame, QStringLiteral("ECM-Torquill v9 - 3D View..."), common::view3d::WheelZoom::ByDelta,
                    owner) {}

void CPage3DWnd::CreateFrame() {
  HostView(new CPage3DView(*MainFrame, this));
  Created = 1;
}

void CPage3DWnd::RepaintLiveView() {
  // Without a main window nothing is repainted.
  if (MainFrame->Window) MainFrame->Window->RepaintLiveView();
}

}  // namespace v9
