/*
 * Keeps one hosted view at the size of its window and passes moves and closing on to the subclass
 * hooks. hosted_ is a QPointer, so a view deleted elsewhere reads as null and is skipped.
 */
#include "common/view3d/PopupHost.h"

#include <QCloseEvent>

#include "platform/widgets/OwnedWindow.h"

namespace common::view3d {

PopupHost::PopupHost(QWidget* owner, Qt::WindowFlags buttons, bool deleteOnClose)
    : QWidget(owner, platform::OwnedWindowFlags(buttons)) {
  if (deleteOnClose) setAttribute(Qt::WA_DeleteOnClose);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void PopupHost::Host(QWidget* view, bool show) {
  hosted_ = view;
  if (!view) return;
  // setParent hides the view, so it needs a show afterwards.
  if (view->parentWidget() != this) view->setParent(this);
  view->setGeometry(rect());
  if (show) view->show();
}

void PopupHost::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!hosted_) return;
  hosted_->setGeometry(0, 0, width(), height());
  hosted_->update();
}

void PopupHost::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  RepaintLiveView();
  if (hosted_) hosted_->update();
}

void PopupHost::closeEvent(QCloseEvent* event) {
  ReleaseFrame();
  // Runs before any delete-on-close takes effect, so the window still exists for the callback.
  if (Closed) Closed();
  QWidget::closeEvent(event);
}

}  // namespace common::view3d
