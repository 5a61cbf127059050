#pragma once
// The engine of a grid that stacks several small tables in one window
// over one shared column count: each table (block) has its own rows, top
// edge, texts, selection, colour range and live marker, and the table last
// clicked is the active one, which alone shows a selection and takes keys.
// Columns start LeftMargin pixels right of the window's left edge; column
// 0 (the labels) reaches back to the edge. A grid supplies its layout (the
// row height and the table tops) and its painting.
#include "common/grids/GridEngine.h"
#include "common/grids/GridPaint.h"

namespace grids {

struct StackRules {
  // A press commits a pending range before it looks for a table.
  bool commitRangeOnPress = true;
  // Table 0 takes presses from the window's top down, not only below its
  // top edge.
  bool firstTableFromTop = false;
  // A press exactly on the right edge still hits a table.
  bool rightEdgeInside = false;
  // A press in column 0 keeps the table's anchor (otherwise only the
  // corner cell does).
  bool labelColumnKeepsAnchor = true;
  // The table whose axis row takes no anchor (-1: none).
  int fixedAxisTable = -1;
  // A range stays in its anchor's row (otherwise on the axis line of an
  // anchor on an axis).
  bool rowLocked = true;
  // While a range is dragged, an end row of 0 becomes 1, and then one of
  // 1 becomes 2.
  bool raiseEndRowZero = true;
  bool raiseEndRowOne = true;
};

class StackedGrid : public GridEngine {
 public:
  static constexpr int kMaxBlocks = 5;
  // Texts of 30 x 30 cells per table: at most 29 data rows and columns
  // (a grid with larger tables raises its blocks' CountLimit).
  static constexpr int kMaxCount = 29;

  explicit StackedGrid(int blocks);
  ~StackedGrid() override;

  GridBlock Blocks[kMaxBlocks];
  int ColumnCount = 1;
  int LeftMargin = 0;
  StackRules Rules;

  int BlockCount() const override { return blocks_; }
  GridBlock& Block(int index) override {
    return Blocks[GridBlock::Clamp(index, 0, blocks_ - 1)];
  }
  using GridEngine::Block;
  // Tables laid out, drawn and hit by presses.
  virtual int ShownBlocks() const { return blocks_; }

  int Columns() const { return GridBlock::Clamp(ColumnCount, 1, Blocks[0].CountCap()); }
  int Rows(int block) const { return Block(block).Rows(); }
  int GridRight() const { return LeftMargin + (Columns() + 1) * ColumnWidth; }
  int BlockBottom(int block) const {
    return Block(block).BlockTop + (Rows(block) + 1) * RowHeight;
  }
  TableFrame FrameOf(int block) const;

  // Sets ColumnWidth and RowHeight, then lets the grid place its tables.
  void LayoutCells(const QRect& client);
  // The table a press at (x, y) falls in; -1 for none.
  int BlockAt(int x, int y) const;

  void NormaliseSelection() override;
  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;

 protected:
  // The column width for the client's left and right edges, the row
  // height for its top and bottom, and the tables' tops.
  virtual int ColumnWidthFor(int left, int right) const;
  virtual int RowHeightFor(int top, int bottom) const = 0;
  virtual void PlaceBlocks() = 0;

 private:
  int blocks_;
};

}  // namespace grids
