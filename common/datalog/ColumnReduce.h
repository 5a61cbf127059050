#pragma once
// The reduction of a long trace to pixel columns: while the samples fit,
// one sample per column; otherwise each column keeps the lowest and the
// highest of its share of the samples, so that no peak is lost however
// many samples a column covers.
#include <cstdint>

namespace common::datalog {

struct ColumnRange {
  std::int32_t min = 0;
  std::int32_t max = 0;
  bool minFirst = true;  // the lowest came before the highest
};

// Samples[0..count) spread over at most `columns` columns; returns the
// number of columns filled into `out`.
int ReduceToColumns(const std::int32_t* samples, int count, int columns, ColumnRange* out);

}  // namespace common::datalog
