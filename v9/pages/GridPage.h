#pragma once
// A page view over one grid window of blocks: the table-edit view with its
// grid made, adopted and set up at construction, bound to the frame and
// loaded on the first update.
#include "v9/core/FrameModel.h"
#include "v9/grids/TableMenu.h"
#include "v9/pages/CMsMapView.h"
#include "v9/pages/TableEditView.h"

namespace v9 {

template <class GridWnd>
class GridPage : public TableEditView {
 public:
  // Binds the grid to the frame and loads the tables.
  void OnInitialUpdate() {
    Grid->AttachMainFrame(*MainFrame);
    LoadTables();
  }

  GridWnd* Grid = nullptr;

 protected:
  // The page of `tab`, its grid made, adopted and set up by
  // `configure(grid)`.
  template <class Configure>
  GridPage(FrameModel& frame, QWidget* parent, TabId tab, Configure configure)
      : TableEditView(frame, parent, tab) {
    Grid = new GridWnd(this);
    AdoptGrid(Grid);
    configure(*Grid);
    GridReady = true;
  }
};

}  // namespace v9
