#include "mini/core/AfrCapture.h"

namespace mini {

AfrCell FindAfrCell(const MapTable& t, float rpm, float tps) {
  const int n = t.Columns();
  const int m = t.Rows();
  const std::int32_t* x = t.ColumnAxis;
  const std::int32_t* y = t.RowAxis;

  int k = 0;
  for (int c = 0; c <= n; ++c) {
    if (c == 0) {
      if (rpm <= static_cast<float>(x[0])) { k = 1; break; }
    } else if (c < n) {
      if (static_cast<float>(x[c - 1]) <= rpm && rpm <= static_cast<float>(x[c])) {
        if (rpm == static_cast<float>(x[c - 1])) {
          k = c;
        } else {
          const auto h = static_cast<std::int32_t>((std::int64_t{x[c - 1]} + x[c]) / 2);
          k = rpm >= static_cast<float>(h) ? c + 1 : c;
        }
        break;
      }
    } else if (rpm >= static_cast<float>(x[n - 1])) {
      k = n;
      break;
    }
  }

  int r = 19;
  for (int e = 0; e <= m; ++e) {
    if (e == 0) {
      if (static_cast<float>(y[0]) <= tps) { r = 1; break; }
    } else if (e < m) {
      if (static_cast<float>(y[e]) <= tps && tps <= static_cast<float>(y[e - 1])) {
        const auto h = static_cast<std::int32_t>((std::int64_t{y[e - 1]} + y[e]) / 2);
        r = tps >= static_cast<float>(h) ? e : e + 1;
        break;
      }
    } else if (tps <= static_cast<float>(y[m - 1])) {
      r = m;
      break;
    }
  }
  return AfrCell{r - 1, k - 1};
}

bool CaptureAfrCell(MapTable& table, float rpm, float tps, float afr) {
  const AfrCell cell = FindAfrCell(table, rpm, tps);
  if (cell.column < 0) return false;
  table.Cells[cell.row][cell.column] = static_cast<std::int32_t>(static_cast<double>(afr) * 100.0);
  return true;
}

}  // namespace mini
