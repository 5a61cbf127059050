/*
 * Hosts a single view in a top-level pop-up and passes the live repaint and the plain Enter and R
 * keys on to the main window held in the frame model. That pointer is read afresh at each use:
 * while it is null, a repaint does nothing and keys get the default handling.
 */
#include "v9/trim/PopupFrameWnd.h"

#include <QKeyEvent>

#include "v9/core/FrameModel.h"
#include "v9/core/WindowCommands.h"
#include "v9/res/Resources.h"

namespace v9 {

PopupFrameWnd::PopupFrameWnd(FrameModel& frame, bool& openFlag, QWidget* owner)
    : PopupHost(owner, Qt::WindowMinimizeButtonHint, true), Frame(frame), openFlag_(openFlag) {}

void PopupFrameWnd::CreateFrame(const QString& title, QWidget* view) {
  setWindowTitle(title);
  View = view;
  Host(view, true);
}

void PopupFrameWnd::RepaintLiveView() {
  if (Frame.Window) Frame.Window->RepaintLiveView();
}

void PopupFrameWnd::keyPressEvent(QKeyEvent* event) {
  WindowCommands* window = Frame.Window;
  // The keypad modifier is not tested here, so the keypad's Enter counts as plain too.
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (window && plain) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        window->OnCommand(v9res::ID_SEND_DATA);
        return;
      case Qt::Key_R:
        if (!(event->modifiers() & Qt::ShiftModifier)) {
          window->OnCommand(v9res::ID_READ_DATA);
          return;
        }
        break;
      default:
        break;
    }
  }
  QWidget::keyPressEvent(event);
}

}  // namespace v9
