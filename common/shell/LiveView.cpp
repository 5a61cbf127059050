/*
 * Builds the right-button menu afresh for each request, so texts and check marks follow the
 * frame's present state, and passes a chosen id to SendCommand.
 */
#include "common/shell/LiveView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace common::shell {

QMenu* LiveView::CreateContextMenu() {
  const std::vector<LiveMenuCommand> commands = MenuCommands ? MenuCommands() : std::vector<LiveMenuCommand>{};
  if (commands.empty()) return nullptr;
  auto* menu = new QMenu(MenuTitle, this);
  for (const LiveMenuCommand& command : commands) {
    QAction* action = menu->addAction(command.text);
    action->setData(command.id);
    action->setCheckable(true);
    action->setChecked(command.checked);
    // The lambda needs its own copy: the command list is gone by the time an action is triggered.
    const int id = command.id;
    connect(action, &QAction::triggered, this, [this, id] {
      if (SendCommand) SendCommand(id);
    });
  }
  return menu;
}

void LiveView::contextMenuEvent(QContextMenuEvent* event) {
  setFocus();
  QMenu* menu = CreateContextMenu();
  if (!menu) return;
  // Without this each closed menu would stay alive as a child of the view.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace common::shell
