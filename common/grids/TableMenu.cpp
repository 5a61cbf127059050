/*
 * Builds a popup menu from a list of items; an item with id 0 becomes a separator and its text is
 * not read.
 */
#include "common/grids/TableMenu.h"

#include <QMenu>

namespace common::grids {

QMenu* BuildTableMenu(QWidget* parent, std::span<const TableMenuItem> items) {
  auto* menu = new QMenu(QStringLiteral("table menu"), parent);
  for (const TableMenuItem& item : items) {
    if (item.commandId == 0) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromLatin1(item.text));
    action->setData(item.commandId);
  }
  return menu;
}

}  // namespace common::grids
