#pragma once
// The live view of the main form, as the core sees it: a ready flag that
// the frame sets once the pages are ready, the width it last drew (the
// form lays out by it) and the AFR-meter menu. The live display itself
// registers its own view; a plain strip stands in until then.
#include <QWidget>
#include <functional>

namespace mini {

class FrameModel;

class CLiveViewBase : public QWidget {
  Q_OBJECT
 public:
  explicit CLiveViewBase(QWidget* parent = nullptr) : QWidget(parent) {}

  // Set by the frame's ActivateFrame; no frame values are drawn before.
  bool Ready = false;
  // The width the view last drew.
  int DrawnWidth = 200;
  // Run when the view's own size changes (the form's layout).
  std::function<void()> OnResized;
  // Sends a command of the view's menu to the frame.
  std::function<void(int commandId)> SendCommand;
  // Repaints for new live values; a view that knows what it painted
  // repaints only what they change.
  virtual void RefreshLive() { update(); }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
};

using LiveViewFactory = CLiveViewBase* (*)(FrameModel& frame, QWidget* parent);
void SetLiveViewFactory(LiveViewFactory factory);
CLiveViewBase* CreateLiveView(FrameModel& frame, QWidget* parent);

}  // namespace mini
