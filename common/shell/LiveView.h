#pragma once
// The live view above the page tabs, as the main form sees it: the flag
// that lets it show live values, the width it needs and the form's layout
// to run when that width or its size changed.
#include <QWidget>
#include <functional>

namespace common::shell {

class LiveView : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // Shows the live values while set (from the frame's activation on).
  bool LiveEnabled = false;
  // The width the view's instruments need, worked out as it paints.
  int PreferredWidth = 200;
  // The form's layout.
  std::function<void()> Relayout;
  // Repaints for new live values; a view that knows what it painted
  // repaints only what they change.
  virtual void RefreshLive() { update(); }
};

}  // namespace common::shell
