#pragma once
// The table window of the map pages: a MapGrid in a child window.
#include "v9/grids/GridWindow.h"
#include "v9/grids/MapGrid.h"

namespace v9 {

class CTB1Wnd : public GridWindow, public MapGrid {
  Q_OBJECT
 public:
  explicit CTB1Wnd(QWidget* parent = nullptr) : GridWindow(parent) {}
  GridCore& Core() override { return *this; }
};

}  // namespace v9
