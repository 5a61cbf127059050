#pragma once
// The live operating point on a map grid: the grid cell nearest to the
// current engine speed and load, and the pixel position of a one-cell
// marker that slides between cell centres as the live values move between
// the axis breakpoints.
//
// Grid column j spans j·w to (j+1)·w and grid row i spans i·h to (i+1)·h;
// row 0 and column 0 are the axes, so breakpoint k is grid column (or row)
// k + 1. Each search takes the first matching candidate: at or beyond the
// first breakpoint, between two breakpoints (the nearer one, a value on the
// midpoint going to the larger axis value; the column midpoint is the
// halved sum cut to an integer, the row midpoint exact), at or beyond the
// last. Cell centres and slopes are single-precision values; every
// conversion to an int truncates toward zero.
#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>

namespace common::mapedit {

// How the column marker's position is summed from the slope: in single
// precision throughout, or with the product and the sums in double
// precision.
enum class MarkerArithmetic { Single, Double };

struct LiveColumn {
  int column = 0;  // grid column (data columns from 1)
  int x = 0;       // left edge of the marker in pixels
  bool found = false;
};

struct LiveRow {
  int row = 0;  // grid row (data rows from 1)
  int y = 0;    // bottom edge of the marker in pixels
  bool found = false;
};

// Engine speed `s` on the rising column axis axis[0..n-1], cells `w`
// pixels wide. Without a matching candidate (a value that is no number, an
// axis out of order) the result is `none`.
LiveColumn FindLiveColumn(float s, const std::int32_t* axis, int n, float w, MarkerArithmetic arithmetic,
                          LiveColumn none = {});
// The same search for a value held in double precision (a live reading
// scaled without rounding it to single precision first): the value meets
// the axis in double precision and the marker's position is summed in
// double precision, the cell centres and the slope staying single.
LiveColumn FindLiveColumnOfExactValue(double s, const std::int32_t* axis, int n, float w, LiveColumn none = {});
// Load `v` on the falling row axis axis[0..m-1], cells `h` pixels high.
LiveRow FindLiveRow(float v, const std::int32_t* axis, int m, float h, LiveRow none = {});

// The data cell of the live operating point on a table's own axes, by the
// two searches above: the one cell a live reading is stored into and shown
// in, whichever page is on show. Grid row and column (data from 1); not
// found when either axis gives no match.
struct LiveCell {
  int row = 0, column = 0;
  bool found = false;
};

// The candidates of the two searches, which decide the cell; the searches
// above add the marker's position. Here so that a search of the cell alone,
// run for every live frame, is inlined where it is called.
namespace livesearch {

// Which candidate of a search matched: at or beyond the first breakpoint,
// between breakpoints i - 1 and i, on breakpoint i - 1 of an axis out of
// order (columns only), at or beyond the last; none.
enum class Candidate { First, Between, OnLower, Last, None };

struct Hit {
  Candidate candidate = Candidate::None;
  int index = 0;  // grid column or row
  int i = 0;      // the interval, for Between and OnLower
};

// The column candidate for a value of type V (float or double), compared
// with the axis in V; the column midpoint is the halved sum cut to an
// integer.
template <class V>
inline Hit ColumnCandidate(V s, const std::int32_t* a, int n) {
  if (n < 1) return {};
  if (s <= static_cast<V>(a[0])) return {Candidate::First, 1, 0};
  for (int i = 1; i <= n - 1; ++i) {
    const V lo = static_cast<V>(a[i - 1]), hi = static_cast<V>(a[i]);
    if (!(lo <= s && s <= hi)) continue;
    // Only on an axis that does not rise: the lower breakpoint's column.
    if (s == lo) return {Candidate::OnLower, i, i};
    const std::int64_t midpoint = (static_cast<std::int64_t>(a[i - 1]) + a[i]) / 2;
    return {Candidate::Between, s >= static_cast<V>(midpoint) ? i + 1 : i, i};
  }
  if (s >= static_cast<V>(a[n - 1])) return {Candidate::Last, n, 0};
  return {};
}

// The row candidate on the falling axis; the row midpoint is exact.
inline Hit RowCandidate(float v, const std::int32_t* r, int m) {
  if (m < 1) return {};
  if (v >= static_cast<float>(r[0])) return {Candidate::First, 1, 0};
  for (int i = 1; i <= m - 1; ++i) {
    // Rounding keeps the order: a load between the breakpoints is also
    // between them rounded to single precision, and that test is cheaper.
    if (!(static_cast<float>(r[i]) <= v && v <= static_cast<float>(r[i - 1]))) continue;
    const double upper = r[i - 1], lower = r[i];
    if (!(lower <= v && v <= upper)) continue;
    const double midpoint = (upper + lower) * 0.5;
    return {Candidate::Between, v >= midpoint ? i : i + 1, i};
  }
  if (v <= static_cast<float>(r[m - 1])) return {Candidate::Last, m, 0};
  return {};
}

}  // namespace livesearch

inline LiveCell FindLiveCell(float s, const std::int32_t* columnAxis, int n, float v, const std::int32_t* rowAxis,
                             int m) {
  const livesearch::Hit c = livesearch::ColumnCandidate(s, columnAxis, n);
  const livesearch::Hit r = livesearch::RowCandidate(v, rowAxis, m);
  if (c.candidate == livesearch::Candidate::None || r.candidate == livesearch::Candidate::None) return {};
  return LiveCell{r.index, c.index, true};
}

// What a live reading leaves in the cell, worked out on the value for
// every frame; here so that it is inlined where the capture runs.
namespace livevalue {

// By the text, as CutTwoDecimals of a float makes it: the cut of the
// shortest text that gives the reading back, its point taken out.
std::int32_t ByText(float reading);

// The same hundredths of a reading's size below 2^16, worked out on the
// value itself; false where only the text decides (a reading within a
// rounding step of the next hundredth or of the next six-decimal print).
// A float below 2^16 is closer than a hundredth to its neighbours, and a
// hundred times it is held exactly in double precision.
inline bool OfSize(float size, std::int32_t& hundredths) {
  if (!(size < 65536.0f)) return false;
  const double x = static_cast<double>(size) * 100;
  // The neighbours of a float above 0 are the floats of the next and the
  // previous bit pattern; halfway to them, in hundredths, ends the
  // reading's rounding interval.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(size);
  const float next = std::bit_cast<float>(bits + 1), previous = bits ? std::bit_cast<float>(bits - 1) : 0.0f;
  const double up = (static_cast<double>(next) - size) * 50;
  const double down = (size - static_cast<double>(previous)) * 50;
  // The hundredths either side of the reading (both exact).
  const std::int64_t below = static_cast<std::int64_t>(x);
  const double fromBelow = x - static_cast<double>(below), toAbove = static_cast<double>(below + 1) - x;
  // A hundredth inside the interval reads back as the reading: then the
  // shortest text is that hundredth.
  if (fromBelow == 0 || fromBelow < down) {
    hundredths = static_cast<std::int32_t>(below);
    return true;
  }
  if (toAbove < up) {
    hundredths = static_cast<std::int32_t>(below + 1);
    return true;
  }
  // On the interval's edge only the text decides.
  if (fromBelow == down || toAbove == up) return false;
  // Otherwise every text that reads back as the reading lies between the
  // same two hundredths, and is cut to the lower one, unless its print
  // with six decimals rounds up to the next (2.9999998 prints 3.000000).
  if (toAbove <= 1e-4 + up) return false;
  hundredths = static_cast<std::int32_t>(below);
  return true;
}

}  // namespace livevalue

// What a live reading leaves in the cell it falls into (shown value x 100):
// the reading as it reads in decimal, cut after its second decimal, so that
// a live AFR of 12.9 (held as 12.8999996) is stored as 1290 and shows as
// the gauge shows it. Held inside the 32-bit range; 0 for no number.
inline std::int32_t LiveCellValue(float reading) {
  std::int32_t hundredths = 0;
  // A reading that is no number is not below 2^16 either.
  if (!livevalue::OfSize(std::fabs(reading), hundredths)) return livevalue::ByText(reading);
  return reading < 0 ? -hundredths : hundredths;
}

// The text of the last live reading, kept: the same reading again (to the
// bit) gives the same shared text without formatting it, and written into
// the cell it already fills leaves that cell's text as it was.
class KeptReadingText {
 public:
  const QString& Of(float reading, QString (*format)(float)) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(reading);
    if (!kept_ || bits != bits_) {
      text_ = format(reading);
      bits_ = bits;
      kept_ = true;
    }
    return text_;
  }

 private:
  bool kept_ = false;
  std::uint32_t bits_ = 0;
  QString text_;
};

}  // namespace common::mapedit
