/*
 * Opens the datalogger window on the menu command, keeps the item's check mark in step with it,
 * and passes captured records on to the open view.
 */
#include "v9/live/DataLoggerPopup.h"

#include <QAction>
#include <QAbstractScrollArea>
#include <QPointer>

#include "v9/app/CMainFrame.h"
#include "v9/app/PopupWindows.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/res/Resources.h"

namespace v9 {

namespace {
void CheckItem(CMainFrame& frame, bool checked) {
  if (QAction* action = frame.Action(v9res::ID_DATA_LOGGER)) {
    action->setCheckable(true);
    action->setChecked(checked);
  }
}

// The window deletes itself on closing; a QPointer then becomes null instead of dangling.
QPointer<QWidget>& DatalogWindow() {
  static QPointer<QWidget> window;
  return window;
}

// The open datalog view, told of every captured record.
QPointer<CMsDatalogView>& DatalogView() {
  static QPointer<CMsDatalogView> view;
  return view;
}
}  // namespace

void OnDataLogger(CMainFrame& frame) {
  ShowPopup(frame.DatalogWndOpen, DatalogWindow(), [&frame]() -> QWidget* {
    auto* wnd = new CMsDatalogWnd(frame, &frame);
    wnd->CreateFrame();
    DatalogView() = wnd->View();
    wnd->Closed = [&frame] {
      DatalogView() = nullptr;
      CheckItem(frame, false);
    };
    CheckItem(frame, true);
    return wnd;
  }, QSize(900, 500));
  // Qt toggles a checkable action when it is clicked, so the mark is set again from the real state
  // of the window, also when no new one was made.
  CheckItem(frame, frame.DatalogWndOpen);
}

void AttachDatalogger(CMainFrame& frame) {
  frame.SetCommandHandler(v9res::ID_DATA_LOGGER, [&frame] { OnDataLogger(frame); });
  // The live capture appends one record per live frame while recording.
  frame.AddLiveViewHook([&frame] {
    // Live frames also arrive while nothing is recorded, and those add no record to draw.
    if (frame.DatalogWndOpen && frame.DatalogRecording && DatalogView())
      DatalogView()->RecordAdded();
  });
}

}  // namespace v9
