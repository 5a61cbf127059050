#include "common/mapedit/LiveCell.h"

#include <cmath>

namespace common::mapedit {

namespace {

// Truncation toward zero; a value that is not finite gives 0.
int Trunc(double v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

namespace {

// The column search for a value of type V (float or double): comparisons
// with the axis in V, the sums as `arithmetic` says.
template <class V>
LiveColumn SearchColumn(V s, const std::int32_t* a, int n, float w, MarkerArithmetic arithmetic,
                        LiveColumn none) {
  LiveColumn hit = none;
  if (n < 1) return hit;
  if (s <= static_cast<V>(a[0])) return LiveColumn{1, Trunc(w), true};
  const int xMax = Trunc(static_cast<float>(n) * w);
  for (int i = 1; i <= n - 1; ++i) {
    const V lo = static_cast<V>(a[i - 1]), hi = static_cast<V>(a[i]);
    if (!(lo <= s && s <= hi)) continue;
    if (s == lo) {
      // Only on an axis that does not rise: the lower breakpoint's column.
      hit.column = i;
      hit.found = true;
      return hit;
    }
    const float left = static_cast<float>(i) * w + w / 2;
    const float right = static_cast<float>(i + 1) * w + w / 2;
    const float slope = (right - left) / (static_cast<float>(a[i]) - static_cast<float>(a[i - 1]));
    int x;
    if (arithmetic == MarkerArithmetic::Single) {
      const float p = slope * (static_cast<float>(s) - static_cast<float>(a[i - 1])) + left;
      x = Trunc(static_cast<float>(Trunc(p)) - w / 2);
    } else {
      const double p = static_cast<double>(left) +
                       (static_cast<double>(s) - static_cast<double>(a[i - 1])) * static_cast<double>(slope);
      x = Trunc(static_cast<double>(Trunc(p)) - static_cast<double>(w) / 2);
    }
    if (x > xMax) x = xMax;
    const std::int64_t midpoint = (static_cast<std::int64_t>(a[i - 1]) + a[i]) / 2;
    return LiveColumn{s >= static_cast<V>(midpoint) ? i + 1 : i, x, true};
  }
  if (s >= static_cast<V>(a[n - 1])) return LiveColumn{n, xMax, true};
  return hit;
}

}  // namespace

LiveColumn FindLiveColumn(float s, const std::int32_t* a, int n, float w, MarkerArithmetic arithmetic,
                          LiveColumn none) {
  return SearchColumn(s, a, n, w, arithmetic, none);
}

LiveColumn FindLiveColumnOfExactValue(double s, const std::int32_t* a, int n, float w, LiveColumn none) {
  return SearchColumn(s, a, n, w, MarkerArithmetic::Double, none);
}

LiveRow FindLiveRow(float v, const std::int32_t* r, int m, float h, LiveRow none) {
  if (m < 1) return none;
  if (v >= static_cast<float>(r[0])) return LiveRow{1, Trunc(2 * h), true};
  const int yMin = Trunc(2 * h);
  for (int i = 1; i <= m - 1; ++i) {
    const double upper = r[i - 1], lower = r[i];
    if (!(lower <= v && v <= upper)) continue;
    const float top = static_cast<float>(i) * h + h / 2;
    const float bottom = static_cast<float>(i + 1) * h + h / 2;
    const float divisor = static_cast<float>(r[i - 1]) - static_cast<float>(r[i]);
    // On a flat step the load lies on both breakpoints: no offset.
    const double offset = divisor != 0 ? static_cast<double>((bottom - top) / divisor) * (v - lower) : 0.0;
    const double q = h - offset + top;
    int y = Trunc(Trunc(q) + static_cast<double>(h) / 2);
    if (y < yMin) y = yMin;
    const double midpoint = (upper + lower) * 0.5;
    return LiveRow{v >= midpoint ? i : i + 1, y, true};
  }
  if (v <= static_cast<float>(r[m - 1])) return LiveRow{m, Trunc((m + 1) * static_cast<double>(h)), true};
  return none;
}

LiveCell FindLiveCell(float s, const std::int32_t* columnAxis, int n, float v, const std::int32_t* rowAxis, int m) {
  // The cell does not depend on the cell size.
  const LiveColumn c = FindLiveColumn(s, columnAxis, n, 1.0f, MarkerArithmetic::Single);
  const LiveRow r = FindLiveRow(v, rowAxis, m, 1.0f);
  if (!c.found || !r.found) return {};
  return LiveCell{r.row, c.column, true};
}

}  // namespace common::mapedit
