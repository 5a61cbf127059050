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
#include "mini/core/FrameModel.h"

namespace mini {

using common::grids::GridBlock;

template <class Engine>
using FrameGrid = common::grids::FrameBound<FrameModel, Engine>;
// The stacked tables of the family, committed by settling.
using StackedFrameGrid = FrameGrid<common::grids::Settled<common::grids::StackedGrid>>;

inline constexpr common::grids::TypingRules kFamilyTyping{false, 6, 5, false, -1};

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
