/*
 * Places the live engine speed and load on the grid, as a cell index and a marker position in
 * pixels, and turns a reading into hundredths through its text. The candidate functions of the
 * header choose the cell; the searches here add the pixels, from fixed places at the axis ends and
 * along a slope between two cell centres. They keep no state, and a search without a match hands
 * back the caller's `none`.
 */
#include "common/mapedit/LiveCell.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/NumberText.h"

namespace common::mapedit {

namespace {

// Truncation toward zero; a value that is not finite gives 0.
int Trunc(double v) {
  if (!std::isfinite(v)) return 0;
  // The limits are tested before the cast, since converting a double outside the int range is
  // undefined.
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
    // The cell is known here but no slope is worked out, so the marker keeps the caller's x.
    case Candidate::OnLower: return LiveColumn{hit.index, none.x, true};
    case Candidate::Between: break;
  }
  const int i = hit.i;
  const float left = static_cast<float>(i) * w + w / 2;
  const float right = static_cast<float>(i + 1) * w + w / 2;
  const float slope = (right - left) / (static_cast<float>(a[i]) - static_cast<float>(a[i - 1]));
  int x;
  // The two ways can differ by a pixel. Axis 1000, 2000 with w = 10 and s = 1500 has centres 15
  // and 25 and a slope of 0.01f, a little under 0.01: Single rounds p to 20 and gives x = 15,
  // Double keeps 19.9999999, cuts it to 19 and gives 14.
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
    // RowCandidate does not return OnLower; it stands here to complete the switch.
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
  // The offset shrinks as the load falls. Axis 200, 100 with h = 10 and v = 100 gives offset 0, q
  // = 25 and y = 30, which is also where Last puts the marker.
  const double q = h - offset + top;
  int y = Trunc(Trunc(q) + static_cast<double>(h) / 2);
  if (y < yMin) y = yMin;
  return LiveRow{hit.index, y, true};
}

namespace livevalue {

std::int32_t ByText(float reading) {
  if (!std::isfinite(reading)) return 0;
  std::string text;
  platform::AppendCutFixed(text, reading, 2);
  // Without its point the text reads as hundredths: "12.89" becomes 1289. The text must hold a
  // point, for erase throws when find gives npos.
  text.erase(text.find('.'), 1);
  long long hundredths = 0;
  // On overflow from_chars leaves `hundredths` at 0, so the sign picks the extreme, which the
  // clamp then brings into 32 bits.
  if (std::from_chars(text.data(), text.data() + text.size(), hundredths).ec == std::errc::result_out_of_range)
    hundredths = text[0] == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  return static_cast<std::int32_t>(std::clamp<long long>(hundredths, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max()));
}

}  // namespace livevalue

}  // namespace common::mapedit
