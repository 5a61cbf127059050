#pragma once
// A program's main window as its commands see it: the menu items, keys and
// tool-bar buttons of the command table, the handler of each command, and
// the window's own rule for running a command.
#include <QMainWindow>
#include <functional>

#include "common/shell/CommandTable.h"

class QToolBar;

namespace common::shell {

class CommandWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit CommandWindow(QWidget* parent = nullptr)
      : QMainWindow(parent), Commands(*this, [this](int id) { OnCommand(id); }) {}

  // Commands of the menu, the accelerators and the tool bar.
  QAction* Action(int commandId) const { return Commands.Action(commandId); }
  // Gives a command its handler (and enables it).
  void SetCommandHandler(int commandId, std::function<void()> handler) {
    Commands.SetHandler(commandId, std::move(handler));
  }
  // Runs a command as its menu item or accelerator does.
  virtual void OnCommand(int commandId) = 0;

  QToolBar* ToolBar = nullptr;

 protected:
  CommandTable Commands;
};

}  // namespace common::shell
