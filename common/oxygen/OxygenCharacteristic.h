#pragma once
// The oxygen-sensor characteristic without its window: 30 points, each a
// sensor voltage and an AFR (hundredths). Where its page draws the live
// AFR dial, the sensor-voltage bar and the chart; where the chart puts the
// points; and the Interpolate command on a selected run of points in the
// grid's texts.
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "common/mapedit/CellBlock.h"

class QPainter;

namespace common::oxygen {

inline constexpr int kOxygenPoints = 30;

// The page of a client W x H pixels, as (left, top, right, bottom): the
// dial at most 400 wide, the bar placed by the height alone, the chart
// frame right of both.
struct OxygenPageLayout {
  QRect dial, bar, chart;
};
OxygenPageLayout LayOutOxygenPage(int width, int height);

// The points of the chart inside the frame (left, top, right, bottom): AFR
// across, voltage up, each held 10 pixels inside the frame. With the first
// and the last AFR both 0 the points lie evenly along the bottom; no
// spread of AFRs puts every point on the left limit, one voltage shared
// by every point (other than all 0) every point on the top limit.
std::array<QPoint, kOxygenPoints> OxygenChartPoints(std::span<const std::int32_t, kOxygenPoints> volts,
                                                    std::span<const std::int32_t, kOxygenPoints> afrs,
                                                    int left, int top, int right, int bottom);

// The chart's face: the frame `chart` (white inside a light grey edge),
// the characteristic through `points` as a black 2-pixel line and a black
// 5 x 5 square on each point.
void DrawOxygenChart(QPainter& p, const QRect& chart, const std::array<QPoint, kOxygenPoints>& points);

// The grid's texts as the interpolation reads and writes them: (row,
// column) with row 0 the point numbers, rows 1.. the data rows; the
// program's number reading and its text of a computed value.
struct OxygenTexts {
  std::function<QString&(int row, int column)> cell;
  double (*number)(const QString&);
  QString (*format)(double);
};

// The Interpolate command: without a range it does nothing and returns
// false. Otherwise every selected data row (1..rows) is filled in a
// straight line between its cells at the anchor and the current column,
// in proportion to the point numbers; end columns with the same point
// number keep every cell. The range is dropped and it returns true (the
// page then stores itself).
bool InterpolateOxygenRange(const OxygenTexts& texts, const common::mapedit::BlockCorners& block, int columns, int rows,
                            bool& rangeSelected);

}  // namespace common::oxygen
