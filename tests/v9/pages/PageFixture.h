#pragma once
// A map page view on a frame without a window: the frame holds the
// defaults, reports the tab it is given and counts what the page asks of it.
#include <memory>

#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/GridWindow.h"
#include "v9/grids/MapGrid.h"
#include "v9/pages/CMsMapView.h"
#include "v9/pages/MapPageTable.h"

namespace pagetest {

class TestFrame : public v9::FrameModel {
 public:
  TestFrame() { v9::ResetAllDefaults(*this); }
  int CurrentTab() const override { return tab; }
  void RefreshPageViews() override { ++refreshes; }
  void Invalidate3DView() override { ++invalidated3D; }

  int tab = 0;
  int refreshes = 0;
  int invalidated3D = 0;
};

// The view of one tab, created and loaded as its page dialog does.
struct PageOnFrame {
  explicit PageOnFrame(int tab, int mapSet = 0) {
    frame.tab = tab;
    frame.MapSet = mapSet;
    view = std::make_unique<v9::CMsMapView>(*v9::MapPageOf(tab), frame, nullptr);
    view->resize(1600, 900);
    view->OnInitialUpdate();
    view->Relabel(mapSet);
    grid().LayoutCells(QRect(0, 0, 1600, 900));
  }
  v9::MapGrid& grid() { return *view->Grid; }
  v9::MapTable& table() { return *v9::PageTable(frame, view->Page, frame.MapSet); }
  void Select(int anchorRow, int anchorColumn, int currentRow, int currentColumn) {
    grid().AnchorRow = anchorRow;
    grid().AnchorColumn = anchorColumn;
    grid().CurrentRow = currentRow;
    grid().CurrentColumn = currentColumn;
    grid().RangeSelected = true;
  }

  TestFrame frame;
  std::unique_ptr<v9::CMsMapView> view;
};

inline constexpr int kMapTabs[] = {0, 1, 2, 3, 5, 6};

}  // namespace pagetest
