#pragma once
// One table of a grid window: its cell texts with the two axes, its counts,
// its selection, its heat-colour range and its live marker. A grid window
// shows one block (the map grids) or several stacked ones. Every count and
// cell index is kept inside the texts before it reaches them.
#include <QString>

#include "common/mapedit/ColourSpan.h"

namespace common::grids {

struct GridBlock {
  // The texts hold 40 x 40 cells with the axis row and column, so at most
  // 39 data rows and columns can be shown; a table of 30 x 30 texts sets
  // CountLimit 29.
  static constexpr int kCells = 40;
  static constexpr int kMaxCount = kCells - 1;

  GridBlock();

  // Data columns and rows shown; set by the owner and by the page's load.
  // Read them through Columns() and Rows(), which keep them inside
  // 1..CountLimit.
  int ColumnCount = 1;
  int RowCount = 1;
  int CountLimit = kMaxCount;

  // The cell last clicked, the other corner of a range and the cell that
  // single-cell typing commits.
  int AnchorColumn = 1, AnchorRow = 1;
  int CurrentColumn = 0, CurrentRow = 0;
  int EditColumn = 1, EditRow = 1;

  // Range over which the heat colours are spread.
  float ColourMin = 0, ColourMax = 0;
  void SetColourSpan(const mapedit::ColourSpan& span) {
    ColourMin = static_cast<float>(span.Low());
    ColourMax = static_cast<float>(span.High());
  }

  // Live marker position in pixels (left edge, bottom edge); 1 means no
  // live position has been placed yet.
  int LiveMarkerX = 1, LiveMarkerY = 1;

  // Pixel origin of the block inside its window: column k ends at
  // BlockLeft + (k + 1) * ColumnWidth, row k at BlockTop + (k + 1) * RowHeight.
  int BlockLeft = 0, BlockTop = 0;

  // [row][column]: row 0 the column axis, column 0 the row axis, (0, 0)
  // the caption. "0" everywhere at construction.
  QString CellText[kCells][kCells];
  // Small AFR texts over the data cells; "0" means none.
  QString AfrOverlay[kCells][kCells];

  int Columns() const { return Clamp(ColumnCount, 1, CountCap()); }
  int Rows() const { return Clamp(RowCount, 1, CountCap()); }
  int CountCap() const { return Clamp(CountLimit, 1, kMaxCount); }

  // The text of a cell; indices outside the texts are kept at their edges.
  QString& Cell(int row, int column) { return CellText[Index(row)][Index(column)]; }
  const QString& Cell(int row, int column) const { return CellText[Index(row)][Index(column)]; }

  // The range between the anchor and the current cell, both included,
  // whichever corner the drag began at.
  struct Range {
    int firstRow, lastRow, firstColumn, lastColumn;
    bool Contains(int row, int column) const {
      return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
  };
  Range SelectionRange() const;
  // Puts the anchor on (anchorRow, 1) and the edit cell on (editRow, 1),
  // with no range end.
  void StartAt(int anchorRow, int editRow);

  bool IsAnchor(int row, int column) const { return row == AnchorRow && column == AnchorColumn; }

  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Index(int i) { return Clamp(i, 0, kCells - 1); }
};

}  // namespace common::grids
