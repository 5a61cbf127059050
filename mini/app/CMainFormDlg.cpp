#include "mini/app/CMainFormDlg.h"

#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/app/LiveViewBase.h"
#include "mini/app/ProgramLook.h"

namespace mini {

CMainFormDlg::CMainFormDlg(CMainFrame& frame, QWidget* parent)
    : MainForm(ProgramLook(), parent),
      MainFrame(&frame) {
  LiveView = LiveViews.Create(frame, this);
  LiveView->SendCommand = [&frame](int id) { frame.OnCommand(id); };
  PageTabs = new CTabCtrlEx(frame, this);
  Place(PageTabs, LiveView);
}

void CMainFormDlg::OnInitialUpdate() {
  MainFrame->MainView = this;
  StartLayoutTimer();
}

}  // namespace mini
