#pragma once
// A main window on a 1366 x 768 laptop screen: nothing holds it wider or
// taller than what the screen leaves it, maximised or restored, and the
// right-most column of a grid on it lies inside the window. Restored, the
// whole window, its window manager's frame included, is on the screen.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <gtest/gtest.h>

#include "common/grids/GridWindow.h"
#include "common/shell/MainApp.h"

namespace testsupport {

// The laptop's screen, all of it usable.
inline const QRect kLaptopScreen(0, 0, 1366, 768);
// The client a maximised window gets on that screen under a title bar.
inline const QSize kLaptopClient(1366, 768 - 30);
// A window manager's frame round a restored window: a 30 pixel title bar
// and borders of 4.
inline const QMargins kWindowManagerFrame(4, 30, 4, 4);

// `columns` data columns stand right of the grid's caption column.
inline ::testing::AssertionResult FitsClient(QMainWindow& frame, QWidget* grid, int columns, QSize client) {
  frame.resize(client);
  QApplication::processEvents();
  if (frame.minimumSizeHint().width() > client.width() || frame.minimumWidth() > client.width())
    return ::testing::AssertionFailure() << "the window is at least " << frame.minimumSizeHint().width()
                                         << " pixels wide";
  if (frame.size() != client)
    return ::testing::AssertionFailure() << "the window stays " << frame.width() << " x " << frame.height()
                                         << " for a client of " << client.width() << " x " << client.height();
  auto* window = dynamic_cast<common::grids::GridWindow*>(grid);
  if (!window || !window->isVisible()) return ::testing::AssertionFailure() << "no grid on show";
  window->grab();  // lays the cells out for the window's size
  const int lastRight = window->Core().ColumnWidth * (columns + 1);
  const int onFrame = window->mapTo(&frame, QPoint(lastRight, 0)).x();
  if (lastRight > window->width() || onFrame > frame.width())
    return ::testing::AssertionFailure() << "the last column ends at " << onFrame << " of " << frame.width();
  return ::testing::AssertionSuccess();
}

// Maximised, and restored to where the program places its window on the
// laptop screen.
inline ::testing::AssertionResult FitsLaptopScreen(QMainWindow& frame, QWidget* grid, int columns) {
  if (auto maximised = FitsClient(frame, grid, columns, kLaptopClient); !maximised)
    return maximised << " (maximised)";
  const QRect restored = common::shell::RestoredClientRect(kLaptopScreen);
  if (!kLaptopScreen.contains(restored.marginsAdded(kWindowManagerFrame)))
    return ::testing::AssertionFailure() << "restored, the window with its frame spans "
                                         << restored.marginsAdded(kWindowManagerFrame).bottom() << " of "
                                         << kLaptopScreen.bottom();
  if (auto fits = FitsClient(frame, grid, columns, restored.size()); !fits) return fits << " (restored)";
  return ::testing::AssertionSuccess();
}

// A started main window, before anything else moved it, is placed so that
// restored it lies whole, frame included, in its screen's usable area.
inline ::testing::AssertionResult StartsRestoredInsideTheScreen(QMainWindow& frame) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return ::testing::AssertionFailure() << "no screen";
  const QRect usable = screen->availableGeometry();
  if (frame.geometry() != common::shell::RestoredClientRect(usable))
    return ::testing::AssertionFailure() << "the window starts at " << frame.x() << ", " << frame.y() << " "
                                         << frame.width() << " x " << frame.height() << " on a screen of "
                                         << usable.width() << " x " << usable.height();
  if (!usable.contains(frame.geometry().marginsAdded(kWindowManagerFrame)))
    return ::testing::AssertionFailure() << "the window with its frame leaves the screen";
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
