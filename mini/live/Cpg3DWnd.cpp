#include "mini/live/Cpg3DWnd.h"

#include "mini/core/CMainFormDlg.h"
#include "mini/core/CMainFrame.h"
#include "mini/core/LiveViewBase.h"

namespace mini {

Cpg3DWnd::Cpg3DWnd(FrameModel& frame, QWidget* owner)
    : common::view3d::FrameSurfaceWindow<FrameModel, Cpg3DView>(frame, QStringLiteral("EFI-Torquill v8.8 - 3D View..."),
                                                        owner) {}

void Cpg3DWnd::CreateFrame() {
  HostView(new Cpg3DView(MainFrame, this));
  WheelEnabled = 1;
}

QWidget* Cpg3DWnd::LiveView() const {
  auto* main = dynamic_cast<CMainFrame*>(MainFrame);
  return main && main->MainView ? main->MainView->LiveView : nullptr;
}

}  // namespace mini
