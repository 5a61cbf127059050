#pragma once
// What the enrichment-correction page needs of its grid window: per
// correction group its texts, rows, colour range, selection corners and
// live cursor; for the whole grid the column count, the range flag, the
// active group, the cell size, the value boxes, the clamp of typed cells
// and the header colours. The grid window binds itself to this; the page's
// rules never touch a widget.
#include <QString>

#include "common/mapedit/CellBlock.h"

namespace mini {

class EnrichmentPageGrid {
 public:
  static constexpr int kGroups = 5;
  static constexpr int kBoxes = 12;

  virtual ~EnrichmentPageGrid() = default;

  // Group g's texts: row 0 the axis (column 0 the title), column 0 the row
  // labels, rows and columns from 1 the cells.
  virtual common::mapedit::GridTexts& Texts(int group) = 0;
  virtual int Columns() const = 0;
  virtual void SetColumns(int columns) = 0;
  virtual int GroupRows(int group) const = 0;
  virtual void SetGroupRows(int group, int rows) = 0;
  virtual void SetColourRange(int group, double low, double high) = 0;
  virtual bool& RangeSelected() = 0;
  // The group of the last press.
  virtual int CurrentGroup() const = 0;
  virtual common::mapedit::BlockCorners Corners(int group) const = 0;
  // Cell size of the last paint.
  virtual int ColumnWidth() const = 0;
  virtual int RowHeight() const = 0;
  // The live cursor: left edge from the label column, vertical extent.
  virtual void SetLiveCursor(int group, int x, int y) = 0;
  virtual void SetBoxValue(int box, double value) = 0;
  // The clamp of typed data cells: mode 2 by the row's kind; the ranges of
  // the ignition, injection and idle-control rows in shown units.
  virtual void SetTypedLimits(int mode, const double (&ranges)[3][2]) = 0;
  // 0 set A header colours, 1 set B.
  virtual void SetHeaderSet(int set) = 0;
};

}  // namespace mini
