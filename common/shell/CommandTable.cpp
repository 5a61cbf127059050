/*
 * Keeps a window's actions by command id and leads menu items, keys and buttons to one run
 * callback. Handlers stand in a map of their own, and a trigger reaches them only if that callback
 * calls RunHandler. Menus and extra commands belong before keys, buttons and handlers, which look
 * the id up and act differently when it has no action yet.
 */
#include "common/shell/CommandTable.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

namespace common::shell {

CommandTable::CommandTable(QMainWindow& window, std::function<void(int id)> run)
    : window_(window), run_(std::move(run)) {}

QAction* CommandTable::NewAction(int id, const QString& text) {
  auto* a = new QAction(text, &window_);
  // The window is the connection's context, so the connection ends with it; the lambda also holds
  // this table, which must still exist when the action fires.
  QObject::connect(a, &QAction::triggered, &window_, [this, id] { run_(id); });
  return a;
}

QMenu* CommandTable::AddMenu(const QString& title) { return window_.menuBar()->addMenu(title); }

void CommandTable::AddMenuItem(QMenu* menu, int id, const QString& text, const QKeySequence& key) {
  if (id == 0) {
    menu->addSeparator();
    return;
  }
  QAction* a = NewAction(id, text);
  if (!key.isEmpty()) {
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
  }
  a->setEnabled(false);  // until the command has a handler
  menu->addAction(a);
  // One action is kept for each id: a repeated id replaces the earlier entry, and later enabling
  // reaches only the last.
  actions_[id] = a;
}

QAction* CommandTable::AddCommand(int id) {
  QAction* a = NewAction(id, {});
  a->setEnabled(false);
  actions_[id] = a;
  return a;
}

bool CommandTable::BoundKey(const QKeySequence& key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

QAction* CommandTable::AddKey(int id, const QKeySequence& key, KeyRule rule, const QString& text) {
  QAction* a = nullptr;
  if (rule == KeyRule::Always) {
    a = NewAction(id, text);
    // A command without an action is represented by its first key, so Action finds it. Unlike a
    // menu item, this action starts enabled.
    if (!actions_.count(id)) actions_[id] = a;
  } else {
    a = new QAction(text, &window_);
    QObject::connect(a, &QAction::triggered, &window_, [this, id] {
      // The command is looked up at each key press, so an action added or enabled after the key
      // was bound still counts.
      if (QAction* command = Action(id); command && command->isEnabled()) run_(id);
    });
  }
  a->setShortcut(key);
  a->setShortcutContext(Qt::WindowShortcut);
  // A shortcut works only for an action attached to a widget, and this one is on no menu.
  window_.addAction(a);
  keys_.push_back(key);
  keyActions_[id].push_back(a);
  return a;
}

namespace {
// A standard icon whose disabled look is clearly faded: the style's grey
// version at a third of its strength, so a grey icon still looks off.
QIcon ToolBarIcon(QStyle& style, QStyle::StandardPixmap which) {
  const QIcon standard = style.standardIcon(which);
  QIcon icon;
  for (const QSize size : {QSize(16, 16), QSize(24, 24), QSize(32, 32)}) {
    const QPixmap normal = standard.pixmap(size);
    if (normal.isNull()) continue;
    icon.addPixmap(normal, QIcon::Normal);
    QStyleOption option;
    option.palette = style.standardPalette();
    const QPixmap grey = style.generatedIconPixmap(QIcon::Disabled, normal, &option);
    QPixmap faded(normal.size());
    // The size counts device pixels, so the copy needs the same ratio to keep the icon's displayed
    // size.
    faded.setDevicePixelRatio(normal.devicePixelRatio());
    // A new pixmap has undefined contents, which would show through the faded picture.
    faded.fill(Qt::transparent);
    {
      // The inner block ends the painter before the pixmap is handed to the icon.
      QPainter p(&faded);
      p.setOpacity(0.35);
      p.drawPixmap(0, 0, grey);
    }
    icon.addPixmap(faded, QIcon::Disabled);
  }
  return icon;
}
}  // namespace

QToolBar* CommandTable::AddToolBar(const std::vector<int>& buttons, const std::map<int, ToolIcon>& icons,
                                   ButtonRule rule) {
  QToolBar* bar = window_.addToolBar(QStringLiteral("Standard"));
  bar->setObjectName(QStringLiteral("ToolBar"));
  QStyle* style = window_.style();
  for (int id : buttons) {
    if (id == 0) {
      bar->addSeparator();
      continue;
    }
    // A nonzero id without an entry in the icon map throws std::out_of_range.
    const ToolIcon& icon = icons.at(id);
    QAction* a = Action(id);
    if (!a) {
      // A button without a command of the window's stays grey.
      a = new QAction(icon.tip, &window_);
      a->setEnabled(false);
      actions_[id] = a;
    }
    if (rule == ButtonRule::CommandAction) {
      a->setIcon(ToolBarIcon(*style, icon.pixmap));
      bar->addAction(a);
      continue;
    }
    auto* button = new QAction(ToolBarIcon(*style, icon.pixmap), icon.tip, &window_);
    // The changed signal tells only of later changes, so the present state is copied first.
    button->setEnabled(a->isEnabled());
    QObject::connect(a, &QAction::changed, button, [a, button] { button->setEnabled(a->isEnabled()); });
    QObject::connect(button, &QAction::triggered, a, &QAction::trigger);
    bar->addAction(button);
  }
  return bar;
}

QAction* CommandTable::Action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

// An unknown id gets an empty list inserted, which makes the returned reference valid and is why
// the method is not const.
const std::vector<QAction*>& CommandTable::KeyActions(int id) { return keyActions_[id]; }

void CommandTable::SetHandler(int id, std::function<void()> handler) {
  handlers_[id] = std::move(handler);
  if (QAction* a = Action(id)) a->setEnabled(true);
}

bool CommandTable::HasHandler(int id) const { return handlers_.count(id) > 0; }

bool CommandTable::RunHandler(int id) const {
  auto it = handlers_.find(id);
  // An empty function stored as a handler counts for HasHandler but gives false here, since
  // calling it would throw.
  if (it == handlers_.end() || !it->second) return false;
  it->second();
  return true;
}

namespace {
// Keeps a check mark on the bar's shown state, however the bar is shown or
// hidden.
class ShownCheck : public QObject {
 public:
  // The action owns this filter, so it lives as long as the check mark it updates.
  ShownCheck(QAction* action, QWidget* bar) : QObject(action), action_(action) {
    bar->installEventFilter(this);
    action_->setCheckable(true);
    action_->setChecked(!bar->isHidden());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // These events follow the bar's own shown or hidden state, not the window's, so minimising the
    // window leaves the check mark alone.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
      action_->setChecked(!static_cast<QWidget*>(watched)->isHidden());
    // False lets the event go on to the bar.
    return false;
  }

 private:
  QAction* action_;
};
}  // namespace

void CommandTable::ShowHideCommand(int id, QWidget* bar) {
  // A checkable action flips its mark before the handler runs; the bar's event then sets the mark
  // to the real state.
  SetHandler(id, [bar] { bar->setVisible(bar->isHidden()); });
  if (QAction* a = Action(id)) new ShownCheck(a, bar);
}

void CommandTable::Enable(std::initializer_list<int> ids) {
  for (int id : ids)
    if (QAction* a = Action(id)) a->setEnabled(true);
}

}  // namespace common::shell
