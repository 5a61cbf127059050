#pragma once
// The window side of the program's grids: the shared grid window with the
// program's table menu.
#include "common/grids/GridWindow.h"

namespace v9 {

class GridWindow : public common::grids::GridWindow {
 public:
  using common::grids::GridWindow::GridWindow;
  std::span<const common::grids::TableMenuItem> MenuItems() const override;
};

}  // namespace v9
