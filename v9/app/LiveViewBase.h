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

// Where the live monitor registers its view; until it does, a dark panel
// as wide as its instruments would be.
inline common::shell::LiveViewSlot<CLiveViewBase, FrameModel> LiveViews({200, 5.9});

}  // namespace v9
