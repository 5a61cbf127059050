#pragma once
// The table window of the enrichment page: an EnrichmentGrid in a child
// window.
#include "v9/grids/EnrichmentGrid.h"
#include "v9/grids/GridWindow.h"

namespace v9 {

class CTB2Wnd : public common::grids::GridWindowOf<GridWindow, EnrichmentGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace v9
