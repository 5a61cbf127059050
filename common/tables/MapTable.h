#pragma once
// The parameter-table record of both programs: counts, 40 column-axis and
// 40 row-axis values, then 40 x 40 cells row by row (cell (r, c) at raw
// index 82 + 40 r + c). Cells hold the shown value times 100, axes plain
// integers.
#include <algorithm>
#include <cstdint>
#include <iterator>

namespace common::tables {

struct MapTable {
  static constexpr int kMax = 40;
  static constexpr int kWords = 1682;

  std::int32_t ColumnCount = 0;
  std::int32_t RowCount = 0;
  std::int32_t ColumnAxis[kMax] = {};
  std::int32_t RowAxis[kMax] = {};
  std::int32_t Cells[kMax][kMax] = {};

  // Raw access by record index 0..1681, the order of the file and the copies.
  std::int32_t& Raw(int index) { return reinterpret_cast<std::int32_t*>(this)[index]; }
  std::int32_t Raw(int index) const { return reinterpret_cast<const std::int32_t*>(this)[index]; }

  // Counts kept inside 1..max before anything indexes with them.
  int Columns(int max = kMax) const { return ClampCount(ColumnCount, max); }
  int Rows(int max = kMax) const { return ClampCount(RowCount, max); }
  static int ClampCount(int n, int max = kMax) { return n < 1 ? 1 : (n > max ? max : n); }

  // Every cell and axis entry to 0 (counts stay).
  void ClearCellsAndAxes() {
    std::fill(std::begin(ColumnAxis), std::end(ColumnAxis), 0);
    std::fill(std::begin(RowAxis), std::end(RowAxis), 0);
    for (auto& row : Cells) std::fill(std::begin(row), std::end(row), 0);
  }

  bool operator==(const MapTable&) const = default;
};
static_assert(sizeof(MapTable) == MapTable::kWords * 4, "MapTable is 1682 words");

}  // namespace common::tables
