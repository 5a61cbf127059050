#pragma once
// The table window of the AFR-Analyze page: the read-only AfrMapGrid in a
// child window. The table menu opens as on the other map grids.
#include "v9/grids/AfrMapGrid.h"
#include "v9/grids/GridWindow.h"

namespace v9 {

class CTB3Wnd : public GridWindow, public AfrMapGrid {
  Q_OBJECT
 public:
  explicit CTB3Wnd(QWidget* parent = nullptr) : GridWindow(parent) {}
  GridCore& Core() override { return *this; }
};

}  // namespace v9
