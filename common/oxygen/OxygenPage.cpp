/*
 * Paints the setup page from the client size, the live values and the table: the layout comes
 * first, then the dial, the bar and the chart. Captions, scales and values are assigned on each
 * call, so the caller's dial and bar need no setting up for these and keep them afterwards.
 */
#include "common/oxygen/OxygenPage.h"

namespace common::oxygen {

std::array<QPoint, kOxygenPoints> OxygenChartPoints(const common::tables::MapTable& table, int left, int top,
                                                    int right, int bottom) {
  using Row = std::span<const std::int32_t, kOxygenPoints>;
  // The spans view the table's own cells without copying and take 30 from each row regardless of
  // its column count, so both rows must have room for 30.
  return OxygenChartPoints(Row(table.Cells[0], kOxygenPoints), Row(table.Cells[1], kOxygenPoints), left, top, right,
                           bottom);
}

void DrawOxygenPage(QPainter& p, int width, int height, common::gauges::Dial& dial, common::gauges::BarMeter& bar,
                    const OxygenLive& live, const common::tables::MapTable& table) {
  const OxygenPageLayout layout = LayOutOxygenPage(width, height);

  dial.Caption = QStringLiteral("AFR ratio");
  dial.ScaleStart = 10;
  dial.ScaleEnd = 18;
  dial.Divisions = 8;
  dial.LabelDivisor = 1;
  dial.Value = live.afr;
  const QRect& d = layout.dial;
  dial.Draw(p, d.left(), d.top(), d.right(), d.bottom());

  bar.Caption = QStringLiteral("AF adc");
  bar.Mode = 0;
  bar.UnitKind = 1;
  bar.FullScale = 5.0;
  bar.ScaleDivisor = 1.0;
  bar.Colour = platform::RGB(255, 0, 0);
  bar.Value = live.afVolt;
  const QRect& b = layout.bar;
  bar.DrawBar(p, b.left(), b.top(), b.right(), b.bottom());

  const QRect& chart = layout.chart;
  DrawOxygenChart(p, chart, OxygenChartPoints(table, chart.left(), chart.top(), chart.right(), chart.bottom()));
}

}  // namespace common::oxygen
