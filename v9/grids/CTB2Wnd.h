#pragma once
// The table window of the enrichment page: an EnrichmentGrid in a child
// window.
#include "v9/grids/EnrichmentGrid.h"
#include "v9/grids/GridWindow.h"

namespace v9 {

class CTB2Wnd : public GridWindow, public EnrichmentGrid {
  Q_OBJECT
 public:
  explicit CTB2Wnd(QWidget* parent = nullptr) : GridWindow(parent) {}
  GridCore& Core() override { return *this; }
};

}  // namespace v9
