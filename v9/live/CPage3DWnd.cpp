#include "v9/live/CPage3DWnd.h"

#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/LiveViewBase.h"

namespace v9 {

CPage3DWnd::CPage3DWnd(FrameModel& frame, QWidget* owner)
    : SurfaceWindow(frame, QStringLiteral("ECM-Torquill v9 - 3D View..."), common::view3d::WheelZoom::ByDelta,
                    owner) {}

void CPage3DWnd::CreateFrame() {
  HostView(new CPage3DView(*MainFrame, this));
  if (auto* main = dynamic_cast<CMainFrame*>(MainFrame)) main->Page3DView = View();
  Created = 1;
}

QWidget* CPage3DWnd::LiveView() const { return common::view3d::MainFormLiveView<CMainFrame>(MainFrame); }

void CPage3DWnd::ReleaseFrame() {
  SurfaceWindow::ReleaseFrame();
  if (auto* main = dynamic_cast<CMainFrame*>(MainFrame))
    if (main->Page3DView == View()) main->Page3DView = nullptr;
}

}  // namespace v9
