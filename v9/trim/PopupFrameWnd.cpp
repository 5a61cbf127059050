#include "v9/trim/PopupFrameWnd.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/core/FrameModel.h"
#include "v9/app/LiveViewBase.h"
#include "v9/res/Resources.h"

namespace v9 {

PopupFrameWnd::PopupFrameWnd(FrameModel& frame, bool& openFlag, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Frame(frame),
      openFlag_(openFlag) {
  setAttribute(Qt::WA_DeleteOnClose);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void PopupFrameWnd::CreateFrame(const QString& title, QWidget* view) {
  setWindowTitle(title);
  View = view;
  if (View) {
    View->setParent(this);
    View->setGeometry(rect());
    View->show();
  }
}

void PopupFrameWnd::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (View) View->setGeometry(0, 0, width(), height());
}

void PopupFrameWnd::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (auto* main = dynamic_cast<CMainFrame*>(&Frame))
    if (main->MainView && main->MainView->LiveView) main->MainView->LiveView->update();
  if (View) View->update();
}

void PopupFrameWnd::closeEvent(QCloseEvent* event) {
  openFlag_ = false;
  if (Closed) Closed();
  QWidget::closeEvent(event);
}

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
