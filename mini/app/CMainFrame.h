#pragma once
// The main window of QueltEFI8 and the one owner of the program's data:
// the parameter image, the live values and the link state (all in
// FrameModel), the tool bar, the status bar and the commands. The page
// dialogs are the main form's tab control's.
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/shell/LinkedFrame.h"
#include "common/view3d/SurfaceOwner.h"
#include "mini/core/DatalogPanesHost.h"
#include "mini/core/FrameCommands.h"
#include "mini/core/FrameModel.h"
#include "mini/core/LinkEngine.h"
#include "mini/core/Tabs.h"
#include "mini/core/WindowCommands.h"

class QDialog;

namespace mini {

class CMainFormDlg;
class CPageDialog;
class CStatusBarWnd;

class CMainFrame : public common::shell::LinkedFrame<LinkEngine>,
                   public FrameModel,
                   public WindowCommands,
                   public common::view3d::SurfaceOwner {
  Q_OBJECT
 public:
  // Control ids of the frame's serial control and of the status bar.
  static constexpr int kCommControlId = 20013;

  // The frame keeps its profile values in `profile`. Without a serial
  // control the frame makes its own on the real ports. The model's Window
  // is the frame.
  explicit CMainFrame(std::unique_ptr<platform::Profile> profile,
                      std::unique_ptr<platform::CommControl> comm = nullptr, QWidget* parent = nullptr);

  // Creation: tool bar, status bar, status texts, the serial control, the
  // link settings, the profile values, the defaults, the model text and
  // the link tick. False when a part could not be created.
  bool OnCreate();
  // Marks the pages ready, lets the live view run and sets the datalog's
  // time step from the monitor interval.
  void ActivateFrame();
  // The exit question; true when the user agrees.
  bool AskToExit() override;
  // The profile values, the port and the link's timers.
  void OnExit() override;

  // --- Commands of the menu, the accelerators, the tool bar and the live
  // view's menu. Runs a command as its menu item or accelerator does; a
  // command without a handler of its own goes to the page on show.
  void OnCommand(int commandId) override;
  void RepaintLiveView() override;
  // Check marks and enabled states from the frame's flags.
  void UpdateCommandUi();

  void OnAppAbout();
  void OnCommunicationSetup();
  void OnReadData();
  void OnSendData();
  void OnAfrInternal() { AfrMeterSource = 0; }
  void OnAfrWideband() { AfrMeterSource = 1; }
  // Command 32863, sent by no menu, key or button: the serial-number dialog.
  void OnSerialNumber();
  // The page read and send routines (of the page transfers): one handler
  // for every routine, read or send; registering it enables "Read data..."
  // and "Send data...".
  void SetPageRoutines(std::function<void(PageRoutine routine, bool send)> handler);
  // Stops the link, runs `dialog` (a modal transfer or setup) and takes the
  // port back with LinkEngine::kCountdownAfterDialog polls of grace.
  void RunWithLinkStopped(const std::function<void()>& dialog) {
    LinkedFrame::RunWithLinkStopped(dialog, LinkEngine::kCountdownAfterDialog);
  }
  // The all-pages read of the link setup dialog's READ (port number given);
  // without it READ stays disabled.
  std::function<void(int portNumber)> ReadAllPages;

  // The single-instance pop-up windows: the 3D view (32831), the injection
  // degree editor (32807) and the ignition pulse-width editor (32793).
  // `create` makes the window (a top-level widget, deleted when it closes);
  // registering it enables the command.
  void SetPopupWindow(int commandId, std::function<QWidget*(CMainFrame&)> create);
  // Raises the open window of the command, or creates it at its size,
  // centred on the screen, and sets its open flag.
  void OpenPopup(int commandId);

  // The link operations the dialogs and pages use.
  int OpenAndPoll();

  // --- FrameModel's window operations.
  int CurrentTab() const override;
  PageView* PageViewOf(int tab) const override;
  void RepaintPage(int tab, bool withPanes) override;
  void ShowStatusPane(int pane, const QString& text, platform::COLORREF colour) override;
  void UpdateLiveDisplays() override;
  void Invalidate3DView() override;

  // The datalogger's panes, once the page that holds them exists.
  DatalogPanesHost* DatalogPanes = nullptr;
  void DatalogRecordAdded(int n) override;
  void DatalogScrollTo(int n) override;
  void DatalogRelayout() override;
  void RepaintDatalog() override;
  void RepaintDatalogValues() override;
  // The flash datalog's transfers (PageTransferCommands.cpp).
  int RunFlashDatalogErase(const common::datalog::MemorySettings& settings, QWidget* parent) override;
  common::datalog::MemoryRead RunFlashDatalogRead(QWidget* parent) override;

  CStatusBarWnd* StatusBar = nullptr;
  CMainFormDlg* MainView = nullptr;
  QPointer<QWidget> IgnPwWnd, InjDegWnd, Page3DWnd;
  QDialog* OxygenDlg = nullptr;
 protected:
  bool event(QEvent* e) override;

 private:
  void CreateMenusAndToolBar();
  ActiveWindow WhichWindowIsActive() const;
  void RunRoutine(PageRoutine routine, bool send);

  std::function<void(PageRoutine, bool)> routines_;
  std::map<int, std::function<QWidget*(CMainFrame&)>> popups_;
};

}  // namespace mini
