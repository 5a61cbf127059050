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

}  // namespace testsupport
