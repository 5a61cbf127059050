/*
 * Hands the shared grid window this program's own table menu items.
 */
#include "v9/grids/GridWindow.h"

#include "v9/grids/TableMenu.h"

namespace v9 {

std::span<const common::grids::TableMenuItem> GridWindow::MenuItems() const { return kTableMenuItems; }

}  // namespace v9
