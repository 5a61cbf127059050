#pragma once
// The table menu that a grid window opens on the right mouse button, built
// from its program's list of items. Its commands are the page views'; the
// grid only shows the menu and passes the chosen command id on.
#include <span>

class QMenu;
class QWidget;

namespace common::grids {

struct TableMenuItem {
  int commandId;  // 0 for a separator
  const char* text;
};

// A new popup "table menu" with the items in order; each action's data is
// its command id. The caller owns the menu.
QMenu* BuildTableMenu(QWidget* parent, std::span<const TableMenuItem> items);

}  // namespace common::grids
