#pragma once
// The engine of a grid that stacks several small tables in one window
// over one shared column count: each table (block) has its own rows, top
// edge, texts, selection, colour range and live marker, and the table last
// clicked is the active one, which alone shows a selection and takes keys.
// Columns start LeftMargin pixels right of the window's left edge; column
// 0 (the labels) reaches back to the edge. A grid supplies its table tops
// and its painting; its row height follows RowHeightOf unless it lays its
// rows out otherwise.
#include <QFont>
#include <QRect>
#include <vector>

#include "common/grids/GridEngine.h"
#include "common/grids/GridPaint.h"
#include "common/grids/ShownTexts.h"

namespace common::grids {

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
  // The row height of every table: 16 pixels once the client reaches
  // down to 52, otherwise the client shared by the first table's rows.
  RowHeightRule RowHeightOf{.height = 16, .fixedBottom = 52, .capped = false};

  int BlockCount() const override { return blocks_; }
  GridBlock& Block(int index) override {
    return Blocks[GridBlock::Clamp(index, 0, blocks_ - 1)];
  }
  using GridEngine::Block;
  // Gives every table `rows` data rows and the grid's column count, its
  // anchor on (anchorRow, 1), its edit cell on (editRow, 1) and no range
  // end.
  void StartTables(int rows, int anchorRow, int editRow);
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

  // What the next paint would change against the last one a grid
  // remembered: nothing when the picture stays the same, the old and the
  // new live boxes and the strips of the cells whose texts changed while
  // nothing else did, the whole client otherwise (and always for a grid
  // that remembers nothing).
  QRegion ChangedRegion(const QRect& client) const override;
  bool TracksPaint() const override { return shown_.valid; }
  // The live boxes of the tables shown.
  QRegion LiveMarkerArea() const override;

 protected:
  // The pixels a table's live box covers as the next paint draws it
  // (pen included); empty when none is drawn.
  virtual QRect LiveBoxArea(int) const { return {}; }
  // Everything else the picture shows that neither the layout nor the
  // texts hold (captions, colour ranges, ...), as one text: a change of it
  // repaints the whole client.
  virtual QString PaintedLook() const { return {}; }
  // Called at the end of a grid's paint: what it showed, for
  // ChangedRegion. `textFont` and `textHeight` are those of its cell texts,
  // drawn from a few pixels right of their cells' left edges.
  void RememberShown(const QRect& client, const QFont& textFont, int textHeight);

  // Fills the anchor cell and, with a range, the range of table `block`
  // when it is the active one: the range one pixel inside its left edge
  // and `rangeTopInset` pixels below its top edge.
  void FillSelection(QPainter& p, int block, int rangeTopInset) const;

  // The column width for the client's left and right edges, the row
  // height for its top and bottom, and the tables' tops.
  virtual int ColumnWidthFor(int left, int right) const;
  virtual int RowHeightFor(int top, int bottom) const { return RowHeightOf.For(top, bottom, Rows(0)); }
  virtual void PlaceBlocks() = 0;

 private:
  // The state of the picture, but for the texts and the live boxes.
  struct Layout {
    QRect client;
    int columnWidth = 0, rowHeight = 0, columns = 0, leftMargin = 0, shownBlocks = 0;
    int activeBlock = 0;
    bool rangeSelected = false;
    QString look;
    struct Table {
      int top = 0, rows = 0;
      int anchorRow = 0, anchorColumn = 0, currentRow = 0, currentColumn = 0;
      float colourMin = 0, colourMax = 0;
      bool operator==(const Table&) const = default;
    };
    std::vector<Table> tables;
    bool operator==(const Layout&) const = default;
  };
  Layout CurrentLayout(const QRect& client, int columnWidth, int rowHeight) const;

  int blocks_;
  // What the last remembered paint showed.
  struct Shown {
    bool valid = false;
    Layout layout;
    QFont font;
    int textHeight = 0;
    std::vector<QRect> boxes;
    std::vector<ShownTexts> texts;  // per table
  } shown_;
};

}  // namespace common::grids
