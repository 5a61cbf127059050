#include "v9/trim/TrimWindows.h"

#include <QAction>
#include <QPointer>

#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/PopupWindows.h"
#include "v9/res/Resources.h"
#include "v9/trim/CMsOxygenInDlg.h"
#include "v9/trim/CMsOxygenInView.h"
#include "v9/trim/CUsManualView.h"
#include "v9/trim/CurveEditorWnd.h"

namespace v9 {

namespace {

// The open pop-ups of each main window.
struct TrimPopups {
  QPointer<QWidget> ignPw, speedCorr, manual;
};

TrimPopups& PopupsOf(CMainFrame& frame) {
  // One record per main window, kept as a child object of it.
  static const char* kName = "TrimPopups";
  struct Holder : QObject {
    TrimPopups popups;
  };
  auto* holder = dynamic_cast<Holder*>(
      frame.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
  if (!holder) {
    holder = new Holder;
    holder->setObjectName(QString::fromLatin1(kName));
    holder->setParent(&frame);
  }
  return holder->popups;
}

// The menu item shows a check mark while its window is open.
void CheckItem(CMainFrame& frame, int commandId, bool checked) {
  QAction* action = frame.Action(commandId);
  if (!action) return;
  action->setCheckable(true);
  action->setChecked(checked);
}

void RepaintOpenPopups(CMainFrame& frame) {
  TrimPopups& w = PopupsOf(frame);
  if (frame.IgnPwWndOpen && w.ignPw)
    if (auto* view = static_cast<CMsIgnPwWnd*>(w.ignPw.data())->EditorView()) {
      view->LiveRpmMarker = frame.LiveRpm;
      view->update();
    }
  if (frame.SpeedCorrWndOpen && w.speedCorr)
    if (auto* view = static_cast<CMsSpeedCrrWnd*>(w.speedCorr.data())->EditorView()) view->update();
  if (frame.OxygenDlgOpen && frame.OxygenView)
    if (QWidget* view = frame.OxygenView->ViewWidget()) view->update();
  if (frame.ManualWndOpen && w.manual)
    if (auto* view = static_cast<CUsManualWnd*>(w.manual.data())->MonitorView()) view->update();
}

}  // namespace

void OnOxygenSensor(CMainFrame& frame) {
  // A new dialog window, view and grid for every run.
  CMsOxygenInDlg dlg(frame, &frame);
  frame.OxygenView = dlg.View;
  platform::RunModal(dlg);
  frame.OxygenDlgOpen = false;
  frame.OxygenView = nullptr;
}

void OnPulseWidthAdjust(CMainFrame& frame) {
  TrimPopups& w = PopupsOf(frame);
  ShowPopup(frame.IgnPwWndOpen, w.ignPw, [&frame]() -> QWidget* {
    auto* wnd = new CMsIgnPwWnd(frame, &frame);
    wnd->CreateFrame();
    frame.IgnPwWnd = wnd;
    wnd->Closed = [&frame, wnd] {
      if (frame.IgnPwWnd == wnd) frame.IgnPwWnd = nullptr;
      CheckItem(frame, v9res::ID_PULSE_WIDTH_ADJUST, false);
    };
    CheckItem(frame, v9res::ID_PULSE_WIDTH_ADJUST, true);
    return wnd;
  }, QSize(900, 500));
}

void OnSpeedCorrection(CMainFrame& frame) {
  TrimPopups& w = PopupsOf(frame);
  ShowPopup(frame.SpeedCorrWndOpen, w.speedCorr, [&frame]() -> QWidget* {
    auto* wnd = new CMsSpeedCrrWnd(frame, &frame);
    wnd->CreateFrame();
    frame.SpeedCorrWnd = wnd;
    wnd->Closed = [&frame, wnd] {
      if (frame.SpeedCorrWnd == wnd) frame.SpeedCorrWnd = nullptr;
      CheckItem(frame, v9res::ID_SPEED_CORRECTION_ADJUST, false);
    };
    CheckItem(frame, v9res::ID_SPEED_CORRECTION_ADJUST, true);
    return wnd;
  }, QSize(900, 500));
}

void OnManualSetup(CMainFrame& frame) {
  TrimPopups& w = PopupsOf(frame);
  ShowPopup(frame.ManualWndOpen, w.manual, [&frame]() -> QWidget* {
    auto* wnd = new CUsManualWnd(frame, &frame);
    wnd->CreateFrame();
    return wnd;
  }, QSize(720, 500));
}

void AttachTrimWindows(CMainFrame& frame) {
  frame.SetCommandHandler(v9res::ID_OXYGEN_CHARACTERISTICS, [&frame] { OnOxygenSensor(frame); });
  frame.SetCommandHandler(v9res::ID_PULSE_WIDTH_ADJUST, [&frame] { OnPulseWidthAdjust(frame); });
  frame.SetCommandHandler(v9res::ID_SPEED_CORRECTION_ADJUST, [&frame] { OnSpeedCorrection(frame); });
  frame.SetCommandHandler(v9res::ID_MANUAL_SETUP, [&frame] { OnManualSetup(frame); });
  frame.AddLiveViewHook([&frame] { RepaintOpenPopups(frame); });
}

}  // namespace v9
