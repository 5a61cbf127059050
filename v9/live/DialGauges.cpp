/*
 * Draws a round dial in layers: the face with its bezel, caption and scale, then the readout, the
 * needle and the hub. Draw fits one DialBox into the given rectangle and hands it to each step, so
 * all parts share the same centre and scale. The face goes through Face under a key made from its
 * settings, while the parts that depend on Value are drawn directly.
 */
#include "v9/live/DialGauges.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/NumberText.h"

namespace v9 {

using namespace gauge;
using live::Gradient;

namespace {
const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kRed(255, 0, 0);
}

QString CGaugeRpmWnd::ReadoutText() const { return FormatWholeNumber(Value); }

QString CGaugeAfrWnd::ReadoutText() const {
  return platform::QFormat("%.1f", static_cast<double>(Value));
}

void DialGauge::Draw(QPainter& p, int left, int top, int right, int bottom) {
  const DialBox box = FitDial(left, top, right, bottom);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // The margin leaves room for the bezel's 2-pixel outline, which runs along the box edge and so
  // reaches outside it.
  const QRect area(Trunc(box.x) - 2, Trunc(box.y) - 2, Trunc(box.w) + 5, Trunc(box.h) + 5);
  // The key must name whatever can change the look of the face; a new setting used by DrawFace
  // belongs here as well. Value is left out because only the readout and needle use it.
  const QString key = platform::QFormat("%d %g %g %g %d %d", Divisions,
                                        static_cast<double>(LabelDivisor),
                                        static_cast<double>(ScaleStart),
                                        static_cast<double>(ScaleEnd), right - left, bottom - top) +
                      Caption;
  Face.Draw(p, area, key, [&](QPainter& fp) {
    fp.setRenderHint(QPainter::Antialiasing, true);
    fp.setRenderHint(QPainter::TextAntialiasing, true);
    DrawFace(fp, box);
  });
  DrawReadout(p, box);
  DrawNeedle(p, box);
  // The hub.
  const float s = box.s;
  // Drawn after the needle, so that it covers the needle's root at the centre.
  const QRectF hub(box.cx - 10 * s, box.cy - 10 * s, 20 * s, 20 * s);
  live::FillEllipseGradient(p, hub, hub, kRed, QColor(128, 0, 0), Gradient::Down);
  p.restore();
}

void DialGauge::DrawFace(QPainter& p, const DialBox& b) const {
  // Bezel: outline, two rings and the black face.
  p.setPen(QPen(kWhite, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(b.x, b.y, b.w, b.h));
  const QRectF outer(b.x + 2, b.y + 2, b.w - 4, b.h - 4);
  // The two rings run their gradients in opposite directions, white to black and then black to
  // white, which makes the rim look raised.
  live::FillEllipseGradient(p, outer, outer, kWhite, kBlack, Gradient::Down);
  const QRectF inner(outer.x() + 1.97, outer.y() + 1.97, outer.width() - 3.94,
                     outer.height() - 3.94);
  live::FillEllipseGradient(p, inner, inner, kBlack, kWhite, Gradient::Down);
  const QRectF face(inner.x() + 1.97, inner.y() + 1.97, inner.width() - 5.91,
                    inner.height() - 5.91);
  p.setBrush(kBlack);
  p.drawEllipse(face);

  // Caption.
  const ReadoutPlace r = PlaceReadout(b, 1, afr_);
  live::CentredText(p, Caption, QPointF(r.captionX, r.captionY), r.captionSize, kWhite);

  // Scale: 10 N + 1 ticks over 270 degrees from straight down.
  const SpeedScale sc = SpeedDialScale(b, afr_);
  // With 8 divisions there are 81 ticks, 3.375 degrees apart. The extra one closes the scale,
  // since 80 steps make the full 270 degrees.
  const int count = 10 * Divisions + 1;
  const std::vector<float> angles =
      TickAngles(count, 90.0f, (270.0f / static_cast<float>(Divisions)) / 10.0f);
  float label = ScaleStart;
  for (int i = 0; i < count; ++i) {
    // Every tenth tick is also a fifth one, so `major` has to be tested first wherever the two
    // differ.
    const bool major = i % 10 == 0, middle = i % 5 == 0;
    const float innerRadius = major || middle ? sc.majorInner : sc.minorInner;
    QColor colour(255, 255, 0);
    float width = major ? 3 * b.s : 2 * b.s;
    if (afr_) {
      colour = platform::ToQColor(
          BlendColour(i, platform::RGB(100, 255, 255), platform::RGB(0, 255, 100)));
      width = 2 * b.s;
    }
    p.setPen(QPen(colour, width));
    p.drawLine(PolarPoint(b.cx, b.cy, sc.radius, angles[i]),
               PolarPoint(b.cx, b.cy, innerRadius, angles[i]));
    if (major) {
      const QString text = platform::QFormat("%.0f", static_cast<double>(label));
      live::CentredText(p, text, SpeedLabelPoint(b, sc, angles[i], text.size(), afr_),
                        sc.labelSize, kWhite);
      // Labels go up by one per major tick from ScaleStart, whatever LabelDivisor is: a start of 0
      // gives 0, 1, 2 and so on.
      label += 1;
    }
  }
}

void DialGauge::DrawReadout(QPainter& p, const DialBox& b) const {
  const QString text = ReadoutText();
  const ReadoutPlace r = PlaceReadout(b, text.size(), afr_);
  live::CentredText(p, text, QPointF(r.valueX, r.valueY), r.valueSize, QColor(0, 255, 0));
}

void DialGauge::DrawNeedle(QPainter& p, const DialBox& b) {
  // The angle is kept in a member, which is why this method is not const while the other drawing
  // steps are.
  NeedleAngle = SpeedDialNeedleAngle(Value, ScaleStart, LabelDivisor, ScaleEnd);
  const float a = NeedleAngle, w = b.w;
  // The outline starts at the centre, spreads 15 degrees to each side near it and narrows to a tip
  // at 0.38 of the box width.
  QPainterPath path(QPointF(b.cx, b.cy));
  path.lineTo(PolarPoint(b.cx, b.cy, 0.06 * w, a + 15));
  path.lineTo(PolarPoint(b.cx, b.cy, 0.36 * w, a + 2));
  path.lineTo(PolarPoint(b.cx, b.cy, 0.38 * w, a));
  path.lineTo(PolarPoint(b.cx, b.cy, 0.36 * w, a - 2));
  path.lineTo(PolarPoint(b.cx, b.cy, 0.05 * w, a - 15));
  p.setPen(QPen(kBlack, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  // The path is closed only after stroking, so the black line does not run back to the centre. The
  // red fill then covers the inner half of that line.
  path.closeSubpath();
  p.fillPath(path, kRed);
}

}  // namespace v9
