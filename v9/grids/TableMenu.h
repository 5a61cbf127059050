#pragma once
// The program's table menu, which its grid windows open on the right
// mouse button.
#include <QString>

#include "common/grids/TableMenu.h"
#include "v9/res/Resources.h"

class QMenu;
class QWidget;

namespace v9 {

// The table commands among the program's command ids.
enum TableCommandId : int {
  ID_TABLE_INTERPOLATE = v9res::ID_INTERPOLATE,
  ID_TABLE_INCREASE = v9res::ID_INCREASE,
  ID_TABLE_DECREASE = v9res::ID_DECREASE,
  ID_TABLE_SETUP_INCDEC = v9res::ID_SETUP_INCDEC,
  ID_TABLE_CLEAR_AFR = v9res::ID_CLEAR_AFR_DISPLAY,
  ID_TABLE_COPY_TO_OTHER_MAP = v9res::ID_COPY_TO_ANOTHER_MAP,
};

using TableMenuItem = common::grids::TableMenuItem;

// The items in menu order, separators included.
extern const TableMenuItem kTableMenuItems[10];

// A new popup "table menu" with those items; each action's data is its
// command id. The caller owns the menu.
QMenu* TableMenu(QWidget* parent);

}  // namespace v9
