#include "mini/live/Cpg3DWnd.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWheelEvent>

#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/LiveViewBase.h"
#include "mini/live/Cpg3DView.h"

namespace mini {

Cpg3DWnd::Cpg3DWnd(FrameModel& frame, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      MainFrame(&frame) {
  setWindowTitle(QStringLiteral("EFI-Torquill v8.8 - 3D View..."));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

Cpg3DWnd::~Cpg3DWnd() {
  // While the main window is being destroyed its frame data are gone
  // already: the view must not touch them.
  QWidget* owner = parentWidget();
  if (view_ && owner && !dynamic_cast<CMainFrame*>(owner)) view_->MainFrame = nullptr;
}

void Cpg3DWnd::CreateFrame() {
  view_ = new Cpg3DView(MainFrame, this);
  view_->setGeometry(rect());
  // The off-screen platform (headless runs) cannot compose OpenGL widgets
  // into a window; the view then only holds its data.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) view_->show();
  MainFrame->Page3DSurface = &view_->Surface;
  WheelEnabled = 1;
}

void Cpg3DWnd::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (view_) {
    view_->setGeometry(0, 0, width(), height());
    view_->update();
  }
}

void Cpg3DWnd::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (auto* main = dynamic_cast<CMainFrame*>(MainFrame))
    if (main->MainView && main->MainView->LiveView) main->MainView->LiveView->update();
  if (view_) view_->update();
}

void Cpg3DWnd::wheelEvent(QWheelEvent* event) {
  if (!WheelEnabled || !view_) return QWidget::wheelEvent(event);
  if (event->angleDelta().y() > 0)
    view_->ZoomIn();
  else
    view_->ZoomOut();
  event->accept();
}

void Cpg3DWnd::closeEvent(QCloseEvent* event) {
  if (view_ && MainFrame->Page3DSurface == &view_->Surface) {
    MainFrame->Page3DSurface = nullptr;
    MainFrame->Page3DWndOpen = 0;
  }
  QWidget::closeEvent(event);
}

}  // namespace mini
