/*
 * Opens the 3D map window as a child of the main frame and keeps the frame's view pointer and the
 * menu's check mark in step with it. The open window is recognised by its surface data, not by a
 * stored window pointer. When it closes, its Closed callback clears the pointer and the check
 * mark.
 */
#include "v9/live/Page3DCommand.h"

#include <QAction>
#include <QPointer>

#include "v9/app/CMainFrame.h"
#include "v9/app/PopupWindows.h"
#include "v9/live/CPage3DView.h"
#include "v9/live/CPage3DWnd.h"
#include "v9/res/Resources.h"

namespace v9 {

namespace {
// The menu item shows a check mark while the window is open.
void CheckItem(CMainFrame& frame, bool checked) {
  QAction* action = frame.Action(v9res::ID_3D_GRAPH);
  if (!action) return;
  action->setCheckable(true);
  action->setChecked(checked);
}
}  // namespace

void On3DGraph(CMainFrame& frame) {
  QPointer<QWidget> window;
  // Only a direct child whose view owns the surface the frame points to counts as the open window.
  for (CPage3DWnd* w : frame.findChildren<CPage3DWnd*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->View() && frame.Page3DSurface == &w->View()->Surface) window = w;
  bool created = false;
  ShowPopup(frame.Page3DWndOpen, window, [&frame, &created]() -> QWidget* {
    auto* wnd = new CPage3DWnd(frame, &frame);
    wnd->CreateFrame();
    // The frame repaints the open window's view.
    frame.Page3DView = wnd->View();
    // The view is captured by value and compared, so closing this window cannot clear a pointer
    // that already belongs to another view.
    wnd->Closed = [&frame, view = wnd->View()] {
      if (frame.Page3DView == view) frame.Page3DView = nullptr;
      CheckItem(frame, false);
    };
    CheckItem(frame, true);
    created = true;
    return wnd;
  }, QSize(500, 500));
  // Set only inside the factory, so the page is shown again only for a window that was just built.
  if (created) frame.ShowCurrentPage();
}

void Attach3DGraph(CMainFrame& frame) {
  frame.SetCommandHandler(v9res::ID_3D_GRAPH, [&frame] { On3DGraph(frame); });
}

}  // namespace v9
