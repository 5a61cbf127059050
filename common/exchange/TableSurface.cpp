/*
 * Turns a map table into the float heights, axes and axis spans of a 3D surface, written straight
 * into the arrays the caller's fields point to. Entries beyond the table's counts keep their old
 * values.
 */
#include "common/exchange/TableSurface.h"

#include <algorithm>
#include <cstdint>

namespace common::exchange {

namespace {

float HeightOf(std::int32_t cell, const HeightRule& rule) {
  // The AFR form divides as integers, so 1470 and 1499 both give 4; the other form keeps the
  // fraction.
  const float h =
      rule.form == HeightForm::AfrOver10 ? static_cast<float>(cell / 100 - 10) : static_cast<float>(cell) / 100.0f;
  return std::clamp(h, rule.low, rule.high);
}

// In 64 bits: axis values far apart must not wrap.
float Span(std::int32_t from, std::int32_t to) {
  return static_cast<float>(static_cast<std::int64_t>(to) - static_cast<std::int64_t>(from));
}

}  // namespace

SurfaceFill FillTableSurface(const tables::MapTable& t, const HeightRule& rule, const SurfaceFields& f) {
  SurfaceFill fill{t.Columns(), t.Rows(), rule.low};
  for (int c = 0; c < fill.columns; ++c) {
    // Columns start 50 floats apart however many rows are filled: column 2 begins at index 100.
    float* column = f.heights + SurfaceFields::kPoints * c;
    for (int r = 0; r < fill.rows; ++r) {
      column[r] = HeightOf(t.Cells[r][c], rule);
      fill.largest = std::max(fill.largest, column[r]);
    }
    f.columnAxis[c] = static_cast<float>(t.ColumnAxis[c]);
  }
  for (int r = 0; r < fill.rows; ++r) f.rowAxis[r] = static_cast<float>(t.RowAxis[r]);
  *f.columnSpan = Span(t.ColumnAxis[0], t.ColumnAxis[fill.columns - 1]);
  *f.rowSpan = Span(t.RowAxis[fill.rows - 1], t.RowAxis[0]);
  return fill;
}

}  // namespace common::exchange
