#pragma once
// A grid page whose exchange is a load and a store between the grid and
// the frame's tables of the shown set: a load leaves no range selected,
// and after either every page view shows the change. The page gives the
// two steps of its own tables.
#include "v9/core/FrameModel.h"
#include "v9/pages/GridPage.h"

namespace v9 {

template <class GridWnd>
class ExchangeGridPage : public GridPage<GridWnd> {
 public:
  void LoadTables() override {
    LoadGrid();
    this->Grid->RangeSelected = false;
    this->MainFrame->RefreshPageViews();
  }
  void StoreTables() override {
    StoreGrid();
    this->MainFrame->RefreshPageViews();
  }

 protected:
  using GridPage<GridWnd>::GridPage;

  // The frame's tables into the grid's texts.
  virtual void LoadGrid() = 0;
  // The grid's texts back into the frame's tables.
  virtual void StoreGrid() = 0;

  // Before the first paint the cells have no size yet: takes the layout
  // the paint will give.
  void LayOutUnpaintedCells() {
    if (this->Grid->ColumnWidth <= 0) this->Grid->LayoutCells(this->Grid->rect());
  }
  // "Copy to another map": once confirmed, `copy` takes the shown set's
  // tables into those of the other set.
  void CopyShownSet(void (*copy)(ParameterImage& image, int mapSet)) {
    if (AskCopyToAnotherMap(this)) copy(*this->MainFrame, this->MainFrame->MapSet);
  }
};

}  // namespace v9
