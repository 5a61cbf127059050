#include "v9/trim/CurveEditorWnd.h"

#include "v9/core/FrameModel.h"

namespace v9 {

CMsIgnPwWnd::CMsIgnPwWnd(FrameModel& frame, QWidget* owner)
    : PopupFrameWnd(frame, frame.IgnPwWndOpen, owner) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
}

void CMsIgnPwWnd::CreateFrame() {
  view_ = new CMsIgnPwView(Frame, this);
  PopupFrameWnd::CreateFrame(
      QStringLiteral("EFI-Torquill v9 - Ignition pulse width adjust view..."), view_);
  view_->OnInitialUpdate();
  view_->setFocus();
}

CMsSpeedCrrWnd::CMsSpeedCrrWnd(FrameModel& frame, QWidget* owner)
    : PopupFrameWnd(frame, frame.SpeedCorrWndOpen, owner) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
}

void CMsSpeedCrrWnd::CreateFrame() {
  view_ = new CMsSpeedCrrView(Frame, this);
  PopupFrameWnd::CreateFrame(QStringLiteral("Speed Correction Adjust View..."), view_);
  view_->OnInitialUpdate();
  view_->setFocus();
}

}  // namespace v9
