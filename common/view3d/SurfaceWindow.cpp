/*
 * Keeps one hosted view as large as the pop-up window, passes the wheel to its zoom and, on
 * closing, releases the frame before calling Closed.
 */
#include "common/view3d/SurfaceWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWheelEvent>

namespace common::view3d {

SurfaceWindow::SurfaceWindow(const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  // Closing destroys the window, so it must be created with new, and a plain pointer kept
  // elsewhere dangles afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void SurfaceWindow::Host(SurfaceView* view) {
  hosted_ = view;
  view->setGeometry(rect());
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) view->show();
}

void SurfaceWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize can arrive before Host has set a view.
  if (!hosted_) return;
  hosted_->setGeometry(0, 0, width(), height());
  hosted_->update();
}

void SurfaceWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (QWidget* live = LiveView()) live->update();
  if (hosted_) hosted_->update();
}

void SurfaceWindow::wheelEvent(QWheelEvent* event) {
  if (!hosted_) return QWidget::wheelEvent(event);
  if (event->angleDelta().y() > 0)
    hosted_->ZoomIn();
  else
    hosted_->ZoomOut();
  event->accept();
}

void SurfaceWindow::closeEvent(QCloseEvent* event) {
  // Released first, so Closed runs with the frame already let go; the window itself is deleted
  // only after this handler returns.
  ReleaseFrame();
  if (Closed) Closed();
  QWidget::closeEvent(event);
}

}  // namespace common::view3d
