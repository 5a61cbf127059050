#pragma once
// The table window of the oxygen-sensor page: an OxygenGrid in a child
// window. It has no table menu: the right mouse button only gives it the
// focus.
#include "v9/grids/GridWindow.h"
#include "v9/grids/OxygenGrid.h"

namespace v9 {

class CTB6Wnd : public common::grids::GridWindowOf<GridWindow, OxygenGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
  std::span<const common::grids::TableMenuItem> MenuItems() const override { return {}; }
};

}  // namespace v9
