#pragma once
// The right button on a set marker of the live view in the started main
// window, as the user presses it: the AFR meter's menu pops up without
// waiting and no set drag starts, so that its release leaves the table set
// alone; the left button on the same marker still picks the set, and the
// menu's wideband item switches the AFR source.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace testsupport {

// The menu that popped up, closed again before the next press.
inline QMenu* PoppedUpMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// A button pressed or released at `at` of `view` as the window system
// delivers it to the main window (which turns a right-button press into
// a context menu request).
inline void PressAt(QWidget& view, Qt::MouseButton button, QPoint at) {
  QTest::mousePress(view.window()->windowHandle(), button, {}, view.mapTo(view.window(), at));
}
inline void ReleaseAt(QWidget& view, Qt::MouseButton button, QPoint at) {
  QTest::mouseRelease(view.window()->windowHandle(), button, {}, view.mapTo(view.window(), at));
}

template <class View, class Frame>
void ExpectRightPressOnAMarkerOnlyOpensTheMenu(View& view, Frame& frame) {
  view.repaint();  // places the set markers
  ASSERT_EQ(frame.MapSet, 0);
  ASSERT_FALSE(frame.AfrMeterSource);
  const QPoint setB = view.StatusPanel.MarkerCentre[1];

  PressAt(view, Qt::RightButton, setB);
  EXPECT_FALSE(view.DragActive);
  QMenu* menu = PoppedUpMenu();
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> items = menu->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "AFR Meter used internal sensor....");
  EXPECT_EQ(items[1]->text(), "AFR Meter used wideband sensor...");
  EXPECT_TRUE(items[0]->isChecked());
  EXPECT_FALSE(items[1]->isChecked());
  menu->close();
  QApplication::processEvents();
  EXPECT_EQ(PoppedUpMenu(), nullptr);
  ReleaseAt(view, Qt::RightButton, setB);
  EXPECT_FALSE(view.DragActive);
  EXPECT_EQ(frame.MapSet, 0);

  PressAt(view, Qt::LeftButton, setB);
  EXPECT_TRUE(view.DragActive);
  EXPECT_EQ(PoppedUpMenu(), nullptr);
  ReleaseAt(view, Qt::LeftButton, setB);
  EXPECT_EQ(frame.MapSet, 1);

  PressAt(view, Qt::RightButton, setB);
  menu = PoppedUpMenu();
  ASSERT_NE(menu, nullptr);
  menu->actions()[1]->trigger();
  menu->close();
  QApplication::processEvents();
  ReleaseAt(view, Qt::RightButton, setB);
  EXPECT_TRUE(frame.AfrMeterSource);
  EXPECT_EQ(frame.MapSet, 1);
}

}  // namespace testsupport
