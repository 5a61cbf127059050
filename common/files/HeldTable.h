#pragma once
// The ranges a table's editor and its page keep its values in, and the
// holding of a table a file brought in to them (common/files/HeldValues.h).
#include <QString>
#include <cstddef>
#include <span>

#include "common/files/HeldValues.h"
#include "common/tables/MapTable.h"

namespace common::files {

// A table of `Image` as its editor and its page hold it: so many cell rows
// and columns, a range per cell row (the last one for every row after it),
// and the ranges of its axes (entries of an axis held, 0: none).
template <class Image>
struct HeldTableRanges {
  common::tables::MapTable Image::*table;
  const char* name;
  int rows, columns;
  HeldRange cells[3];
  int cellRanges;
  int columnAxis;
  HeldRange columnRange;
  int rowAxis;
  HeldRange rowRange;
};

// A map: every cell in one range, `columns` entries of its column axis and
// `rows` of its row axis.
template <class Image>
constexpr HeldTableRanges<Image> MapRanges(common::tables::MapTable Image::*table, const char* name, HeldRange cells,
                                           HeldRange columnAxis, HeldRange rowAxis, int columns, int rows) {
  return {table, name, rows, columns, {cells}, 1, columns, columnAxis, rows, rowAxis};
}

// Rows of cells, a range a row (the last one for every row after it), under
// `axisEntries` entries of a column axis in `axis` (0: no axis), no row axis.
template <class Image>
constexpr HeldTableRanges<Image> RowRanges(common::tables::MapTable Image::*table, const char* name, int rows,
                                           int columns, std::span<const HeldRange> ranges, HeldRange axis,
                                           int axisEntries) {
  HeldTableRanges<Image> r{table, name, rows, columns, {}, static_cast<int>(ranges.size()), axisEntries, axis, 0, {}};
  for (std::size_t i = 0; i < ranges.size(); ++i) r.cells[i] = ranges[i];
  return r;
}

// Holds every cell and axis entry of the table `r` describes, each counted
// under the table's name when it was outside its range.
template <class Image>
void HoldTable(Image& image, const HeldTableRanges<Image>& r, HeldValues& held) {
  common::tables::MapTable& t = image.*r.table;
  const QString name = QString::fromUtf8(r.name);
  for (int row = 0; row < r.rows; ++row) {
    const HeldRange range = r.cells[row < r.cellRanges ? row : r.cellRanges - 1];
    for (int c = 0; c < r.columns; ++c) held.Hold(t.Cells[row][c], range, name);
  }
  for (int k = 0; k < r.columnAxis; ++k) held.Hold(t.ColumnAxis[k], r.columnRange, name);
  for (int k = 0; k < r.rowAxis; ++k) held.Hold(t.RowAxis[k], r.rowRange, name);
}

}  // namespace common::files
