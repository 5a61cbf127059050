#pragma once
// A menu item that shows and hides a bar (the tool bar, the status bar):
// chosen twice, it hides the bar and brings it back, checked exactly while
// the bar is shown.
#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {

inline void ExpectCheckedWhileShown(QAction& item, QWidget& bar) {
  ASSERT_TRUE(item.isCheckable());
  EXPECT_TRUE(item.isChecked());
  item.trigger();
  EXPECT_FALSE(bar.isVisible());
  EXPECT_FALSE(item.isChecked());
  item.trigger();
  EXPECT_TRUE(bar.isVisible());
  EXPECT_TRUE(item.isChecked());
}

// The View menu's items of a main window's tool bar (command `toolBarId`)
// and status bar (`statusBarId`), each checked exactly while its bar is
// shown.
template <class Frame>
void ExpectViewMenuChecksTheBars(Frame& frame, int toolBarId, int statusBarId) {
  {
    SCOPED_TRACE("Toolbar");
    ExpectCheckedWhileShown(*frame.Action(toolBarId), *frame.ToolBar);
  }
  SCOPED_TRACE("Status Bar");
  ExpectCheckedWhileShown(*frame.Action(statusBarId), *frame.StatusBar);
}

}  // namespace testsupport
