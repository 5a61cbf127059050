#pragma once
// The data block of the 3D map view: the surface of one map table, written
// by the frame when the page or the set changes and by the pages after
// every edit, read by the 3D view when it paints.
#include <cstdint>

namespace v9 {

struct SurfaceData {
  static constexpr int kPoints = 50;

  // 1 = new data: heights are drawn relative to ZMax, a height h lying
  // (ZMax - h) / ZSpan below the top of the box.
  std::int32_t UpdateFlag = 0;
  float ColumnCount = 0;
  float RowCount = 0;
  float RowCountCopy = 0;
  float RowAxis[kPoints] = {};
  float ColumnAxis[kPoints] = {};
  // 50 heights per column: column i, row j at 50 * i + j.
  float Heights[kPoints * kPoints] = {};
  float ZMin = 0;
  float ZMax = 0;
  // Last column-axis value minus the first.
  float ColumnSpan = 0;
  // Height of the drawn box in value units.
  float ZSpan = 0;
  // First row-axis value minus the last.
  float RowSpan = 0;

  float& Height(int column, int row) { return Heights[kPoints * column + row]; }
  float Height(int column, int row) const { return Heights[kPoints * column + row]; }
};

}  // namespace v9
