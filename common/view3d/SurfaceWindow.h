#pragma once
// The pop-up window of the 3D map view: a top-level window owned by the
// main window, white, deleted when closed, with one surface view filling
// it. While it is open the frame's Page3DSurface points at the view's
// block; closing it hands that pointer and the frame's Page3DWndOpen back.
// A program's window gives its title, creates its own view and names the
// main form's live view, which repaints when the window moves.
#include <QString>
#include <QWidget>
#include <functional>

#include "common/view3d/SurfaceBlock.h"

namespace common::view3d {

class SurfaceWindow : public QWidget {
  Q_OBJECT
 public:
  // `owner` is the main window (may be null in tests).
  SurfaceWindow(const QString& title, QWidget* owner);

  // Run when the window closes, after the frame's fields were cleared.
  std::function<void()> Closed;

 protected:
  // Puts `view` in the window, filling it. The off-screen platform
  // (headless runs) cannot compose OpenGL widgets into a window; the view
  // then only holds its data.
  void Host(SurfaceView* view);
  // The main form's live view; null when there is none.
  virtual QWidget* LiveView() const = 0;
  // Hands the frame's fields back.
  virtual void ReleaseFrame() = 0;

  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  // Once the view exists, the view's own wheel zoom: in for a positive
  // delta, out for zero or less.
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  SurfaceView* hosted_ = nullptr;
};

// The window of a program's frame and view types: the view's block goes to
// the frame when the view is hosted and comes back when the window closes
// or the view goes.
template <class Frame, class ViewType>
class FrameSurfaceWindow : public SurfaceWindow {
 public:
  FrameSurfaceWindow(Frame& frame, const QString& title, QWidget* owner)
      : SurfaceWindow(title, owner), MainFrame(&frame) {}
  ~FrameSurfaceWindow() override {
    // While the main window is being destroyed its frame data are gone
    // already: the view must not touch them.
    QWidget* owner = parentWidget();
    if (view_ && owner && !dynamic_cast<Frame*>(owner)) view_->MainFrame = nullptr;
  }

  ViewType* View() const { return view_; }

  Frame* MainFrame;

 protected:
  // Puts `view` in the window and hands its block to the frame.
  void HostView(ViewType* view) {
    view_ = view;
    Host(view);
    MainFrame->Page3DSurface = &view->Surface;
  }
  void ReleaseFrame() override {
    if (view_) ReleaseSurface(*MainFrame, view_->Surface);
  }

 private:
  ViewType* view_ = nullptr;
};

}  // namespace common::view3d
