#pragma once
// The table window of the trim parameter page: a TrimParameterGrid in a
// child window.
#include "v9/grids/GridWindow.h"
#include "v9/grids/TrimParameterGrid.h"

namespace v9 {

class CTB4Wnd : public GridWindow, public TrimParameterGrid {
  Q_OBJECT
 public:
  explicit CTB4Wnd(QWidget* parent = nullptr) : GridWindow(parent) {}
  GridCore& Core() override { return *this; }
};

}  // namespace v9
