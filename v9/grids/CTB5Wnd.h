#pragma once
// The table window of the trim tuning page: a TrimTuningGrid in a child
// window.
#include "v9/grids/GridWindow.h"
#include "v9/grids/TrimTuningGrid.h"

namespace v9 {

class CTB5Wnd : public GridWindow, public TrimTuningGrid {
  Q_OBJECT
 public:
  explicit CTB5Wnd(QWidget* parent = nullptr) : GridWindow(parent) {}
  GridCore& Core() override { return *this; }
};

}  // namespace v9
