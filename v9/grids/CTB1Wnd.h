#pragma once
// The table window of the map pages: a MapGrid in a child window.
#include "v9/grids/GridWindow.h"
#include "v9/grids/MapGrid.h"

namespace v9 {

class CTB1Wnd : public common::grids::GridWindowOf<GridWindow, MapGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace v9
