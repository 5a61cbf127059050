#pragma once
// What the program's grid windows share: the binding of the shared grid
// engines to the main frame, the typing of the family (the first key after
// a click empties the cell, a cell takes six characters, every key stores
// the page, Enter commits, a range takes five keys), the table menu and
// the window that shows it.
#include "common/grids/GridEngine.h"
#include "common/grids/GridWindow.h"
#include "common/grids/SettledCommits.h"
#include "common/grids/StackedGrid.h"
#include "mini/core/AxisRange.h"
#include "mini/core/FrameModel.h"

namespace mini {

using common::grids::GridBlock;

// An engine of the shared grids bound to the program's main frame, with
// the cell size of its last layout.
template <class Engine>
class FrameGrid : public common::grids::FrameBound<FrameModel, Engine> {
 public:
  using common::grids::FrameBound<FrameModel, Engine>::FrameBound;
  int GetColumnWidth() const { return this->ColumnWidth; }
  int GetRowHeight() const { return this->RowHeight; }
};

// The stacked tables of the family, committed by settling.
class StackedFrameGrid : public FrameGrid<common::grids::SettledCommits<common::grids::StackedGrid>> {
 public:
  using FrameGrid::FrameGrid;
  // The top of table k (kept inside the tables).
  int TableTop(int k) const { return Block(k).BlockTop; }
};

inline constexpr common::grids::TypingRules kFamilyTyping{.countCellKeys = false,
                                                         .maxCellText = 6,
                                                         .maxRangeKeys = 5,
                                                         .commitEveryKey = false,
                                                         .storeRangeKeysOfBlock = -1};

// The values an axis cell of the family can hold, in the units its grid
// shows: an axis of whole numbers holds what its page word carries, an axis
// shown in hundredths (stored x 100) a hundredth of it.
inline constexpr common::grids::AxisLimits kWholeAxisLimits{kAxisMin, kAxisMax};
inline constexpr common::grids::AxisLimits kHundredthsAxisLimits{kAxisMin / 100.0, kAxisMax / 100.0};

// The table menu (resource 134), in menu order.
extern const common::grids::TableMenuItem kTableMenuItems[8];

class GridWindow : public common::grids::GridWindow {
 public:
  using common::grids::GridWindow::GridWindow;
  std::span<const common::grids::TableMenuItem> MenuItems() const override { return kTableMenuItems; }
};

// The header colour of a PageCode 0..13 of the map grid.
platform::COLORREF PageCodeColour(int pageCode);

}  // namespace mini
