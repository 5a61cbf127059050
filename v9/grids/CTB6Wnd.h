#pragma once
// The table window of the oxygen-sensor page: an OxygenGrid in a child
// window. The right mouse button only gives it the focus.
#include "v9/grids/GridWindow.h"
#include "v9/grids/OxygenGrid.h"

namespace v9 {

class CTB6Wnd : public GridWindow, public OxygenGrid {
  Q_OBJECT
 public:
  explicit CTB6Wnd(QWidget* parent = nullptr) : GridWindow(parent) {}
  GridCore& Core() override { return *this; }
  QMenu* OnContextMenu(const QPoint&) override {
    setFocus(Qt::PopupFocusReason);
    return nullptr;
  }
};

}  // namespace v9
