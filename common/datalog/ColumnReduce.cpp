/*
 * Reduces a run of samples to per-column extremes in one pass; the caller gives out room for the
 * smaller of count and columns.
 */
#include "common/datalog/ColumnReduce.h"

namespace common::datalog {

int ReduceToColumns(const std::int32_t* samples, int count, int columns, ColumnRange* out) {
  if (count <= 0 || columns <= 0) return 0;
  if (count <= columns) {
    for (int i = 0; i < count; ++i) out[i] = {samples[i], samples[i], true};
    return count;
  }
  for (int c = 0; c < columns; ++c) {
    // Neighbouring shares meet without gap or overlap: 10 samples on 4 columns split at 0, 2, 5, 7
    // and 10.
    const long long from = static_cast<long long>(c) * count / columns;
    const long long to = static_cast<long long>(c + 1) * count / columns;
    ColumnRange r{samples[from], samples[from], true};
    long long minAt = from, maxAt = from;
    for (long long i = from + 1; i < to; ++i) {
      if (samples[i] < r.min) r.min = samples[i], minAt = i;
      if (samples[i] > r.max) r.max = samples[i], maxAt = i;
    }
    // Equal samples leave both positions at from, so a flat share counts as lowest first.
    r.minFirst = minAt <= maxAt;
    out[c] = r;
  }
  return columns;
}

}  // namespace common::datalog
