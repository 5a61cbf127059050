#pragma once
// The live monitor view above the page tabs, as the main form sees it; the
// live display registers its own view, a blank panel stands in until then.
#include "common/shell/LiveView.h"

namespace v9 {

class FrameModel;

class CLiveViewBase : public common::shell::LiveView {
  Q_OBJECT
 public:
  using LiveView::LiveView;
};

using LiveViewFactory = CLiveViewBase* (*)(FrameModel& frame, QWidget* parent);
void SetLiveViewFactory(LiveViewFactory factory);
CLiveViewBase* CreateLiveView(FrameModel& frame, QWidget* parent);

}  // namespace v9
