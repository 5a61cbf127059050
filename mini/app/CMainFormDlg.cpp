/*
 * Builds the live view and the page tabs over one frame, which the callbacks hold by reference, so
 * it must outlive their use.
 */
#include "mini/app/CMainFormDlg.h"

#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/app/LiveViewBase.h"
#include "mini/app/ProgramLook.h"
#include "mini/res/Resources.h"

namespace mini {

CMainFormDlg::CMainFormDlg(CMainFrame& frame, QWidget* parent)
    : MainForm(ProgramLook(), parent),
      MainFrame(&frame) {
  LiveView = LiveViews.Create(frame, this);
  // The AFR meter's menu, its source checked.
  LiveView->MenuCommands = [&frame] {
    // Built anew on each call, so the mark follows the current source: at 0 the internal item is
    // checked, at 1 the other items are.
    std::vector<common::shell::LiveMenuCommand> commands;
    for (const minires::MenuItem& item : minires::AfrMeterMenu())
      commands.push_back({item.id, item.text, (item.id == minires::ID_AFR_INTERNAL) == (frame.AfrMeterSource == 0)});
    return commands;
  };
  LiveView->SendCommand = [&frame](int id) { frame.OnCommand(id); };
  PageTabs = new CTabCtrlEx(frame, this);
  Place(PageTabs, LiveView);
}

void CMainFormDlg::OnInitialUpdate() {
  MainFrame->MainView = this;
  StartLayoutTimer();
}

}  // namespace mini
