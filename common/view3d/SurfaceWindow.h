#pragma once
// The pop-up window of the 3D map view: a pop-up host with a title of the
// program's, deleted when closed, whose one surface view fills it. While
// it is open the frame's Page3DSurface points at the view's block; closing
// the window, or the window going while its frame stays, hands that pointer
// and the frame's Page3DWndOpen back by the view's rule. A window that goes
// with the main window leaves the frame alone: its data are gone already.
#include <QGuiApplication>
#include <QString>
#include <QWheelEvent>

#include "common/view3d/PopupHost.h"
#include "common/view3d/SurfaceBlock.h"
#include "common/view3d/SurfaceOwner.h"

namespace common::view3d {

// What the wheel over the window does to the view: turn the zoom by the
// wheel's delta, or step it in (a forward turn) or out (any other).
enum class WheelZoom { ByDelta, InSteps };

// `ViewType` is the program's FrameSurfaceView; the program's window
// creates it with the window as its parent and hosts it with HostView.
template <class ViewType>
class SurfaceWindow : public PopupHost {
 public:
  using Frame = typename ViewType::FrameType;

  // `owner` is the main window, a SurfaceOwner (may be null in tests).
  SurfaceWindow(Frame& frame, const QString& title, WheelZoom wheel, QWidget* owner)
      : PopupHost(owner, Qt::WindowMinMaxButtonsHint, true), MainFrame(&frame), wheel_(wheel) {
    setWindowTitle(title);
  }
  ~SurfaceWindow() override {
    // While the main window is being destroyed its frame data are gone
    // already (it is no SurfaceOwner any more): the view must not touch
    // them.
    QWidget* owner = parentWidget();
    if (owner && !dynamic_cast<SurfaceOwner*>(owner)) {
      if (view_) view_->MainFrame = nullptr;
      return;
    }
    SurfaceWindow::ReleaseFrame();
  }

  ViewType* View() const { return view_; }

  Frame* MainFrame;

 protected:
  // Puts `view` in the window and hands its block to the frame. The
  // off-screen platform (headless runs) cannot compose OpenGL widgets into
  // a window; the view then only holds its data.
  void HostView(ViewType* view) {
    view_ = view;
    Host(view, QGuiApplication::platformName() != QLatin1String("offscreen"));
    MainFrame->Page3DSurface = &view->Surface;
  }
  void ReleaseFrame() override { ReleaseSurface(*MainFrame, view_ ? &view_->Surface : nullptr, ViewType::kRelease); }

  void wheelEvent(QWheelEvent* event) override {
    if (!view_) return QWidget::wheelEvent(event);
    const int delta = event->angleDelta().y();
    if (wheel_ == WheelZoom::ByDelta) {
      view_->Turn.Zoom(delta);
      view_->update();
    } else if (delta > 0) {
      view_->ZoomIn();
    } else {
      view_->ZoomOut();
    }
    event->accept();
  }

 private:
  WheelZoom wheel_;
  ViewType* view_ = nullptr;
};

}  // namespace common::view3d
