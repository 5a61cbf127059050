#pragma once
// The commands of a main window: its menus, its accelerators and its tool
// bar, built from the program's tables, and the handler of each command.
// An action stays disabled until its command has a handler; every menu
// item, key and button runs its command through the window's own `run`
// (which commits a pending edit or sends a command without a handler to
// the page on show, as the window's rules say).
#include <QKeySequence>
#include <QString>
#include <QStyle>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

namespace common::shell {

// How a window-wide key runs its command.
enum class KeyRule {
  // Always; the key's action stands for a command that has no other.
  Always,
  // Only while the command's action is enabled; otherwise the key does
  // nothing.
  WhileEnabled,
};

// How the tool bar's buttons relate to the commands.
enum class ButtonRule {
  // A button is the command's own action with an icon.
  CommandAction,
  // A button is an action of its own that follows the command's enabled
  // state and triggers it.
  OwnAction,
};

// The icon and tip of a tool-bar button.
struct ToolIcon {
  QStyle::StandardPixmap pixmap;
  QString tip;
};

class CommandTable {
 public:
  // `run` runs a command as its menu item does.
  CommandTable(QMainWindow& window, std::function<void(int id)> run);

  // The menus of the menu bar, from a table of menus (`title`, `items`)
  // whose items have an `id` (0: a separator), a `text` and, where the
  // item carries its key itself, a `key`. Returns the menus in order.
  template <class Menus>
  std::vector<QMenu*> AddMenus(const Menus& menus) {
    std::vector<QMenu*> added;
    for (const auto& menu : menus) {
      QMenu* m = AddMenu(menu.title);
      for (const auto& item : menu.items) AddMenuItem(m, item.id, item.text, KeyOf(item));
      added.push_back(m);
    }
    return added;
  }

  // A command on no menu (sent by keys, other windows or a view's menu),
  // disabled until it has a handler.
  QAction* AddCommand(int id);

  // Window-wide keys from a table of entries with an `id`, a `key` and
  // optionally a `text`. A key listed twice is bound by its first entry;
  // the keys of `unbound` commands are left to the focused window.
  template <class Keys>
  void AddKeys(const Keys& keys, KeyRule rule, const std::set<int>& unbound = {}) {
    for (const auto& entry : keys) {
      if (unbound.count(entry.id) || BoundKey(entry.key)) continue;
      AddKey(entry.id, entry.key, rule, TextOf(entry));
    }
  }
  // One window-wide key of command `id`.
  QAction* AddKey(int id, const QKeySequence& key, KeyRule rule, const QString& text = {});

  // The tool bar: command ids in order (0: a separator) with the icon and
  // tip of each. A button whose command has no action gets a disabled one.
  QToolBar* AddToolBar(const std::vector<int>& buttons, const std::map<int, ToolIcon>& icons, ButtonRule rule);

  // The command's action (its menu item, or what stands for it), or null.
  QAction* Action(int id) const;
  // The window-wide key actions of a command.
  const std::vector<QAction*>& KeyActions(int id);
  // Gives a command its handler and enables it.
  void SetHandler(int id, std::function<void()> handler);
  bool HasHandler(int id) const;
  // Runs the command's handler; false when it has none.
  bool RunHandler(int id) const;
  // Enables commands that have no handler of the window's own.
  void Enable(std::initializer_list<int> ids);
  // Command `id` shows or hides `bar` (the tool bar, the status bar); its
  // menu item is checked while the bar is shown.
  void ShowHideCommand(int id, QWidget* bar);

 private:
  template <class Item>
  static QKeySequence KeyOf(const Item& item) {
    if constexpr (requires { item.key; })
      return item.key;
    else
      return {};
  }
  template <class Item>
  static QString TextOf(const Item& item) {
    if constexpr (requires { item.text; })
      return item.text;
    else
      return {};
  }
  QMenu* AddMenu(const QString& title);
  void AddMenuItem(QMenu* menu, int id, const QString& text, const QKeySequence& key);
  bool BoundKey(const QKeySequence& key) const;
  QAction* NewAction(int id, const QString& text);

  QMainWindow& window_;
  std::function<void(int)> run_;
  std::map<int, QAction*> actions_;
  std::map<int, std::vector<QAction*>> keyActions_;
  std::map<int, std::function<void()>> handlers_;
  std::vector<QKeySequence> keys_;
};

}  // namespace common::shell
