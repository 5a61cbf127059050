/*
 * Draws a trace as filled rectangles from cached per-column ranges and pixel rows. Update fills
 * the cache that Runs and Paint draw from: it reduces the samples when they outnumber the columns,
 * and otherwise shifts and reuses columns already computed. TraceScale turns samples into rows,
 * Runs joins the rows into rectangles and Paint fills them. Samples are read only during Update,
 * so painting needs the cache alone.
 */
#include "common/datalog/TracePlot.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace common::datalog {

double TraceScale::Row(std::int32_t sample) const {
  double row = zeroRow;
  // Without a usable maximum the trace lies flat on the zero row, which also avoids a division by
  // zero.
  const bool usable = maximum != 0 && std::isfinite(maximum) && !(capAtMaximum && maximum < 0);
  if (usable) {
    double v = sample / divisor;
    if (capAtMaximum) v = std::min(v, maximum);
    // With zeroRow 200, maximumRow 0 and maximum 50, a value of 25 lands on row 100.
    row = zeroRow - v * (zeroRow - maximumRow) / maximum;
  }
  return std::clamp(row, cutTop, cutBottom);
}

namespace {
int Floor(double v) { return static_cast<int>(std::floor(v)); }
}  // namespace

void TracePlot::Invalidate() { valid_ = false; }

void TracePlot::ComputeRows(int from, int to) {
  for (int c = from; c < to; ++c) {
    const ColumnRange& r = ranges_[static_cast<size_t>(c)];
    // rowA_ takes the extreme that came first and rowB_ the later one, so the line enters and
    // leaves a column in time order.
    rowA_[static_cast<size_t>(c)] = Floor(scale_.Row(r.minFirst ? r.min : r.max));
    rowB_[static_cast<size_t>(c)] =
        r.min == r.max ? rowA_[static_cast<size_t>(c)] : Floor(scale_.Row(r.minFirst ? r.max : r.min));
  }
}

std::pair<int, int> TracePlot::ShiftTo(int first) {
  // Old column o holds sample first_ + o; new column c must hold first + c.
  const long long d = static_cast<long long>(first) - first_;
  if (d == 0) return {0, used_};
  if (d >= used_ || -d >= used_) return {0, 0};
  // Going from first 100 to 103 with 10 columns, kept is 7: old columns 3 to 9 move to 0 to 6 and
  // {0, 7} is returned; going to 97 instead returns {3, 10}.
  const int kept = used_ - static_cast<int>(d > 0 ? d : -d);
  auto move = [&](auto& v) {
    if (d > 0)
      std::copy(v.begin() + d, v.begin() + d + kept, v.begin());
    else
      std::copy_backward(v.begin(), v.begin() + kept, v.begin() + kept - d);
  };
  move(ranges_);
  move(rowA_);
  move(rowB_);
  const int from = d > 0 ? 0 : static_cast<int>(-d);
  return {from, from + kept};
}

void TracePlot::Update(const std::int32_t* samples, int first, int count, int columns,
                       const TraceScale& scale) {
  count = std::max(count, 0);
  columns = std::max(columns, 0);
  const int used = std::min(count, columns);
  // Room for every column the caller may ask for, taken once.
  if (ranges_.size() < static_cast<size_t>(used)) {
    const size_t room = static_cast<size_t>(columns);
    ranges_.resize(room);
    rowA_.resize(room);
    rowB_.resize(room);
    runs_.reserve(4 * room + 4);
  }
  const bool oneEach = count <= columns;
  // The pointer is compared, not the contents, so samples changed in place in a reduced view need
  // Invalidate before they show.
  const bool sameGround = valid_ && samples == samples_ && scale == scale_;
  step_ = count > used && used > 0 ? static_cast<double>(count) / used : 1.0;

  if (!oneEach) {
    const bool same = sameGround && first == first_ && count == count_ && columns == columns_;
    scale_ = scale;
    if (!same) {
      ReduceToColumns(samples + first, count, columns, ranges_.data());
      ComputeRows(0, used);
    }
  } else {
    std::pair<int, int> kept{0, 0};
    // ShiftTo must run before first_ and used_ are overwritten below; the equal scale keeps the
    // moved rows valid.
    if (sameGround && count_ <= columns_) kept = ShiftTo(first);
    kept.second = std::min(kept.second, used);
    scale_ = scale;
    for (int c = 0; c < used; ++c) {
      const std::int32_t s = samples[static_cast<size_t>(first) + c];
      ColumnRange& r = ranges_[static_cast<size_t>(c)];
      if (c >= kept.first && c < kept.second && r.min == s) continue;
      r = {s, s, true};
      rowA_[static_cast<size_t>(c)] = rowB_[static_cast<size_t>(c)] = Floor(scale_.Row(s));
    }
  }
  samples_ = samples;
  first_ = first;
  count_ = count;
  columns_ = columns;
  used_ = used;
  valid_ = true;
  // topRow_ greater than bottomRow_ marks an empty span, kept when there are no columns.
  topRow_ = 1;
  bottomRow_ = 0;
  if (used > 0) {
    const auto [lowA, highA] = std::minmax_element(rowA_.begin(), rowA_.begin() + used);
    const auto [lowB, highB] = std::minmax_element(rowB_.begin(), rowB_.begin() + used);
    // The pen also covers the row above a point, hence the - 1.
    topRow_ = std::min(*lowA, *lowB) - 1;
    bottomRow_ = std::max(*highA, *highB);
  }
}

void TracePlot::Runs(double left, int x0, int x1, std::vector<QRect>& runs) const {
  runs.clear();
  if (used_ <= 0 || x1 < x0) return;
  // Spare columns on both sides take in segments that begin or end outside x0 to x1 but reach into
  // it.
  const int from = std::max(0, Floor((x0 - 1 - left) / step_) - 1);
  const int to = std::min(used_ - 1, static_cast<int>(std::ceil((x1 - left) / step_)) + 2);
  // Pixel columns x-1 and x and rows y-1 and y lie under a 2-pixel pen at
  // (x, y). A segment is filled as two runs: from its first point to its
  // middle row in the columns up to its middle, and on to its second point
  // in the columns from its middle, so that a steep stroke stays two pixels
  // wide.
  auto fill = [&](int x0, int x1, int ya, int yb) {
    const int top = std::min(ya, yb) - 1;
    runs.push_back(QRect(x0, top, x1 - x0 + 1, std::max(ya, yb) - top + 1));
  };
  auto run = [&](double xa, double xb, int ya, int yb) {
    const int a = Floor(xa), b = Floor(xb);
    if (a == b) return fill(a - 1, a, ya, yb);
    // From (10, 20) to (14, 40) the halves fill columns 9 to 12 over rows 19 to 30 and columns 12
    // to 14 over rows 29 to 40.
    const int xm = a + (b - a) / 2;
    const int ym = ya + (yb - ya) / 2;
    fill(a - 1, xm, ya, ym);
    fill(xm, b, ym, yb);
  };
  for (int c = from; c <= to; ++c) {
    const double x = left + c * step_;
    if (c > 0) run(left + (c - 1) * step_, x, rowB_[static_cast<size_t>(c) - 1], rowA_[static_cast<size_t>(c)]);
    if (rowA_[static_cast<size_t>(c)] != rowB_[static_cast<size_t>(c)])
      run(x, x, rowA_[static_cast<size_t>(c)], rowB_[static_cast<size_t>(c)]);
  }
}

void TracePlot::Paint(QPainter& painter, const QColor& colour, double left, int x0, int x1) {
  Runs(left, x0, x1, runs_);
  if (runs_.empty()) return;
  painter.save();
  // Whole-pixel rectangles without smoothing or outline fill just the rows and columns computed.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRects(runs_.data(), static_cast<int>(runs_.size()));
  painter.restore();
}

}  // namespace common::datalog
