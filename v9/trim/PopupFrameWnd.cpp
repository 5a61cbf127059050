#include "v9/trim/PopupFrameWnd.h"

#include <QKeyEvent>

#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/core/FrameModel.h"
#include "v9/app/LiveViewBase.h"
#include "v9/res/Resources.h"

namespace v9 {

PopupFrameWnd::PopupFrameWnd(FrameModel& frame, bool& openFlag, QWidget* owner)
    : PopupHost(owner, Qt::WindowMinimizeButtonHint, true), Frame(frame), openFlag_(openFlag) {}

void PopupFrameWnd::CreateFrame(const QString& title, QWidget* view) {
  setWindowTitle(title);
  View = view;
  Host(view, true);
}

QWidget* PopupFrameWnd::LiveView() const { return common::view3d::MainFormLiveView<CMainFrame>(&Frame); }

void PopupFrameWnd::keyPressEvent(QKeyEvent* event) {
  auto* main = dynamic_cast<CMainFrame*>(&Frame);
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (main && plain) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        main->OnCommand(v9res::ID_SEND_DATA);
        return;
      case Qt::Key_R:
        if (!(event->modifiers() & Qt::ShiftModifier)) {
          main->OnCommand(v9res::ID_READ_DATA);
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
