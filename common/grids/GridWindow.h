#pragma once
// The window side of every grid: maps Qt's mouse, key and context-menu
// events onto the grid's core and paints it with DrawTable. Keys that the
// main window binds as accelerators (Enter, R, I, Page Up, Page Down and
// every Ctrl/Alt combination) are left to propagate so its shortcuts see
// them; characters go to the grid.
#include <QWidget>
#include <functional>
#include <span>

#include "common/grids/GridEngine.h"
#include "common/grids/TableMenu.h"

class QKeyEvent;
class QMenu;

namespace common::grids {

class GridWindow : public QWidget {
  Q_OBJECT
 public:
  explicit GridWindow(QWidget* parent = nullptr);
  ~GridWindow() override;

  virtual GridEngine& Core() = 0;
  // The items of the table menu (none: the right button only gives the
  // grid the focus).
  virtual std::span<const TableMenuItem> MenuItems() const { return {}; }

  // Opens the table menu at a screen point (non-blocking); the command
  // chosen arrives through TableCommand. Returns the menu shown, or null
  // for a grid without menu items.
  virtual QMenu* OnContextMenu(const QPoint& globalPos);
  // Whether a table command has a taker; the menu shows the others grey
  // (all are served while it is unset).
  std::function<bool(int commandId)> Serves;

  // Asks for a repaint of only what changed since the last paint (the
  // live cell, the marker and its trail); nothing when the picture stays.
  void RepaintChanged();

  // True for the keys the main window's accelerators take.
  static bool IsFrameAccelerator(const QKeyEvent& event);

 signals:
  // A table-menu command chosen by the user.
  void TableCommand(int commandId);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

// A grid window that holds the grid it shows: `Window` is a grid window
// (a program's, with its table menu, or the plain one without a menu) and
// `Engine` the grid. The program's window classes derive from it and keep
// their own names.
template <class Window, class Engine>
class GridWindowOf : public Window, public Engine {
 public:
  explicit GridWindowOf(QWidget* parent = nullptr) : Window(parent) {}
  GridEngine& Core() override { return *this; }
};

}  // namespace common::grids
