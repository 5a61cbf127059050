#include "common/mapedit/LiveCell.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/NumberText.h"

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

using livesearch::Candidate;
using livesearch::ColumnCandidate;
using livesearch::Hit;
using livesearch::RowCandidate;

// The column search with the marker's position summed as `arithmetic`
// says.
template <class V>
LiveColumn SearchColumn(V s, const std::int32_t* a, int n, float w, MarkerArithmetic arithmetic,
                        LiveColumn none) {
  const Hit hit = ColumnCandidate(s, a, n);
  const int xMax = Trunc(static_cast<float>(n) * w);
  switch (hit.candidate) {
    case Candidate::None: return none;
    case Candidate::First: return LiveColumn{1, Trunc(w), true};
    case Candidate::Last: return LiveColumn{n, xMax, true};
    case Candidate::OnLower: return LiveColumn{hit.index, none.x, true};
    case Candidate::Between: break;
  }
  const int i = hit.i;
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
  return LiveColumn{hit.index, x, true};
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
  const Hit hit = RowCandidate(v, r, m);
  const int yMin = Trunc(2 * h);
  switch (hit.candidate) {
    case Candidate::None:
    case Candidate::OnLower: return none;
    case Candidate::First: return LiveRow{1, yMin, true};
    case Candidate::Last: return LiveRow{m, Trunc((m + 1) * static_cast<double>(h)), true};
    case Candidate::Between: break;
  }
  const int i = hit.i;
  const double lower = r[i];
  const float top = static_cast<float>(i) * h + h / 2;
  const float bottom = static_cast<float>(i + 1) * h + h / 2;
  const float divisor = static_cast<float>(r[i - 1]) - static_cast<float>(r[i]);
  // On a flat step the load lies on both breakpoints: no offset.
  const double offset = divisor != 0 ? static_cast<double>((bottom - top) / divisor) * (v - lower) : 0.0;
  const double q = h - offset + top;
  int y = Trunc(Trunc(q) + static_cast<double>(h) / 2);
  if (y < yMin) y = yMin;
  return LiveRow{hit.index, y, true};
}

namespace {

// The value by its text, as CutTwoDecimals of a float makes it: the cut of
// the shortest text that gives the reading back, its point taken out.
std::int32_t LiveCellValueByText(float reading) {
  std::string text;
  platform::AppendCutFixed(text, reading, 2);
  text.erase(text.find('.'), 1);
  long long hundredths = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), hundredths).ec == std::errc::result_out_of_range)
    hundredths = text[0] == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  return static_cast<std::int32_t>(std::clamp<long long>(hundredths, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max()));
}

// The same hundredths of a reading's size below 2^16, worked out on the
// value itself; false where only the text decides (a reading within a
// rounding step of the next hundredth or of the next six-decimal print).
// A float below 2^16 is closer than a hundredth to its neighbours, and a
// hundred times it is held exactly in double precision.
bool LiveCellValueOfSize(float size, std::int32_t& hundredths) {
  if (!(size < 65536.0f)) return false;
  const double x = static_cast<double>(size) * 100;
  // The hundredth nearest the reading reads back as the reading when it
  // lies inside the reading's rounding interval: then the shortest text
  // is that hundredth.
  const double nearest = std::nearbyint(x);
  // The neighbours of a float above 0 are the floats of the next and the
  // previous bit pattern.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(size);
  const float next = std::bit_cast<float>(bits + 1), previous = bits ? std::bit_cast<float>(bits - 1) : 0.0f;
  const double up = (static_cast<double>(next) - size) * 50;
  const double down = (size - static_cast<double>(previous)) * 50;
  if (nearest == x || (nearest > x && nearest - x < up) || (nearest < x && x - nearest < down)) {
    hundredths = static_cast<std::int32_t>(nearest);
    return true;
  }
  if (nearest - x == up || x - nearest == down) return false;
  // Otherwise every text that reads back as the reading lies between the
  // same two hundredths, and is cut to the lower one, unless its print
  // with six decimals rounds up to the next (2.9999998 prints 3.000000).
  const double below = std::floor(x);
  if (below + 1 - x <= 1e-4 + up) return false;
  hundredths = static_cast<std::int32_t>(below);
  return true;
}

}  // namespace

std::int32_t LiveCellValue(float reading) {
  if (!std::isfinite(reading)) return 0;
  std::int32_t hundredths = 0;
  if (!LiveCellValueOfSize(std::fabs(reading), hundredths)) return LiveCellValueByText(reading);
  return reading < 0 ? -hundredths : hundredths;
}

}  // namespace common::mapedit
