#pragma once
// The pop-up windows of the two curve editors, each hosting its view.
#include "v9/trim/CurveEditorView.h"
#include "v9/trim/PopupFrameWnd.h"

namespace v9 {

class CMsIgnPwWnd : public PopupFrameWnd {
  Q_OBJECT
 public:
  CMsIgnPwWnd(FrameModel& frame, QWidget* owner);
  // Creates the view and binds it to the frame.
  void CreateFrame();
  CMsIgnPwView* EditorView() const { return view_; }

 private:
  CMsIgnPwView* view_ = nullptr;
};

class CMsSpeedCrrWnd : public PopupFrameWnd {
  Q_OBJECT
 public:
  CMsSpeedCrrWnd(FrameModel& frame, QWidget* owner);
  void CreateFrame();
  CMsSpeedCrrView* EditorView() const { return view_; }

 private:
  CMsSpeedCrrView* view_ = nullptr;
};

}  // namespace v9
