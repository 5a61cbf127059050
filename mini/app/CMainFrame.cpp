#include "mini/app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>

#include "common/view3d/SurfaceView.h"
#include "mini/app/CAboutDlg.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainSetupDlg.h"
#include "mini/app/CSerialNumberDlg.h"
#include "mini/app/CStatusBarWnd.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/core/FrameProfile.h"
#include "mini/app/LiveViewBase.h"
#include "mini/app/PageInterface.h"
#include "mini/app/PageTransferCommands.h"
#include "mini/core/TextForms.h"
#include "mini/res/Resources.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

using namespace minires;

CMainFrame::CMainFrame(std::unique_ptr<platform::Profile> profile,
                       std::unique_ptr<platform::CommControl> comm, QWidget* parent)
    : LinkedFrame(std::move(profile), std::move(comm), parent) {
  Window = this;
  setWindowTitle(MainWindowTitle());
}

bool CMainFrame::OnCreate() {
  CreateMenusAndToolBar();

  StatusBar = new CStatusBarWnd(this);
  setStatusBar(StatusBar);
  Commands.ShowHideCommand(ID_VIEW_STATUS_BAR, StatusBar);
  PostStatus(2, QString::fromLatin1(kEcuDisconnectText), kPaneDisconnected);
  PostStatus(1, QStringLiteral("  Ignition degree [Tps] adjust..."), kPanePage);

  CreateLink(*this);
  AttachPageTransfers(*this);

  PortIndex = 0;
  BaudRate = 19200;
  ReadFrameProfile(*profile_, *this);
  DefaultAll();
  UpdateTitleByModel();
  Timers.SetTimer(LinkEngine::kPollTimer, LinkEngine::kStartPeriodMs);
  return true;
}

namespace {
// The tool bar's icons and tips.
const std::map<int, common::shell::ToolIcon>& ToolIcons() {
  static const std::map<int, common::shell::ToolIcon> icons = {
      {ID_FILE_NEW, {QStyle::SP_FileIcon, "New"}},
      {ID_FILE_OPEN, {QStyle::SP_DialogOpenButton, "Open"}},
      {ID_FILE_SAVE_AS, {QStyle::SP_DialogSaveButton, "Save As"}},
      {ID_FILE_PRINT, {QStyle::SP_ComputerIcon, "Print"}},
      {ID_APP_ABOUT, {QStyle::SP_MessageBoxInformation, "About"}},
  };
  return icons;
}
}  // namespace

void CMainFrame::CreateMenusAndToolBar() {
  using common::shell::KeyRule;
  // The menu texts show their keys after a tab; the keys themselves are
  // the accelerators below.
  for (QMenu* menu : Commands.AddMenus(MainMenu()))
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUi);
  for (int id : {ID_OXYGEN_SENSOR_SETUP, ID_INJECTION_DEGREE_ADJUST, ID_GRAPH_3D_VIEW})
    Action(id)->setCheckable(true);
  Action(ID_VIEW_TOOLBAR)->setStatusTip(QStringLiteral("Show or hide the toolbar"));
  Action(ID_VIEW_STATUS_BAR)->setStatusTip(QStringLiteral("Show or hide the status bar"));

  // Commands on no menu: the keys, the live view's menu and the commands
  // that only other windows send.
  for (int id : {ID_SEND_ALL, ID_READ_ALL, ID_AFR_INTERNAL, ID_AFR_WIDEBAND, ID_IGNITION_PW_ADJUST,
                 ID_SERIAL_NUMBER, ID_INTERPOLATE, ID_INCREASE, ID_DECREASE, ID_SETUP_INCDEC,
                 ID_CLEAR_AFR_DISPLAY})
    Commands.AddCommand(id);
  for (int id : {ID_AFR_INTERNAL, ID_AFR_WIDEBAND, ID_IGNITION_PW_ADJUST}) Action(id)->setCheckable(true);

  // The accelerators: each key once (the first entry of the table takes
  // it), each only while its command is enabled; the arrow keys have no
  // handler anywhere and are not bound, so the focused window keeps them.
  Commands.AddKeys(Accelerators(), KeyRule::WhileEnabled, {ID_KEY_UP, ID_KEY_DOWN, ID_KEY_LEFT, ID_KEY_RIGHT});
  // The File menu shows Ctrl+N and Ctrl+O: the keys do what it says.
  Commands.AddKey(ID_FILE_NEW, QKeySequence(Qt::CTRL | Qt::Key_N), KeyRule::WhileEnabled);
  Commands.AddKey(ID_FILE_OPEN, QKeySequence(Qt::CTRL | Qt::Key_O), KeyRule::WhileEnabled);

  // Buttons of their own that follow their commands; Print has no handler
  // and stays grey.
  ToolBar = Commands.AddToolBar(ToolBarButtons(), ToolIcons(), common::shell::ButtonRule::OwnAction);

  // The frame's own commands.
  SetCommandHandler(ID_FILE_NEW, [this] { OnFileNew(); });
  SetCommandHandler(ID_APP_EXIT, [this] { close(); });
  SetCommandHandler(ID_APP_ABOUT, [this] { OnAppAbout(); });
  SetCommandHandler(ID_COMMUNICATION_SETUP, [this] { OnCommunicationSetup(); });
  Commands.ShowHideCommand(ID_VIEW_TOOLBAR, ToolBar);
  SetCommandHandler(ID_AFR_INTERNAL, [this] { OnAfrInternal(); });
  SetCommandHandler(ID_AFR_WIDEBAND, [this] { OnAfrWideband(); });
  SetCommandHandler(ID_SERIAL_NUMBER, [this] { OnSerialNumber(); });
  // The table commands go to the page on show.
  Commands.Enable({ID_INTERPOLATE, ID_INCREASE, ID_DECREASE, ID_SETUP_INCDEC, ID_CLEAR_AFR_DISPLAY});
}

void CMainFrame::OnSerialNumber() {
  CSerialNumberDlg dlg(*this, [this] { SendSerialNumber(*this); }, this);
  platform::RunModal(dlg);
}

namespace {
// The frame commands that read or replace the whole parameter image; the
// page on show commits what is typed into it first. "Send data...",
// "Read data...", Copy and Paste do so in their own handlers, which other
// windows call too.
bool CommandReadsImage(int id) {
  switch (id) {
    case ID_SEND_ALL:
    case ID_READ_ALL:
    case ID_FILE_SAVE_AS:
    case ID_GRAPH_3D_VIEW:
    case ID_COMMUNICATION_SETUP:  // its READ reads every page
      return true;
    default:
      return false;
  }
}
}  // namespace

void CMainFrame::OnCommand(int id) {
  if (CommandReadsImage(id)) CommitPendingEdit();
  if (Commands.RunHandler(id)) return;
  if (PageView* view = PageViewOf(CurrentTab())) view->OnCommand(id);
}

void CMainFrame::RepaintLiveView() {
  if (MainView && MainView->LiveView) MainView->LiveView->update();
}

void CMainFrame::UpdateCommandUi() {
  auto check = [this](int id, bool on) {
    if (QAction* a = Action(id)) a->setChecked(on);
  };
  check(ID_OXYGEN_SENSOR_SETUP, OxygenDlgOpen);
  check(ID_INJECTION_DEGREE_ADJUST, InjDegWndOpen);
  check(ID_IGNITION_PW_ADJUST, IgnPwWndOpen);
  check(ID_GRAPH_3D_VIEW, Page3DWndOpen);
  check(ID_AFR_INTERNAL, AfrMeterSource == 0);
  check(ID_AFR_WIDEBAND, AfrMeterSource == 1);
  if (QAction* paste = Action(ID_PASTE_PAGE)) paste->setEnabled(Commands.HasHandler(ID_PASTE_PAGE) && CopyValid);
}

void CMainFrame::OnAppAbout() {
  CAboutDlg dlg(this);
  platform::RunModal(dlg);
}

void CMainFrame::OnCommunicationSetup() {
  RunWithLinkStopped([this] {
    CMainSetupDlg dlg(*this, ReadAllPages, nullptr, this);
    platform::RunModal(dlg);
  });
}

void CMainFrame::SetPageRoutines(std::function<void(PageRoutine routine, bool send)> handler) {
  routines_ = std::move(handler);
  SetCommandHandler(ID_SEND_DATA, [this] { OnSendData(); });
  SetCommandHandler(ID_READ_DATA, [this] { OnReadData(); });
}

ActiveWindow CMainFrame::WhichWindowIsActive() const {
  QWidget* active = QApplication::activeWindow();
  if (!active || active == this) return ActiveWindow::Main;
  if (IgnPwWnd && active == IgnPwWnd->window()) return ActiveWindow::IgnPwEditor;
  if (InjDegWnd && active == InjDegWnd->window()) return ActiveWindow::InjDegEditor;
  return ActiveWindow::Other;
}

void CMainFrame::RunRoutine(PageRoutine routine, bool send) {
  if (routine != PageRoutine::None && routines_) routines_(routine, send);
}

void CMainFrame::OnReadData() {
  const PageRoutine routine = ChoosePageRoutine(*this, CurrentTab(), WhichWindowIsActive());
  // A failed read leaves the page as typed, committed with its rules.
  if (!PopupHandled) CommitPendingEdit();
  RunRoutine(routine, false);
}

void CMainFrame::OnSendData() {
  const int tab = CurrentTab();
  const PageRoutine routine = ChoosePageRoutine(*this, tab, WhichWindowIsActive());
  if (!PopupHandled) {
    // The page's pending edit first, with its grid's rules, also where the
    // tab has no page to send; then the grid into the tables.
    PageView* view = PageViewOf(tab);
    if (view && TabInfoOf(tab)->tpsCalibration) view->StoreTpsCalibration();
    CommitPendingEdit();
    // Send data alone drops the selected range.
    if (view) view->CommitSelection();
    if (view && routine != PageRoutine::None) view->StoreTables();
  }
  if (routine == PageRoutine::None) return;
  RunRoutine(routine, true);
}

void CMainFrame::SetPopupWindow(int commandId, std::function<QWidget*(CMainFrame&)> create) {
  popups_[commandId] = std::move(create);
  SetCommandHandler(commandId, [this, commandId] { OpenPopup(commandId); });
}

void CMainFrame::OpenPopup(int commandId) {
  int* flag = nullptr;
  QPointer<QWidget>* window = nullptr;
  QSize size;
  switch (commandId) {
    case ID_GRAPH_3D_VIEW: flag = &Page3DWndOpen; window = &Page3DWnd; size = {500, 500}; break;
    case ID_INJECTION_DEGREE_ADJUST: flag = &InjDegWndOpen; window = &InjDegWnd; size = {900, 500}; break;
    case ID_IGNITION_PW_ADJUST: flag = &IgnPwWndOpen; window = &IgnPwWnd; size = {900, 500}; break;
    default: return;
  }
  if (*flag && *window) {
    QWidget* w = *window;
    if (w->isMinimized()) w->showNormal();
    w->raise();
    w->activateWindow();
    return;
  }
  auto it = popups_.find(commandId);
  if (it == popups_.end() || !it->second) return;
  QWidget* w = it->second(*this);
  if (!w) return;
  *flag = 1;
  *window = w;
  w->setAttribute(Qt::WA_DeleteOnClose);
  // The window's close clears its flag.
  connect(w, &QObject::destroyed, this, [flag] { *flag = 0; });
  // R and Enter read and send the editor's page from the editor too.
  if (commandId != ID_GRAPH_3D_VIEW)
    for (int id : {ID_READ_DATA, ID_SEND_DATA})
      for (QAction* key : Commands.KeyActions(id)) w->addAction(key);
  w->hide();
  w->resize(size);
  if (QScreen* screen = w->screen())
    w->move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
  w->show();
  // The new view takes the page on show; the page itself is not reloaded,
  // so a range selected in it stays.
  if (commandId == ID_GRAPH_3D_VIEW) Update3DData(CurrentTab());
}

int CMainFrame::OpenAndPoll() {
  if (!LinkHost) return 0;
  LinkHost->OpenAndPoll();
  return EcuConnected;
}

void CMainFrame::ActivateFrame() {
  PagesReady = 1;
  if (MainView && MainView->LiveView) MainView->LiveView->LiveEnabled = true;
  Datalog.TimeStep = TimeStepForInterval(MonitorInterval);
}

bool CMainFrame::AskToExit() {
  return platform::MessageBox(this, QStringLiteral("Do you want exit program?"),
                              QStringLiteral("TORQUILL v2015 < Exit program >"), platform::BoxButtons::YesNo,
                              platform::BoxIcon::Question) == platform::IDYES;
}

void CMainFrame::OnExit() {
  WriteFrameProfile(*profile_, *this);
  ClosePort();
}

bool CMainFrame::event(QEvent* e) {
  if (e->type() == QEvent::StatusTip) {
    if (StatusBar) StatusBar->SetPrompt(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return CommandWindow::event(e);
}

int CMainFrame::CurrentTab() const {
  if (MainView && MainView->PageTabs) return MainView->PageTabs->CurrentTab;
  return kTabIgnitionTps;
}

PageView* CMainFrame::PageViewOf(int tab) const {
  if (!MainView || !MainView->PageTabs || !IsTab(tab)) return nullptr;
  CPageDialog* page = MainView->PageTabs->Pages[tab];
  return page ? page->View() : nullptr;
}

void CMainFrame::RepaintPage(int tab, bool withPanes) {
  const TabInfo* shown = TabInfoOf(tab);
  if (shown && shown->datalogPanes && withPanes && DatalogPanes) DatalogPanes->RepaintAll();
  if (!MainView || !MainView->PageTabs || !shown) return;
  CPageDialog* page = MainView->PageTabs->Pages[tab];
  if (!page) return;
  if (PageView* view = page->View())
    view->Repaint();
  else
    page->update();
}

void CMainFrame::ShowStatusPane(int pane, const QString& text, platform::COLORREF colour) {
  if (StatusBar) StatusBar->SetPane(pane, text, colour);
}

void CMainFrame::UpdateLiveDisplays() {
  RunLiveViewHooks();
  if (MainView && MainView->LiveView) MainView->LiveView->RefreshLive();
}

void CMainFrame::Invalidate3DView() {
  if (!Page3DWnd) return;
  // The view renders only when its block differs from what it drew; a
  // repaint of the window around it would render it again.
  for (auto* view : Page3DWnd->findChildren<common::view3d::SurfaceView*>()) view->Refresh();
}

void CMainFrame::DatalogRecordAdded(int n) {
  if (DatalogPanes) DatalogPanes->RecordAdded(n);
}

void CMainFrame::DatalogScrollTo(int n) {
  if (DatalogPanes) DatalogPanes->ScrollTo(n);
}

void CMainFrame::DatalogRelayout() {
  if (DatalogPanes) DatalogPanes->Relayout();
}

void CMainFrame::RepaintDatalog() {
  if (DatalogPanes) DatalogPanes->RepaintGraphAndLegend();
}

void CMainFrame::RepaintDatalogValues() {
  if (DatalogPanes) DatalogPanes->RepaintValues();
}

}  // namespace mini
