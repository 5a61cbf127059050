#include "mini/live/Cpg3DWnd.h"

#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/LiveViewBase.h"

namespace mini {

Cpg3DWnd::Cpg3DWnd(FrameModel& frame, QWidget* owner)
    : SurfaceWindow(frame, QStringLiteral("EFI-Torquill v8.8 - 3D View..."), common::view3d::WheelZoom::InSteps,
                    owner) {}

void Cpg3DWnd::CreateFrame() {
  HostView(new Cpg3DView(MainFrame, this));
  WheelEnabled = 1;
}

QWidget* Cpg3DWnd::LiveView() const { return common::view3d::MainFormLiveView<CMainFrame>(MainFrame); }

}  // namespace mini
