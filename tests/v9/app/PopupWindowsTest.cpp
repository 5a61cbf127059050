// The pop-up pattern of the frame's windows.
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "v9/app/PopupWindows.h"

namespace v9 {
namespace {

TEST(PopupWindows, TheFirstCallCreatesACentredWindowOfTheGivenSize) {
  bool open = false;
  QPointer<QWidget> window;
  int created = 0;
  auto create = [&created]() -> QWidget* {
    ++created;
    return new QWidget;
  };
  ShowPopup(open, window, create, QSize(900, 500));
  ASSERT_TRUE(window);
  EXPECT_TRUE(open);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(900, 500));

  window->showMinimized();
  ShowPopup(open, window, create, QSize(900, 500));
  EXPECT_EQ(created, 1);  // the open window comes back
  EXPECT_FALSE(window->isMinimized());

  delete window.data();
  open = false;  // the window's own close clears the flag
  ShowPopup(open, window, create, QSize(720, 500));
  EXPECT_EQ(created, 2);
  EXPECT_EQ(window->size(), QSize(720, 500));
  delete window.data();
}

}  // namespace
}  // namespace v9
