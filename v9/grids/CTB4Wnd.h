#pragma once
// The table window of the trim parameter page: a TrimParameterGrid in a
// child window.
#include "v9/grids/GridWindow.h"
#include "v9/grids/TrimParameterGrid.h"

namespace v9 {

class CTB4Wnd : public common::grids::GridWindowOf<GridWindow, TrimParameterGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace v9
