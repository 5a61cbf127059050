#pragma once
// A grid of one table: the engine is its own block. A press inside the
// table commits what was typed (a selected range, or the typed cell also
// when the press comes back onto it), starts a drag and puts the anchor on
// the cell pressed, unless that cell refuses it; a drag moves the range
// end over the table, never onto the axis row or column.
#include "common/grids/GridBlock.h"
#include "common/grids/GridEngine.h"

namespace common::grids {

struct OneTableRules {
  // Every cell of the axis row and the axis column refuses the anchor
  // (otherwise only the caption cell does).
  bool axesRefuseAnchor = false;
  // While a range is dragged, an end on row 1 moves on to row 2.
  bool raiseEndRowOne = false;
  // Every move of a drag repaints the page, not only one that leaves a
  // range selected.
  bool repaintEveryMove = false;
};

class OneTableGrid : public GridEngine, public GridBlock {
 public:
  OneTableRules Press;

  int BlockCount() const override { return 1; }
  GridBlock& Block(int) override { return *this; }
  using GridEngine::Block;

  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
};

}  // namespace common::grids
