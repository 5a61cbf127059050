#pragma once
// One channel's trace on a datalog graph: the samples in sight reduced to
// pixel columns, the rows of each column's points, and the trace of a
// 2-pixel pen through them filled as vertical runs. Neighbouring points lie
// a column or a few apart, so the stroke between them is two runs over their
// rows, each two pixels wide where the points are one column apart: far
// cheaper to fill than stroking the segments, and drawn in one batch.
//
// The columns and their rows are kept between paints and recomputed only
// where the samples, the window over them, the scale or the width changed:
// a new record or a window moved on by a few records costs a few columns.
#include <QColor>
#include <QRect>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/datalog/ColumnReduce.h"

class QPainter;

namespace common::datalog {

// Where a trace stands. Column c lies at x = left + c * step, where step is
// 1 while every sample has its column and count / columns otherwise. A
// shown value v = sample / divisor lies at row
// zeroRow - v * (zeroRow - maximumRow) / maximum (at zeroRow when the
// maximum is 0 or not finite); with capAtMaximum, values above the maximum
// stand on maximumRow. Rows are cut to cutTop .. cutBottom.
struct TraceScale {
  double divisor = 1;
  double maximum = 0;
  double zeroRow = 0;
  double maximumRow = 0;
  bool capAtMaximum = false;
  double cutTop = -1e6;
  double cutBottom = 1e6;

  double Row(std::int32_t sample) const;
  bool operator==(const TraceScale&) const = default;
};

class TracePlot {
 public:
  // Brings the columns up to samples[first .. first + count) of a channel
  // (`samples` is its whole array) spread over at most `columns` columns.
  // While every sample has its column, the kept columns are compared with
  // the samples and only those that differ are recomputed. A reduction of
  // more samples than columns is kept while the window, the column count
  // and the scale stay, until Invalidate().
  void Update(const std::int32_t* samples, int first, int count, int columns,
              const TraceScale& scale);
  // The samples were replaced: the next Update recomputes every column.
  void Invalidate();

  int Columns() const { return used_; }
  double Step() const { return step_; }
  const ColumnRange& Column(int c) const { return ranges_[static_cast<size_t>(c)]; }
  // The rows the runs cover, from the top row to the bottom row (an empty
  // span, top above bottom, while there is no column).
  int TopRow() const { return topRow_; }
  int BottomRow() const { return bottomRow_; }

  // The runs of the trace with column 0 at x = left that reach into the
  // pixel columns x0 .. x1 (inclusive), into `runs` (cleared first).
  void Runs(double left, int x0, int x1, std::vector<QRect>& runs) const;
  // Fills those runs in `colour`, without antialiasing, in one batch.
  void Paint(QPainter& painter, const QColor& colour, double left, int x0, int x1);

 private:
  void ComputeRows(int from, int to);
  // Moves the kept columns so that column c holds sample first + c again;
  // gives the columns that still hold their sample's values.
  std::pair<int, int> ShiftTo(int first);

  const std::int32_t* samples_ = nullptr;
  int first_ = 0;
  int count_ = 0;
  int columns_ = 0;
  int used_ = 0;
  double step_ = 1;
  TraceScale scale_;
  bool valid_ = false;
  int topRow_ = 1, bottomRow_ = 0;
  std::vector<ColumnRange> ranges_;
  // Per column: the rows (already floored) of its first and second point,
  // equal when its lowest and highest value are one.
  std::vector<int> rowA_, rowB_;
  std::vector<QRect> runs_;
};

}  // namespace common::datalog
