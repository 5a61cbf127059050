#pragma once
// A frame without a window, holding the defaults, that reports the tab it is
// given and counts what the trim pages ask of it.
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"

namespace trimtest {

class TestFrame : public v9::FrameModel {
 public:
  TestFrame() { v9::ResetAllDefaults(*this); }
  int CurrentTab() const override { return tab; }
  void RefreshPageViews() override { ++refreshes; }
  void Invalidate3DView() override { ++invalidated3D; }

  int tab = 7;
  int refreshes = 0;
  int invalidated3D = 0;
};

// A range from the anchor to the current cell of a block.
template <class Grid>
void Select(Grid& grid, int block, int anchorRow, int anchorColumn, int currentRow,
            int currentColumn) {
  grid.ActiveBlock = block;
  auto& b = grid.Blocks[block];
  b.AnchorRow = anchorRow;
  b.AnchorColumn = anchorColumn;
  b.CurrentRow = currentRow;
  b.CurrentColumn = currentColumn;
  grid.RangeSelected = true;
}

}  // namespace trimtest
