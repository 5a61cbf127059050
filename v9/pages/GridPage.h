#pragma once
// A page view over one grid window of blocks: the table-edit view with its
// grid made, adopted and set up at construction, bound to the frame and
// loaded on the first update.
#include "common/exchange/BoundGridPage.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/TableMenu.h"
#include "v9/pages/CMsMapView.h"
#include "v9/pages/TableEditView.h"

namespace v9 {

template <class GridWnd>
class GridPage : public common::exchange::BoundGridPage<TableEditView> {
 public:
  GridWnd* Grid = nullptr;

 protected:
  // The page of `tab`, its grid made, adopted and set up by
  // `configure(grid)`.
  template <class Configure>
  GridPage(FrameModel& frame, QWidget* parent, TabId tab, Configure configure)
      : BoundGridPage(frame, parent, tab) {
    Grid = new GridWnd(this);
    AdoptGrid(Grid);
    configure(*Grid);
    BindGrid(*Grid, frame);
    GridReady = true;
  }
};

}  // namespace v9
