#pragma once
// The frame of a pop-up tool window (curve editors, manual trim monitor):
// an owned top-level window of the main window that hosts one view filling
// its client area, clears its open flag when it closes and is deleted then.
// Enter and R pressed in it run the main window's "Send Data..." and
// "Read Data..." with the pop-up still the active window.
#include "common/view3d/PopupHost.h"

namespace v9 {

class FrameModel;

class PopupFrameWnd : public common::view3d::PopupHost {
  Q_OBJECT
 public:
  // `openFlag` is the frame's flag of this window; `owner` the main window
  // (may be null in tests).
  PopupFrameWnd(FrameModel& frame, bool& openFlag, QWidget* owner);

  // Sets the title and puts the view in; the window owns the view.
  void CreateFrame(const QString& title, QWidget* view);

  FrameModel& Frame;
  QWidget* View = nullptr;

 protected:
  void RepaintLiveView() override;
  void ReleaseFrame() override { openFlag_ = false; }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool& openFlag_;
};

}  // namespace v9
