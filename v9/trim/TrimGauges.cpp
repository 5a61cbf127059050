/*
 * Paints a round dial and a vertical bar from values held in the structs. Each Draw turns the
 * value into a share of the scale between 0 and 1, places the needle or the fill by it, and
 * restores the painter's state after its font, pen and brush changes. The share is clamped but the
 * printed number is not, so 12 on a scale of 0 to 10 pins the needle at the end and still reads
 * 12.00.
 */
#include "v9/trim/TrimGauges.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "platform/NumberText.h"

namespace v9 {

// On a scale of 0 to 10, a value of 5 gives a share of 0.5 and 225 - 135 = 90 degrees, straight
// up. A scale of zero length rests the needle at its start instead of dividing by zero, and a
// falling scale works because both differences change sign.
double TrimDial::NeedleAngle() const {
  const double span = ScaleEnd - ScaleStart;
  double share = span != 0 ? (Value - ScaleStart) / span : 0;
  share = std::clamp(share, 0.0, 1.0);
  return 225.0 - 270.0 * share;
}

void TrimDial::Draw(QPainter& p, int left, int top, int right, int bottom) const {
  const int w = right - left, h = bottom - top;
  const int side = std::min(w, h);
  if (side < 10) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF c(left + w / 2.0, top + h / 2.0);
  const double r = side / 2.0 - 2;
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(platform::ToQColor(Face));
  p.drawEllipse(c, r, r);
  p.setFont(platform::MakeFont(QStringLiteral("Tahoma"), std::max(8, side / 12), 700));
  const int divisions = std::max(1, Divisions);
  for (int k = 0; k <= divisions; ++k) {
    const double a = qDegreesToRadians(225.0 - 270.0 * k / divisions);
    // The sine is negated because y grows downwards on the screen.
    const QPointF dir(std::cos(a), -std::sin(a));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(c + dir * (r * 0.82), c + dir * (r * 0.95));
    const double v = ScaleStart + (ScaleEnd - ScaleStart) * k / divisions;
    const QString label = platform::QFormat("%.0f", LabelDivisor != 0 ? v / LabelDivisor : v);
    const QPointF at = c + dir * (r * 0.66);
    p.drawText(QRectF(at.x() - 20, at.y() - 8, 40, 16), Qt::AlignCenter, label);
  }
  p.drawText(QRectF(c.x() - r, c.y() + r * 0.3, 2 * r, 18), Qt::AlignCenter, Caption);
  p.drawText(QRectF(c.x() - r, c.y() + r * 0.55, 2 * r, 18), Qt::AlignCenter,
             platform::QFormat("%.2f", Value));
  const double a = qDegreesToRadians(NeedleAngle());
  p.setPen(QPen(QColor(255, 60, 60), 3));
  p.drawLine(c, c + QPointF(std::cos(a), -std::sin(a)) * (r * 0.8));
  p.restore();
}

double TrimBar::Fill() const {
  // A full scale of zero or less shows an empty bar and avoids the division.
  if (FullScale <= 0) return 0;
  return std::clamp(Value / FullScale, 0.0, 1.0);
}

void TrimBar::Draw(QPainter& p, int left, int top, int right, int bottom) const {
  if (right - left < 4 || bottom - top < 30) return;
  platform::DrawRectangle(p, left, top, right, bottom, platform::RGB(255, 255, 255),
                          platform::RGB(0, 0, 0));
  // The 18 pixels kept at each end hold the caption and the number.
  const int barTop = top + 18, barBottom = bottom - 18;
  // The fill grows upwards from the bottom: with barTop 18, barBottom 118 and a fill of 0.25, it
  // starts at 118 - 25 = 93.
  const int fillTop = barBottom - static_cast<int>((barBottom - barTop) * Fill());
  platform::FillRect(p, left + 4, fillTop, right - 4, barBottom, Colour);
  p.save();
  p.setFont(platform::MakeFont(QStringLiteral("Tahoma"), 12, 700));
  platform::TextOut(p, left + 3, top + 2, Caption, platform::RGB(255, 255, 255));
  platform::TextOut(p, left + 3, barBottom + 2, platform::QFormat("%.*f", Decimals, Value),
                    platform::RGB(255, 255, 255));
  p.restore();
}

}  // namespace v9
