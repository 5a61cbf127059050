#pragma once
// The pop-up windows of the two curve editors, each hosting its view.
#include "v9/trim/CurveEditorView.h"
#include "v9/trim/PopupFrameWnd.h"

namespace v9 {

// A curve editor's pop-up: resizable and maximizable, its view of type
// EditorViewT made by CreateFrame, bound to the frame and given the focus.
template <class EditorViewT>
class CurveEditorPopup : public PopupFrameWnd {
 public:
  CurveEditorPopup(FrameModel& frame, bool& open, QWidget* owner, const QString& title)
      : PopupFrameWnd(frame, open, owner), title_(title) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  }
  // Creates the view and binds it to the frame.
  void CreateFrame() {
    view_ = new EditorViewT(Frame, this);
    PopupFrameWnd::CreateFrame(title_, view_);
    view_->OnInitialUpdate();
    view_->setFocus();
  }
  EditorViewT* EditorView() const { return view_; }

 private:
  QString title_;
  EditorViewT* view_ = nullptr;
};

class CMsIgnPwWnd : public CurveEditorPopup<CMsIgnPwView> {
  Q_OBJECT
 public:
  CMsIgnPwWnd(FrameModel& frame, QWidget* owner);
};

class CMsSpeedCrrWnd : public CurveEditorPopup<CMsSpeedCrrView> {
  Q_OBJECT
 public:
  CMsSpeedCrrWnd(FrameModel& frame, QWidget* owner);
};

}  // namespace v9
