#pragma once
// The table window of the trim tuning page: a TrimTuningGrid in a child
// window.
#include "v9/grids/GridWindow.h"
#include "v9/grids/TrimTuningGrid.h"

namespace v9 {

class CTB5Wnd : public common::grids::GridWindowOf<GridWindow, TrimTuningGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace v9
