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
  // The grid is made, adopted and set up by `configure(grid)`; the title is
  // that of page `titlePage`.
  template <class Configure>
  GridPage(FrameModel& frame, QWidget* parent, int titlePage, Configure configure)
      : TableEditView(frame, parent, titlePage) {
    Grid = new GridWnd(this);
    AdoptGrid(Grid);
    configure(*Grid);
    GridReady = true;
  }
};

}  // namespace v9
