#pragma once
// The window side of every grid: maps Qt's mouse, key and context-menu
// events onto the grid's core and paints it with DrawTable. Keys that the
// main window binds as accelerators (Enter, R, I, Page Up, Page Down and
// every Ctrl/Alt combination) are left to propagate so its shortcuts see
// them; characters go to the grid.
#include <QWidget>

class QKeyEvent;
class QMenu;

namespace v9 {

class GridCore;

class GridWindow : public QWidget {
  Q_OBJECT
 public:
  explicit GridWindow(QWidget* parent = nullptr);
  ~GridWindow() override;

  virtual GridCore& Core() = 0;

  // Opens the table menu at a screen point (non-blocking); the command
  // chosen arrives through TableCommand. Returns the menu shown, or null
  // for a grid without a menu.
  virtual QMenu* OnContextMenu(const QPoint& globalPos);

  // True for the keys the main window's accelerators take.
  static bool IsFrameAccelerator(const QKeyEvent& event);

 signals:
  // A table-menu command chosen by the user (32771 Interpolate, 32772
  // Increase, 32773 Decrease, 32774 Setup Increase/Decrease, 32775 Clear
  // data afr display, 32804 Copy to Another Map).
  void TableCommand(int commandId);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace v9
