#pragma once
// The table window of the AFR-Analyze page: the read-only AfrMapGrid in a
// child window. The table menu opens as on the other map grids.
#include "v9/grids/AfrMapGrid.h"
#include "v9/grids/GridWindow.h"

namespace v9 {

class CTB3Wnd : public common::grids::GridWindowOf<GridWindow, AfrMapGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace v9
