#include "v9/live/CPage3DWnd.h"

#include "v9/core/CMainFormView.h"
#include "v9/core/CMainFrame.h"
#include "v9/core/LiveViewBase.h"

namespace v9 {

CPage3DWnd::CPage3DWnd(FrameModel& frame, QWidget* owner)
    : common::view3d::FrameSurfaceWindow<FrameModel, CPage3DView>(frame, QStringLiteral("ECM-Torquill v9 - 3D View..."),
                                                          owner) {}

void CPage3DWnd::CreateFrame() {
  HostView(new CPage3DView(*MainFrame, this));
  if (auto* main = dynamic_cast<CMainFrame*>(MainFrame)) main->Page3DView = View();
  Created = 1;
}

void CPage3DWnd::ReleaseFrame() {
  FrameSurfaceWindow::ReleaseFrame();
  if (auto* main = dynamic_cast<CMainFrame*>(MainFrame))
    if (main->Page3DView == View()) main->Page3DView = nullptr;
}

QWidget* CPage3DWnd::LiveView() const {
  auto* main = dynamic_cast<CMainFrame*>(MainFrame);
  return main && main->MainView ? main->MainView->LiveView : nullptr;
}

}  // namespace v9
