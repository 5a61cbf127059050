#pragma once
// The live monitor view above the page tabs, as the main form sees it.
#include <QWidget>
#include <functional>

namespace v9 {

class FrameModel;

class CLiveViewBase : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // Shows the live values while set, zeros otherwise.
  bool LiveEnabled = false;
  // The width the view's instruments need, worked out as it paints.
  int PreferredWidth = 200;
  // Called after the view has painted itself (the form lays out again).
  std::function<void()> AfterPaint;
  // Repaints for new live values; a view that knows what it painted
  // repaints only what they change.
  virtual void RefreshLive() { update(); }
};

using LiveViewFactory = CLiveViewBase* (*)(FrameModel& frame, QWidget* parent);
void SetLiveViewFactory(LiveViewFactory factory);
CLiveViewBase* CreateLiveView(FrameModel& frame, QWidget* parent);

}  // namespace v9
