#include "v9/pages/LiveCell.h"

#include <cmath>

#include "platform/NumberText.h"

namespace v9 {

namespace {

// Truncation toward zero; a value that is not finite gives 0.
int Trunc(double v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

LiveColumn FindLiveColumn(float s, const std::int32_t* a, int n, float w) {
  LiveColumn hit;
  if (n < 1) return hit;
  if (s <= static_cast<float>(a[0])) {
    hit.column = 1;
    hit.x = Trunc(w);
    return hit;
  }
  const int xMax = Trunc(static_cast<float>(n) * w);
  for (int i = 1; i <= n - 1; ++i) {
    const float lo = static_cast<float>(a[i - 1]), hi = static_cast<float>(a[i]);
    if (!(lo <= s && s <= hi)) continue;
    if (s == lo) {
      // Only on an axis that does not rise: the lower breakpoint's column.
      hit.column = i;
      return hit;
    }
    const float left = static_cast<float>(i) * w + w / 2;
    const float right = static_cast<float>(i + 1) * w + w / 2;
    const float p = (right - left) / (hi - lo) * (s - lo) + left;
    int x = Trunc(static_cast<float>(Trunc(p)) - w / 2);
    if (x > xMax) x = xMax;
    hit.x = x;
    const std::int64_t midpoint = (static_cast<std::int64_t>(a[i - 1]) + a[i]) / 2;
    hit.column = s >= static_cast<float>(midpoint) ? i + 1 : i;
    return hit;
  }
  if (s >= static_cast<float>(a[n - 1])) {
    hit.column = n;
    hit.x = xMax;
  }
  return hit;
}

LiveRow FindLiveRow(float v, const std::int32_t* r, int m, float h) {
  LiveRow hit;
  if (m < 1) return hit;
  if (v >= static_cast<float>(r[0])) {
    hit.row = 1;
    hit.y = Trunc(2 * h);
    return hit;
  }
  const int yMin = Trunc(2 * h);
  for (int i = 1; i <= m - 1; ++i) {
    const double upper = r[i - 1], lower = r[i];
    if (!(lower <= v && v <= upper)) continue;
    const float top = static_cast<float>(i) * h + h / 2;
    const float bottom = static_cast<float>(i + 1) * h + h / 2;
    const float divisor = static_cast<float>(r[i - 1]) - static_cast<float>(r[i]);
    // On a flat step the load lies on both breakpoints: no offset.
    const double offset =
        divisor != 0 ? static_cast<double>((bottom - top) / divisor) * (v - lower) : 0.0;
    const double q = h - offset + top;
    int y = Trunc(Trunc(q) + static_cast<double>(h) / 2);
    if (y < yMin) y = yMin;
    hit.y = y;
    const double midpoint = (upper + lower) * 0.5;
    hit.row = v >= midpoint ? i : i + 1;
    return hit;
  }
  if (v <= static_cast<float>(r[m - 1])) {
    hit.row = m;
    hit.y = Trunc((m + 1) * static_cast<double>(h));
  }
  return hit;
}

void PlaceLiveCell(GridBlock& grid, const MapTable& table, float rpm, float load, float afr,
                   int columnWidth, int rowHeight, bool afrIntoCell) {
  const float w = static_cast<float>(columnWidth), h = static_cast<float>(rowHeight);
  const LiveColumn c = FindLiveColumn(rpm, table.ColumnAxis, table.Columns(), w);
  const LiveRow r = FindLiveRow(load, table.RowAxis, table.Rows(), h);
  const QString text = platform::QFormat("%.1f", static_cast<double>(afr));
  if (afrIntoCell)
    grid.Cell(r.row, c.column) = text;
  else
    grid.AfrOverlay[GridBlock::Index(r.row)][GridBlock::Index(c.column)] = text;
  grid.LiveMarkerX = c.x;
  grid.LiveMarkerY = r.y;
}

}  // namespace v9
