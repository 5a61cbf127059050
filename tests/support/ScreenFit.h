#pragma once
// A main window on a 1366 x 768 laptop screen: nothing holds it wider or
// taller than what the screen leaves it, and the right-most column of a
// grid on it lies inside the window.
#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

#include "common/grids/GridWindow.h"

namespace testsupport {

// The client a maximised window gets on that screen under a title bar.
inline const QSize kLaptopClient(1366, 768 - 30);

// `columns` data columns stand right of the grid's caption column.
inline ::testing::AssertionResult FitsLaptopScreen(QMainWindow& frame, QWidget* grid, int columns) {
  frame.resize(kLaptopClient);
  QApplication::processEvents();
  if (frame.minimumSizeHint().width() > kLaptopClient.width() || frame.minimumWidth() > kLaptopClient.width())
    return ::testing::AssertionFailure() << "the window is at least " << frame.minimumSizeHint().width()
                                         << " pixels wide";
  if (frame.size() != kLaptopClient)
    return ::testing::AssertionFailure() << "the window stays " << frame.width() << " x " << frame.height();
  auto* window = dynamic_cast<common::grids::GridWindow*>(grid);
  if (!window || !window->isVisible()) return ::testing::AssertionFailure() << "no grid on show";
  window->grab();  // lays the cells out for the window's size
  const int lastRight = window->Core().ColumnWidth * (columns + 1);
  const int onFrame = window->mapTo(&frame, QPoint(lastRight, 0)).x();
  if (lastRight > window->width() || onFrame > frame.width())
    return ::testing::AssertionFailure() << "the last column ends at " << onFrame << " of " << frame.width();
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
