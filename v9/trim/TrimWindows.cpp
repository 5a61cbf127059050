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
#include "v9/trim/ManualMonitorLayout.h"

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

void RepaintOpenPopups(CMainFrame& frame, TrimPopups& w) {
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

// A curve editor's pop-up: shown again while open, otherwise made, noted
// in the frame and checked in the menu until it closes.
template <class Wnd>
void ShowCurveEditor(CMainFrame& frame, bool& open, QPointer<QWidget>& slot, QWidget*& current, int commandId) {
  ShowPopup(open, slot, [&frame, &current, commandId]() -> QWidget* {
    auto* wnd = new Wnd(frame, &frame);
    wnd->CreateFrame();
    current = wnd;
    wnd->Closed = [&frame, &current, wnd, commandId] {
      if (current == wnd) current = nullptr;
      CheckItem(frame, commandId, false);
    };
    CheckItem(frame, commandId, true);
    return wnd;
  }, QSize(900, 500));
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
  ShowCurveEditor<CMsIgnPwWnd>(frame, frame.IgnPwWndOpen, PopupsOf(frame).ignPw, frame.IgnPwWnd,
                               v9res::ID_PULSE_WIDTH_ADJUST);
}

void OnSpeedCorrection(CMainFrame& frame) {
  ShowCurveEditor<CMsSpeedCrrWnd>(frame, frame.SpeedCorrWndOpen, PopupsOf(frame).speedCorr, frame.SpeedCorrWnd,
                                  v9res::ID_SPEED_CORRECTION_ADJUST);
}

void OnManualSetup(CMainFrame& frame) {
  TrimPopups& w = PopupsOf(frame);
  ShowPopup(frame.ManualWndOpen, w.manual, [&frame]() -> QWidget* {
    auto* wnd = new CUsManualWnd(frame, &frame);
    wnd->CreateFrame();
    return wnd;
  }, QSize(kManualClientWidth, kManualClientHeight));
}

void AttachTrimWindows(CMainFrame& frame) {
  frame.SetCommandHandler(v9res::ID_OXYGEN_CHARACTERISTICS, [&frame] { OnOxygenSensor(frame); });
  frame.SetCommandHandler(v9res::ID_PULSE_WIDTH_ADJUST, [&frame] { OnPulseWidthAdjust(frame); });
  frame.SetCommandHandler(v9res::ID_SPEED_CORRECTION_ADJUST, [&frame] { OnSpeedCorrection(frame); });
  frame.SetCommandHandler(v9res::ID_MANUAL_SETUP, [&frame] { OnManualSetup(frame); });
  // Found once: the hook runs on every live frame.
  TrimPopups& popups = PopupsOf(frame);
  frame.AddLiveViewHook([&frame, &popups] { RepaintOpenPopups(frame, popups); });
}

}  // namespace v9
