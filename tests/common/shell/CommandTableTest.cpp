// A main window's commands built from a program's tables: an action waits
// for its handler, a key runs its command by the window's rule, a key listed
// twice goes to its first entry, and tool-bar buttons follow their commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <vector>

#include "common/shell/CommandTable.h"

namespace common::shell {
namespace {

struct Item {
  int id;
  QString text;
  QKeySequence key;
};
struct Menu {
  QString title;
  std::vector<Item> items;
};
struct Key {
  int id;
  QKeySequence key;
};

struct Window {
  QMainWindow window;
  std::vector<int> run;  // the commands run, in order
  CommandTable commands{window, [this](int id) { run.push_back(id); }};
};

TEST(CommandTable, MenuItemsWaitForTheirHandlersAndCarryTheirKeys) {
  Window w;
  const std::vector<Menu> menus = {{"&File", {{1, "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)}, {0, "", {}},
                                               {2, "E&xit", {}}}}};
  const auto added = w.commands.AddMenus(menus);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0]->actions().size(), 3);  // the separator too
  QAction* open = w.commands.Action(1);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_FALSE(open->isEnabled());
  EXPECT_FALSE(w.commands.RunHandler(1));

  int opened = 0;
  w.commands.SetHandler(1, [&] { ++opened; });
  EXPECT_TRUE(open->isEnabled());
  open->trigger();
  EXPECT_EQ(w.run, std::vector<int>{1});  // through the window's own rule
  EXPECT_TRUE(w.commands.RunHandler(1));
  EXPECT_EQ(opened, 1);
}

TEST(CommandTable, KeysFollowTheirRuleAndTheFirstEntryTakesAKey) {
  Window w;
  w.commands.AddCommand(10);
  w.commands.AddCommand(11);
  const std::vector<Key> keys = {{9, QKeySequence(Qt::Key_Up)},
                                 {10, QKeySequence(Qt::Key_R)},
                                 {11, QKeySequence(Qt::Key_R)},  // R is already 10's
                                 {11, QKeySequence(Qt::Key_Return)}};
  w.commands.AddKeys(keys, KeyRule::WhileEnabled, {9});
  EXPECT_TRUE(w.commands.KeyActions(9).empty());  // left to the focused window
  ASSERT_EQ(w.commands.KeyActions(10).size(), 1u);
  ASSERT_EQ(w.commands.KeyActions(11).size(), 1u);
  EXPECT_EQ(w.commands.KeyActions(11)[0]->shortcut(), QKeySequence(Qt::Key_Return));

  // While the command is disabled its key does nothing.
  w.commands.KeyActions(10)[0]->trigger();
  EXPECT_TRUE(w.run.empty());
  w.commands.SetHandler(10, [] {});
  w.commands.KeyActions(10)[0]->trigger();
  EXPECT_EQ(w.run, std::vector<int>{10});

  // A key that always runs stands for a command without an action.
  const std::vector<Item> extra = {{20, "Interpolate", QKeySequence(Qt::Key_I)}};
  w.commands.AddKeys(extra, KeyRule::Always);
  ASSERT_NE(w.commands.Action(20), nullptr);
  EXPECT_EQ(w.commands.Action(20)->text(), "Interpolate");
  w.commands.Action(20)->trigger();
  EXPECT_EQ(w.run, (std::vector<int>{10, 20}));
}

TEST(CommandTable, ToolButtonsFollowTheirCommands) {
  const std::map<int, ToolIcon> icons = {{1, {QStyle::SP_FileIcon, "New"}},
                                         {2, {QStyle::SP_ComputerIcon, "Print"}}};
  for (ButtonRule rule : {ButtonRule::CommandAction, ButtonRule::OwnAction}) {
    Window w;
    w.commands.AddCommand(1);
    QToolBar* bar = w.commands.AddToolBar({1, 0, 2}, icons, rule);
    ASSERT_EQ(bar->actions().size(), 3);
    QAction* button = bar->actions()[0];
    QAction* print = bar->actions()[2];
    EXPECT_EQ(button == w.commands.Action(1), rule == ButtonRule::CommandAction);
    // Print has no command of the window's and stays grey.
    EXPECT_FALSE(print->isEnabled());
    EXPECT_EQ(print->toolTip(), "Print");
    EXPECT_FALSE(button->isEnabled());
    w.commands.SetHandler(1, [] {});
    EXPECT_TRUE(button->isEnabled());
    button->trigger();
    EXPECT_EQ(w.run, std::vector<int>{1});
  }
}

// The mean opacity of an icon's pixmap in a mode.
double MeanAlpha(const QIcon& icon, QIcon::Mode mode) {
  const QImage image = icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
  return sum / (image.width() * image.height());
}

TEST(CommandTable, ADisabledButtonLooksGreyWhateverItsIcon) {
  // Grey icons as well as coloured ones fade when their command is off.
  const std::map<int, ToolIcon> icons = {{1, {QStyle::SP_FileDialogDetailedView, "Copy"}},
                                         {2, {QStyle::SP_ComputerIcon, "Print"}},
                                         {3, {QStyle::SP_MessageBoxInformation, "About"}}};
  Window w;
  QToolBar* bar = w.commands.AddToolBar({1, 2, 3}, icons, ButtonRule::CommandAction);
  for (QAction* a : bar->actions()) {
    SCOPED_TRACE(a->toolTip().toStdString());
    EXPECT_FALSE(a->isEnabled());
    const double normal = MeanAlpha(a->icon(), QIcon::Normal);
    ASSERT_GT(normal, 10);
    EXPECT_LT(MeanAlpha(a->icon(), QIcon::Disabled), normal * 0.5);
  }
}

TEST(CommandTable, AShowHideCommandIsCheckedWhileItsBarIsShown) {
  Window w;
  w.commands.AddMenus(std::vector<Menu>{{"&View", {{7, "&Toolbar", {}}}}});
  QToolBar* bar = w.window.addToolBar(QStringLiteral("bar"));
  w.commands.ShowHideCommand(7, bar);
  QAction* item = w.commands.Action(7);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_TRUE(item->isCheckable());
  EXPECT_TRUE(item->isChecked());  // shown with the window, before it is

  w.window.show();
  item->trigger();  // the menu item toggles its mark, the handler the bar
  EXPECT_TRUE(w.commands.RunHandler(7));
  EXPECT_TRUE(bar->isHidden());
  EXPECT_FALSE(item->isChecked());
  // However the bar comes back, the mark follows.
  bar->show();
  EXPECT_TRUE(item->isChecked());
  bar->hide();
  EXPECT_FALSE(item->isChecked());
  EXPECT_TRUE(w.commands.RunHandler(7));
  EXPECT_FALSE(bar->isHidden());
  EXPECT_TRUE(item->isChecked());
}

}  // namespace
}  // namespace common::shell
