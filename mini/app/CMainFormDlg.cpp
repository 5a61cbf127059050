#include "mini/app/CMainFormDlg.h"

#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/app/LiveViewBase.h"

namespace mini {

CMainFormDlg::CMainFormDlg(CMainFrame& frame, QWidget* parent)
    : MainForm({QStringLiteral("QueltEFI8"), QColor(110, 40, 30), QColor(30, 10, 10), QColor(235, 235, 235)},
               parent),
      MainFrame(&frame) {
  LiveView = CreateLiveView(frame, this);
  LiveView->SendCommand = [&frame](int id) { frame.OnCommand(id); };
  PageTabs = new CTabCtrlEx(frame, this);
  Place(PageTabs, LiveView);
}

void CMainFormDlg::OnInitialUpdate() {
  MainFrame->MainView = this;
  StartLayoutTimer();
}

}  // namespace mini
