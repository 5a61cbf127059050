#pragma once
// The table menu that every grid window opens on the right mouse button.
// Its commands are the page views'; the grid only shows the menu and
// passes the chosen command id on.
#include <QString>

class QMenu;
class QWidget;

namespace v9 {

enum TableCommandId : int {
  ID_TABLE_INTERPOLATE = 32771,
  ID_TABLE_INCREASE = 32772,
  ID_TABLE_DECREASE = 32773,
  ID_TABLE_SETUP_INCDEC = 32774,
  ID_TABLE_CLEAR_AFR = 32775,
  ID_TABLE_COPY_TO_OTHER_MAP = 32804,
};

struct TableMenuItem {
  int commandId;  // 0 for a separator
  const char* text;
};

// The items in menu order, separators included.
extern const TableMenuItem kTableMenuItems[10];

// A new popup "table menu" with those items; each action's data is its
// command id. The caller owns the menu.
QMenu* TableMenu(QWidget* parent);

}  // namespace v9
