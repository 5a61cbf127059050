#pragma once
// The ranges a table's editor and its page keep its values in, and the
// holding of a table or a curve a file brought in to them
// (common/files/HeldValues.h).
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

#include "common/files/HeldValues.h"
#include "common/tables/MapTable.h"

namespace common::files {

// A table of `Image` as its editor and its page hold it: so many cell rows
// and columns, a range per cell row (the last one for every row after it),
// and the ranges of its axes (entries of an axis held, 0: none). The name
// the program shows it by is `name`, or for a table of a set (`set` 'A' or
// 'B') `name` with its %1 replaced by the set's letter.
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
  char set = 0;

  // The range of cell row `row`.
  constexpr HeldRange Row(int row) const { return cells[row < cellRanges ? row : cellRanges - 1]; }
  // Whether `o` holds a table of the same shape to the same ranges.
  constexpr bool SameRanges(const HeldTableRanges& o) const {
    for (int k = 0; k < 3; ++k)
      if (cells[k] != o.cells[k]) return false;
    return rows == o.rows && columns == o.columns && cellRanges == o.cellRanges && columnAxis == o.columnAxis &&
           columnRange == o.columnRange && rowAxis == o.rowAxis && rowRange == o.rowRange;
  }
  QString Name() const {
    const QString n = QString::fromUtf8(name);
    return set ? n.arg(QLatin1Char(set)) : n;
  }
};

// The builders of a program's list of its tables' ranges, over the
// column axis its maps share (the engine speeds). Each gives the entries
// of one table, or of the tables of sets A and B held alike; Joined lays
// them out as one list.
template <class Image>
struct HeldTableList {
  using Table = common::tables::MapTable Image::*;
  using Entry = HeldTableRanges<Image>;
  HeldRange speedAxis;

  // A map: every cell in `cells`, `columns` entries of the speed axis and
  // `rows` of a row axis in `rowAxis`.
  constexpr std::array<Entry, 1> Map(Table t, const char* name, HeldRange cells, HeldRange rowAxis, int columns = 25,
                                     int rows = 30) const {
    return {Entry{.table = t,
                  .name = name,
                  .rows = rows,
                  .columns = columns,
                  .cells = {cells},
                  .cellRanges = 1,
                  .columnAxis = columns,
                  .columnRange = speedAxis,
                  .rowAxis = rows,
                  .rowRange = rowAxis,
                  .set = 0}};
  }
  // `rows` rows of cells, row r in ranges[r], under `axisEntries` entries
  // of a column axis in `axis` (0: no axis), no row axis.
  constexpr std::array<Entry, 1> Rows(Table t, const char* name, int rows, int columns, const HeldRange* ranges,
                                      HeldRange axis, int axisEntries) const {
    Entry r{.table = t,
            .name = name,
            .rows = rows,
            .columns = columns,
            .cells = {},
            .cellRanges = rows,
            .columnAxis = axisEntries,
            .columnRange = axis,
            .rowAxis = 0,
            .rowRange = {},
            .set = 0};
    for (int i = 0; i < rows; ++i) r.cells[i] = ranges[i];
    return {r};
  }
  // The same for the tables of sets A and B, named by `name` with %1.
  constexpr std::array<Entry, 2> MapSets(Table a, Table b, const char* name, HeldRange cells, HeldRange rowAxis,
                                         int columns = 25, int rows = 30) const {
    return Sets(Map(a, name, cells, rowAxis, columns, rows)[0], b);
  }
  constexpr std::array<Entry, 2> RowSets(Table a, Table b, const char* name, int rows, int columns,
                                         const HeldRange* ranges, HeldRange axis, int axisEntries) const {
    return Sets(Rows(a, name, rows, columns, ranges, axis, axisEntries)[0], b);
  }

 private:
  static constexpr std::array<Entry, 2> Sets(Entry a, Table b) {
    a.set = 'A';
    Entry e = a;
    e.table = b;
    e.set = 'B';
    return {a, e};
  }
};

// The entries of a list's builders, in their order, as one list.
template <class Entry, std::size_t... N>
constexpr std::array<Entry, (N + ...)> Joined(const std::array<Entry, N>&... parts) {
  std::array<Entry, (N + ...)> all{};
  std::size_t k = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + k), k += N), ...);
  return all;
}

// The entry of `table` in a program's list of its tables' ranges, so that
// an editor takes the ranges the file is held to. A constant that asks for
// a table the list lacks does not compile; a call at run time throws.
template <class Image, std::size_t N>
constexpr const HeldTableRanges<Image>& RangesOf(const std::array<HeldTableRanges<Image>, N>& list,
                                                 common::tables::MapTable Image::*table) {
  for (const HeldTableRanges<Image>& r : list)
    if (r.table == table) return r;
  throw std::out_of_range("a table without held ranges");
}

// The entry of the table of set A, `a`, which the table of set B, `b`,
// shares: a constant that asks for two tables the list holds to different
// ranges does not compile.
template <class Image, std::size_t N>
constexpr const HeldTableRanges<Image>& SetRangesOf(const std::array<HeldTableRanges<Image>, N>& list,
                                                    common::tables::MapTable Image::*a,
                                                    common::tables::MapTable Image::*b) {
  const HeldTableRanges<Image>& ra = RangesOf(list, a);
  const HeldTableRanges<Image>& rb = RangesOf(list, b);
  if (!ra.SameRanges(rb)) throw std::logic_error("the sets of a table differ in range");
  return ra;
}

// Holds every cell and axis entry of the table `r` describes, each counted
// under the table's name when it was outside its range.
template <class Image>
void HoldTable(Image& image, const HeldTableRanges<Image>& r, HeldValues& held) {
  common::tables::MapTable& t = image.*r.table;
  const QString name = r.Name();
  for (int row = 0; row < r.rows; ++row) {
    const HeldRange range = r.Row(row);
    for (int c = 0; c < r.columns; ++c) held.Hold(t.Cells[row][c], range, name);
  }
  for (int k = 0; k < r.columnAxis; ++k) held.Hold(t.ColumnAxis[k], r.columnRange, name);
  for (int k = 0; k < r.rowAxis; ++k) held.Hold(t.RowAxis[k], r.rowRange, name);
}

// Holds the x (an engine or a road speed) and the value `y` of every point
// of a curve, each counted under `name` when it was outside its span.
template <class Point, std::size_t N>
void HoldCurve(std::span<Point, N> points, double Point::*x, HeldSpan xSpan, double Point::*y, HeldSpan ySpan,
               const QString& name, HeldValues& held) {
  for (Point& p : points) {
    held.Hold(p.*y, ySpan, name);
    held.Hold(p.*x, xSpan, name);
  }
}

}  // namespace common::files
