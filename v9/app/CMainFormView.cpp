/*
 * Creates the tab control and the live view as children of the form, and sends the live view's
 * commands through the frame's own OnCommand.
 */
#include "v9/app/CMainFormView.h"

#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/app/LiveViewBase.h"
#include "v9/app/ProgramLook.h"

namespace v9 {

CMainFormView::CMainFormView(CMainFrame& frame, QWidget* parent)
    : MainForm(ProgramLook(), parent),
      MainFrame(&frame) {
  TabControl = new CTabCtrlEx(frame, this);
  LiveView = LiveViews.Create(frame, this);
  LiveView->SendCommand = [&frame](int id) { frame.OnCommand(id); };
  Place(TabControl, LiveView);
}

void CMainFormView::OnInitialUpdate() {
  // Until this is set, the frame finds no page dialogs.
  MainFrame->MainView = this;
  StartLayoutTimer();
}

}  // namespace v9
