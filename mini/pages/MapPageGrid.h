#pragma once
// What a map page needs of its grid window: the texts, counts, colour
// range, selection, AFR texts, live marker, cell size and header. The grid
// window of a page binds itself to this; the page's rules never touch a
// widget.
#include <QString>

#include "common/mapedit/CellBlock.h"

namespace mini {

class MapPageGrid {
 public:
  virtual ~MapPageGrid() = default;

  virtual common::mapedit::GridTexts& Texts() = 0;
  // The AFR texts over the data cells; null for a grid without them.
  virtual common::mapedit::GridTexts* AfrTexts() = 0;
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;
  virtual void SetCounts(int columns, int rows) = 0;
  virtual void SetColourRange(double low, double high) = 0;
  virtual bool& RangeSelected() = 0;
  virtual common::mapedit::BlockCorners Corners() const = 0;
  // Cell size of the last paint.
  virtual int ColumnWidth() const = 0;
  virtual int RowHeight() const = 0;
  virtual void SetLiveMarker(int left, int bottom) = 0;
  // Caption cell and header colour code.
  virtual void SetHeader(const QString& caption, int colourCode) = 0;
  // Limits of typed data cells.
  virtual void SetCellLimits(double min, double max) = 0;
};

}  // namespace mini
