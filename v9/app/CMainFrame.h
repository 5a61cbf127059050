#pragma once
// The main window of QueltECM9 and the one owner of the program's data: the
// parameter image, the live values, the link state and the PC datalog (all
// in FrameModel), the tool bar, the status bar, the page dialogs and the
// commands.
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/shell/LinkedFrame.h"
#include "common/view3d/SurfaceOwner.h"
#include "platform/Gdi.h"
#include "v9/core/DatalogMemoryConfig.h"
#include "v9/core/FrameModel.h"
#include "v9/core/LinkEngine.h"
#include "v9/core/PageImage.h"
#include "v9/core/Tabs.h"
#include "v9/core/WindowCommands.h"

namespace v9 {

class CMainFormView;
class CPageDialog;
class CStatusBarWnd;
class PageView;

class CMainFrame : public common::shell::LinkedFrame<LinkEngine>,
                   public FrameModel,
                   public LinkStatusPanes,
                   public WindowCommands,
                   public common::view3d::SurfaceOwner {
  Q_OBJECT
 public:
  // The frame keeps its profile values in `profile`. The model's Window
  // is the frame.
  explicit CMainFrame(std::unique_ptr<platform::Profile> profile, QWidget* parent = nullptr);

  // Creation: tool bar, status bar, profile values, link settings, the
  // defaults, the timers. False when a part could not be created.
  bool OnCreate();
  // Takes the page dialogs from the form and marks the pages ready.
  void ActivateFrame();
  // The exit question; true when the user agrees.
  bool AskToExit() override;
  // The profile values, the port and the live timer.
  void OnExit() override;

  // Runs a command as its menu item or accelerator does, after committing
  // a value being typed (CommitPendingEdit); a command without a handler
  // goes to the page shown.
  void OnCommand(int commandId) override;
  void RepaintLiveView() override;
  // The frame owns the dialogs the model's pieces open.
  QWidget* DialogOwner() override { return this; }

  void OnAppAbout();
  void OnCommunication();
  // Stops the link, runs `dialog` (a modal transfer, setup or update) and
  // takes the port back with `countdown` polls of grace.
  void RunWithLinkStopped(const std::function<void()>& dialog,
                          int countdown = LinkEngine::kCountdownAfterDialog) {
    LinkedFrame::RunWithLinkStopped(dialog, countdown);
  }

  // Shows the status texts of panes 1 and 2 in their colours.
  void SetStatusPane(int pane, platform::COLORREF colour);
  void SetPaneColour(int pane, platform::COLORREF colour) override { SetStatusPane(pane, colour); }

  // FrameModel's window operations.
  void TrackLiveViews(int tab) override;
  void StoreCurrentPage() override;
  void CommitPendingEdit() override;
  void RefreshPageViews() override;
  void ShowCurrentPage() override;
  int CurrentTab() const override;
  void Update3DData(int tab) override;
  void Invalidate3DView() override;

  // The page view of a tab, or null.
  PageView* PageViewOf(int tab) const override;
  // The page dialog on a tab, where the main form's tab control keeps it;
  // null for a number that is no tab and before the form exists.
  CPageDialog* PageDialogOf(int tab) const;

  // Transfers with the ECU (TransferCommands.cpp). Each hands the port to
  // a modal transfer dialog and takes it back afterwards, whatever the
  // outcome (LinkEngine::kCountdownAfterDialog). SendPage writes page
  // 0..17 as the image holds it; ReadPage reads it and is true when the
  // image took the page.
  void SendPage(int pageId);
  bool ReadPage(int pageId);
  void SendPage0() { SendPage(kEngineParamsPage); }
  bool ReadPage0() { return ReadPage(kEngineParamsPage); }
  void OnSendData() override;
  void OnReadData() override;
  void OnSendAllData();
  void OnReadAllData();
  void OnEcuInformation();
  // The ECU's own datalog memory (erased and configured with `settings`,
  // or read into the PC datalog), in the one-page dialog's memory mode
  // over `parent`; the port comes back with kCountdownAfterMemory.
  DatalogMemoryResult RunDatalogMemory(MemoryOperation operation, const common::datalog::MemorySettings& settings,
                                       QWidget* parent) override;
  // The pop-ups the transfer commands look at: a curve editor moves its
  // page only while it is the active window; the oxygen page's view
  // reloads after its page was read.
  QWidget* IgnPwWnd = nullptr;
  QWidget* SpeedCorrWnd = nullptr;
  PageView* OxygenView = nullptr;

  CStatusBarWnd* StatusBar = nullptr;
  CMainFormView* MainView = nullptr;
  // The open 3D view's widget, repainted by Invalidate3DView; the 3D Graph
  // command sets it and clears it when the window closes.
  QPointer<QWidget> Page3DView;
 private:
  void CreateMenusAndToolBar();
  void AttachTransferCommands();
};

// Colours of the status panes.
constexpr platform::COLORREF kPaneRed = platform::RGB(255, 0, 0);
constexpr platform::COLORREF kPaneGreen = platform::RGB(0, 255, 0);

}  // namespace v9
