#include "v9/app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

#include "common/view3d/SurfaceView.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CAboutDlg.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMsUsartSetup.h"
#include "v9/app/CStatusBarWnd.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/Defaults.h"
#include "v9/app/LiveViewBase.h"
#include "v9/app/PageInterface.h"
#include "v9/res/Resources.h"

namespace v9 {

using namespace v9res;

CMainFrame::CMainFrame(std::unique_ptr<platform::Profile> profile, QWidget* parent)
    : LinkedFrame(std::move(profile), nullptr, parent) {
  Window = this;
  setWindowTitle(QStringLiteral("Untitled - Main"));
}

bool CMainFrame::OnCreate() {
  CreateMenusAndToolBar();

  StatusBar = new CStatusBarWnd(this);
  setStatusBar(StatusBar);
  Commands.ShowHideCommand(ID_VIEW_STATUS_BAR, StatusBar);
  BootModeStatusText = BootModeOffText();
  LinkStatusText = LinkDisconnectedText();
  SetStatusPane(1, kPaneRed);
  SetStatusPane(2, kPaneRed);

  // The Increase/Decrease step: the stored hundredths. Without a stored
  // value the step is the documented 0.01.
  if (profile_->Contains("General", "Map_IncDec")) {
    MapIncDecStep = IncDecStepFromProfile(profile_->GetProfileInt("General", "Map_IncDec"));
  } else {
    MapIncDecStep = 0.01f;
  }

  CreateLink(*this, *this);

  ResetAllDefaults(*this);
  ClearLiveValues(*this);

  // Port 1 at 19200 baud with a 50 ms live period, whatever the profile
  // holds; the poll and blink timers at 50 ms.
  LinkHost->Apply(Link->Start());
  return true;
}

namespace {
// The tool bar's icons and the tips of its buttons without a menu item.
const std::map<int, common::shell::ToolIcon>& ToolIcons() {
  static const std::map<int, common::shell::ToolIcon> icons = {
      {ID_FILE_NEW, {QStyle::SP_FileIcon, "New"}},
      {ID_FILE_OPEN, {QStyle::SP_DialogOpenButton, "Open..."}},
      {ID_FILE_SAVE_AS, {QStyle::SP_DialogSaveButton, "Save As..."}},
      {ID_EDIT_COPY, {QStyle::SP_FileDialogDetailedView, "Copy"}},
      {ID_EDIT_PASTE, {QStyle::SP_FileDialogContentsView, "Paste"}},
      {ID_FILE_PRINT, {QStyle::SP_ComputerIcon, "Print"}},
      {ID_APP_ABOUT, {QStyle::SP_MessageBoxInformation, "Program Information"}},
  };
  return icons;
}
}  // namespace

void CMainFrame::CreateMenusAndToolBar() {
  // The menu items carry their keys.
  Commands.AddMenus(MainMenu());
  // Accelerators without a menu item of their own: the keypad Enter also
  // sends, and the table commands go to the page shown.
  Commands.AddKeys(ExtraAccelerators(), common::shell::KeyRule::Always);
  // The buttons are the menu's own commands; Copy, Paste and Print have no
  // handler and stay grey.
  ToolBar = Commands.AddToolBar(ToolBarButtons(), ToolIcons(), common::shell::ButtonRule::CommandAction);

  // Commands of the frame itself.
  SetCommandHandler(ID_APP_EXIT, [this] { close(); });
  SetCommandHandler(ID_APP_ABOUT, [this] { OnAppAbout(); });
  SetCommandHandler(ID_COMMUNICATION, [this] { OnCommunication(); });
  Commands.ShowHideCommand(ID_VIEW_TOOLBAR, ToolBar);
  SetCommandHandler(ID_AFR_METER_INTERNAL, [this] { AfrMeterSource = false; });
  SetCommandHandler(ID_AFR_METER_WIDEBAND, [this] { AfrMeterSource = true; });
  AttachTransferCommands();
  // The table commands reach the page shown.
  Commands.Enable({ID_INTERPOLATE, ID_INCREASE, ID_DECREASE});
}

void CMainFrame::OnCommand(int id) {
  CommitPendingEdit();
  if (Commands.RunHandler(id)) return;
  if (PageView* view = PageViewOf(CurrentTab())) view->OnCommand(id);
}

void CMainFrame::RepaintLiveView() {
  if (MainView && MainView->LiveView) MainView->LiveView->update();
}

void CMainFrame::OnAppAbout() {
  CAboutDlg dlg(this);
  platform::RunModal(dlg);
}

void CMainFrame::OnCommunication() {
  RunWithLinkStopped([this] {
    CMsUsartSetup dlg(*this, this);
    platform::RunModal(dlg);
  });
}

void CMainFrame::SetStatusPane(int pane, platform::COLORREF colour) {
  if (!StatusBar) return;
  if (pane == 1) StatusBar->SetPane(1, BootModeStatusText, colour);
  if (pane == 2) StatusBar->SetPane(2, LinkStatusText, colour);
}

void CMainFrame::ActivateFrame() {
  PagesReady = true;
  if (MainView && MainView->LiveView) MainView->LiveView->LiveEnabled = true;
}

bool CMainFrame::AskToExit() {
  return platform::MessageBox(this, QStringLiteral("Do you want exit program?"),
                              QStringLiteral("QueltECM v9.0 < Exit program >"), platform::BoxButtons::YesNo,
                              platform::BoxIcon::Question) == platform::IDYES;
}

void CMainFrame::OnExit() {
  profile_->WriteProfileInt("General", "Comm", PortIndex);
  profile_->WriteProfileInt("General", "Buardrate", BaudRate);
  profile_->WriteProfileInt("General", "delay", MonitorInterval);
  profile_->WriteProfileInt("General", "Map_IncDec", IncDecStepToProfile(MapIncDecStep));
  profile_->Sync();
  ClosePort();
  Timers.KillTimer(5);
}

int CMainFrame::CurrentTab() const {
  if (MainView && MainView->TabControl) return MainView->TabControl->CurrentTab;
  return kTabIgnitionTps;
}

CPageDialog* CMainFrame::PageDialogOf(int tab) const {
  if (!MainView || !MainView->TabControl || !IsTab(tab)) return nullptr;
  return MainView->TabControl->Pages[tab];
}

PageView* CMainFrame::PageViewOf(int tab) const {
  CPageDialog* page = PageDialogOf(tab);
  return page ? page->View() : nullptr;
}

void CMainFrame::TrackLiveViews(int tab) {
  // The page shown moves its live operating point; the frame repaints
  // its view once, and only when the view changed.
  if (PageView* view = PageViewOf(tab); view && view->TrackLiveCell()) RepaintView(view);
  RunLiveViewHooks();
  if (MainView && MainView->LiveView) MainView->LiveView->RefreshLive();
}

void CMainFrame::StoreCurrentPage() {
  // While the oxygen-sensor page is open its grid is the one edited.
  if (OxygenDlgOpen && OxygenView) {
    OxygenView->StoreTables();
    RepaintView(OxygenView);
    return;
  }
  if (!PagesReady) return;
  // The AFR-analysis page is stored only by its own commands.
  const int tab = CurrentTab();
  if (const TabInfo* shown = TabInfoOf(tab); !shown || !shown->storedByFrame) return;
  if (PageView* view = PageViewOf(tab)) view->StoreTables();
}

void CMainFrame::CommitPendingEdit() {
  if (OxygenDlgOpen && OxygenView) {
    OxygenView->CommitPendingEdit();
    return;
  }
  if (!PagesReady) return;
  if (PageView* view = PageViewOf(CurrentTab())) view->CommitPendingEdit();
}

void CMainFrame::RefreshPageViews() {
  if (OxygenDlgOpen) RepaintView(OxygenView);
  if (!PagesReady) return;
  RepaintView(PageViewOf(CurrentTab()));
}

void CMainFrame::ShowCurrentPage() {
  if (!PagesReady) return;
  const int tab = CurrentTab();
  if (PageView* view = PageViewOf(tab)) {
    view->Relabel(MapSet);
    view->LoadTables();
    RepaintView(view);
  }
  Update3DData(tab);
}

void CMainFrame::Update3DData(int tab) {
  if (!Page3DWndOpen || !Page3DSurface) return;
  if (PageView* view = PageViewOf(tab))
    if (view->Fill3DData(*Page3DSurface)) Invalidate3DView();
}

void CMainFrame::Invalidate3DView() {
  // The view renders only when its block differs from what it drew.
  if (auto* view = qobject_cast<common::view3d::SurfaceView*>(Page3DView.data()))
    view->Refresh();
  else if (Page3DView)
    Page3DView->update();
}

}  // namespace v9
