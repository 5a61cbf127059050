/*
 * Computes the page's three rectangles, turns the voltage and AFR pairs into pixel points, draws
 * them, and fills a selected run of grid cells along a straight line. No state is kept between
 * calls: the layout's chart frame goes into the point computation, and the points go with the same
 * frame to the drawing. The interpolation is independent of these and works on texts reached
 * through callbacks.
 */
#include "common/oxygen/OxygenCharacteristic.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>

#include "platform/Gdi.h"

namespace common::oxygen {

OxygenPageLayout LayOutOxygenPage(int W, int H) {
  // A QRect made from two corners returns exactly these numbers from right() and bottom(). With H
  // = 600 the bar runs from x 542 to 602 and the chart starts at 607.
  auto edges = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
  return {edges(10, 70, std::min(W, 400) + 10, H - 5), edges(H - 58, 180, H + 2, H - 5),
          edges(H + 7, 70, W - 10, H - 5)};
}

std::array<QPoint, kOxygenPoints> OxygenChartPoints(std::span<const std::int32_t, kOxygenPoints> volts,
                                                    std::span<const std::int32_t, kOxygenPoints> afrs,
                                                    int left, int top, int right, int bottom) {
  std::array<QPoint, kOxygenPoints> points{};
  if (afrs[0] == 0 && afrs[kOxygenPoints - 1] == 0) {
    // 30 points have 29 gaps: a frame 300 wide gives a step of 10, so x runs from left + 5 to left
    // + 295.
    const float step = static_cast<float>((right - left) - 10) / 29.0f;
    float x = static_cast<float>(left + 5);
    for (int i = 0; i < kOxygenPoints; ++i) {
      points[i] = QPoint(static_cast<int>(x), bottom - 10);
      x += step;
    }
    return points;
  }
  double maxA = 0, minA = afrs[0], maxV = 0, minV = volts[0];
  for (int i = 0; i < kOxygenPoints; ++i) {
    maxA = std::max<double>(maxA, afrs[i]);
    minA = std::min<double>(minA, afrs[i]);
    maxV = std::max<double>(maxV, volts[i]);
    minV = std::min<double>(minV, volts[i]);
  }
  // All-zero voltages would have no spread and land on the top limit; with 5 as the maximum their
  // ratio is 0 and they lie at bottom - 10.
  if (maxV == 0 && minV == 0) maxV = 5;
  // std::clamp needs its lower limit not above its upper one, which a frame under 20 pixels would
  // break without the max.
  const int xLow = left + 10, xHigh = std::max(xLow, right - 10);
  const int yTop = top + 10, yBottom = std::max(yTop, bottom - 10);
  for (int i = 0; i < kOxygenPoints; ++i) {
    // No spread of AFRs puts every point on the left limit, no spread of
    // voltages every point on the top limit; nothing is divided by zero.
    int x = xLow, y = yTop;
    if (maxA != minA) x = static_cast<int>((afrs[i] - minA) * (right - left - 20) / (maxA - minA) + left + 10);
    // The factor is negative, so a higher voltage gets a smaller y. With top 70, bottom 290 and
    // voltages 0 to 500, 250 gives 250 * -200 / 500 + 280 = 180.
    if (maxV != minV) y = static_cast<int>((volts[i] - minV) * (top - bottom + 20) / (maxV - minV) + bottom - 10);
    points[i] = QPoint(std::clamp(x, xLow, xHigh), std::clamp(y, yTop, yBottom));
  }
  return points;
}

bool InterpolateOxygenRange(const OxygenTexts& texts, const common::mapedit::BlockCorners& block, int columns, int rows,
                            bool& rangeSelected) {
  if (!rangeSelected) return false;
  const int ca = block.anchorColumn, cc = block.currentColumn;
  const int first = std::max(1, std::min(ca, cc));
  const int last = std::min(columns, std::max(ca, cc));
  const int top = std::max(1, std::min(block.anchorRow, block.currentRow));
  const int bottom = std::min(rows, std::max(block.anchorRow, block.currentRow));
  const double x1 = texts.number(texts.cell(0, ca));
  const double x2 = texts.number(texts.cell(0, cc));
  // Each data row of the range on its own, along its columns.
  if (x1 != x2 && first <= last) {
    for (int r = top; r <= bottom; ++r) {
      // Both end values are read before the loop, which overwrites the end cells too.
      const double y1 = texts.number(texts.cell(r, ca));
      const double y2 = texts.number(texts.cell(r, cc));
      for (int c = first; c <= last; ++c) {
        const double x = texts.number(texts.cell(0, c));
        // With end points 3 and 7 holding 1 and 3, point 5 gets (5 - 3) * (2 / 4) + 1 = 2.
        // Swapping anchor and current column gives the same line.
        texts.cell(r, c) = texts.format((x - x1) * ((y2 - y1) / (x2 - x1)) + y1);
      }
    }
  }
  rangeSelected = false;
  return true;
}

void DrawOxygenChart(QPainter& p, const QRect& chart, const std::array<QPoint, kOxygenPoints>& points) {
  platform::DrawRectangle(p, chart.left(), chart.top(), chart.right(), chart.bottom(), platform::RGB(225, 225, 225),
                          platform::RGB(255, 255, 255));
  QPolygon line;
  for (const QPoint& pt : points) line << pt;
  p.save();
  p.setPen(QPen(Qt::black, 2));
  p.drawPolyline(line);
  for (const QPoint& pt : points) platform::FillRect(p, pt.x() - 2, pt.y() - 2, pt.x() + 2, pt.y() + 2, platform::RGB(0, 0, 0));
  p.restore();
}

}  // namespace common::oxygen
