// The table menu of the assembled program: opened with the right button on
// the grid of the page on show, it greys what that page ignores.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "StartedProgram.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/grids/GridWindow.h"

namespace v9 {
namespace {

class TableMenu : public StartedProgram {};

TEST_F(TableMenu, GreysOnEveryTabTheCommandsItsPageIgnores) {
  struct Case {
    int tab;
    bool copies, clears;
  };
  const Case cases[] = {
      {0, true, true},    // IGN degree [Tps]
      {1, true, true},    // INJ pw [Tps]
      {2, true, true},    // INJ pw [Map]
      {3, false, true},   // INJ degree
      {4, true, false},   // Enrichment correction
      {5, false, true},   // Sub-Throttle
      {6, false, false},  // AFR-Analyze
      {7, false, false},  // [TRIM] parameter
      {8, true, true},    // [TRIM] tunning
      {9, true, true},    // Quickshifter
  };
  CTabCtrlEx* tabs = frame->MainView->TabControl;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    tabs->SelectTab(c.tab);
    auto* grid = frame->PageDialogOf(c.tab)->findChild<GridWindow*>();
    ASSERT_NE(grid, nullptr);
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(20, 20), grid->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(grid, &press);
    QMenu* menu = grid->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    std::map<std::string, bool> shown;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) shown[a->text().toStdString()] = a->isEnabled();
    const std::map<std::string, bool> expected = {
        {"Interpolate\tI", true},          {"Increase\tPage Up", true},
        {"Decrease\tPage Down", true},     {"Copy to Another Map...", c.copies},
        {"Setup Increase/Decrease....", true}, {"Clear data afr display...", c.clears},
    };
    EXPECT_EQ(shown, expected);
    menu->close();
  }
}

}  // namespace
}  // namespace v9
