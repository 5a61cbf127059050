#include "v9/live/CPage3DWnd.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWheelEvent>

#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/core/FrameModel.h"
#include "v9/app/LiveViewBase.h"
#include "v9/live/CPage3DView.h"

namespace v9 {

CPage3DWnd::CPage3DWnd(FrameModel& frame, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      MainFrame(&frame) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("ECM-Torquill v9 - 3D View..."));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

CPage3DWnd::~CPage3DWnd() {
  // While the main window is being destroyed its frame data are gone
  // already: the view must not touch them.
  QWidget* owner = parentWidget();
  if (owner && !dynamic_cast<FrameModel*>(owner)) {
    if (view_) view_->MainFrame = nullptr;
    return;
  }
  ReleaseFrame();
}

void CPage3DWnd::CreateFrame() {
  view_ = new CPage3DView(*MainFrame, this);
  view_->setGeometry(rect());
  // The off-screen platform (headless runs) cannot compose OpenGL widgets
  // into a window; the view then only holds its data.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) view_->show();
  MainFrame->Page3DSurface = &view_->Surface;
  if (auto* main = dynamic_cast<CMainFrame*>(MainFrame)) main->Page3DView = view_;
  Created = 1;
}

void CPage3DWnd::ReleaseFrame() {
  // A window opened again meanwhile keeps its own fields.
  SurfaceData*& surface = MainFrame->Page3DSurface;
  if (surface && (!view_ || surface != &view_->Surface)) return;
  MainFrame->Page3DWndOpen = false;
  surface = nullptr;
  if (auto* main = dynamic_cast<CMainFrame*>(MainFrame))
    if (main->Page3DView == view_) main->Page3DView = nullptr;
}

void CPage3DWnd::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (view_) view_->setGeometry(0, 0, width(), height());
}

void CPage3DWnd::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (auto* main = dynamic_cast<CMainFrame*>(MainFrame))
    if (main->MainView && main->MainView->LiveView) main->MainView->LiveView->update();
  if (view_) view_->update();
}

void CPage3DWnd::wheelEvent(QWheelEvent* event) {
  if (!Created || !view_) return QWidget::wheelEvent(event);
  view_->Turn.Zoom(event->angleDelta().y());
  view_->update();
  event->accept();
}

void CPage3DWnd::closeEvent(QCloseEvent* event) {
  ReleaseFrame();
  if (Closed) Closed();
  QWidget::closeEvent(event);
}

}  // namespace v9
