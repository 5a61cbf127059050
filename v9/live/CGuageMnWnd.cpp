/*
 * Paints the dial on the given painter in two layers. The face with its scale depends only on the
 * settings and the size, so it goes through the cache in Face; the readout, the needle and the hub
 * are drawn afresh over it on each Draw call. Draw works out the needle's angle from Value and
 * leaves it in NeedleAngle.
 */
#include "v9/live/CGuageMnWnd.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/NumberText.h"

namespace v9 {

using namespace gauge;
using common::gauges::Gradient;

// The first zero flag decides and the flags after it no longer count; a nonzero value of any size
// counts as 1.
CGuageMnWnd::FaceColours CGuageMnWnd::Colours() const {
  const FaceColours red{QColor(150, 0, 0), QColor(200, 0, 0)};
  if (FaceFlag1 == 0) return red;
  if (FaceFlag2 == 0) return {QColor(0, 0, 200), QColor(0, 0, 250)};
  if (FaceFlag3 == 0) return red;
  return {QColor(255, 255, 0), QColor(255, 255, 0)};
}

// Both places hang from the point at 160 degrees on the label radius. With that point at (100,
// 200) and a scale height `hi` of 420, the box starts at (95, 198) and measures 120 by 42, and the
// text starts at (98, 193).
CGuageMnWnd::Readout CGuageMnWnd::PlaceReadout(const DialBox& b) {
  const ManualScale sc = ManualDialScale(b);
  const QPointF pt = PolarPoint(b.cx, b.cy, sc.labelRadius, 160);
  Readout r;
  r.box = QRectF(pt.x() - 5, pt.y() - 2, sc.hi / 3.5, sc.hi / 10);
  r.text = QPoint(Trunc(pt.x() - (sc.hi / 3.5) / 100), Trunc(pt.y() - (sc.hi / 10) / 6));
  return r;
}

void CGuageMnWnd::Draw(QPainter& p, int left, int top, int right, int bottom) {
  const DialBox box = FitDial(left, top, right, bottom);
  // The key has to hold every setting that DrawFace reads, or a change to it would leave the old
  // face on screen. Value, Span and OffsetMode stay out, as they move only the readout and the
  // needle.
  const common::gauges::FaceKey key{{static_cast<double>(FaceFlag1), static_cast<double>(FaceFlag2),
                                      static_cast<double>(FaceFlag3), static_cast<double>(Divisions), LabelStep,
                                      ScaleStart, static_cast<double>(right - left),
                                      static_cast<double>(bottom - top)},
                                     {}};
  common::gauges::BeginDialPaint(p, box, Face, key, [&](QPainter& fp) { DrawFace(fp, box); });

  // Readout: a small black box with the value in green.
  const Readout r = PlaceReadout(box);
  p.fillRect(r.box, QColor(0, 0, 0));
  p.setFont(platform::MakeFont(QStringLiteral("Arial"), 15, 400));
  platform::TextOut(p, r.text.x(), r.text.y(),
                    platform::QFormat("%.1f", static_cast<double>(Value)),
                    platform::RGB(0, 255, 0));

  // Needle: three lines, red.
  NeedleAngle = ManualNeedleAngle(Value, OffsetMode, Span);
  const float a = NeedleAngle, w = box.w;
  // The needle is a kite from the centre: two corners at 9% of the dial's width, 10 degrees to
  // either side, and the tip at 38%. On a dial 200 wide the tip lies 76 from the centre.
  QPainterPath path(QPointF(box.cx, box.cy));
  path.lineTo(PolarPoint(box.cx, box.cy, 0.09 * w, a + 10));
  path.lineTo(PolarPoint(box.cx, box.cy, 0.38 * w, a));
  path.lineTo(PolarPoint(box.cx, box.cy, 0.09 * w, a - 10));
  p.setPen(QPen(QColor(255, 0, 0), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  // Closed only after the outline is drawn, so the last edge back to the centre is filled but gets
  // no stroke.
  path.closeSubpath();
  p.fillPath(path, QColor(255, 0, 0));

  // Hub.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 0, 0));
  p.drawEllipse(QRectF(box.cx - 15 * box.s, box.cy - 15 * box.s, 30 * box.s, 30 * box.s));
  p.restore();
}

// Three nested ellipses: the outer two run their grey gradients in opposite directions, which
// gives a bevelled rim, and the third is the coloured face.
void CGuageMnWnd::DrawFace(QPainter& p, const DialBox& b) const {
  const QRectF outer(b.x + 3, b.y + 3, b.w - 6, b.h - 6);
  common::gauges::FillEllipseGradient(p, outer, outer, QColor(255, 255, 255), QColor(0, 0, 0),
                            Gradient::Down);
  const QRectF inner(outer.x() + 1.97, outer.y() + 1.97, outer.width() - 3.94,
                     outer.height() - 3.94);
  common::gauges::FillEllipseGradient(p, inner, inner, QColor(0, 0, 0), QColor(255, 255, 255),
                            Gradient::Down);
  const QRectF face(inner.x() + 3.94, inner.y() + 3.94, inner.width() - 7.88,
                    inner.height() - 7.88);
  const FaceColours c = Colours();
  // The gradient spans the outer ellipse, so the smaller face shows only the middle part of it.
  common::gauges::FillEllipseGradient(p, face, outer, c.top, c.bottom, Gradient::Down);

  const ManualScale sc = ManualDialScale(b);
  p.setFont(platform::MakeFont(QStringLiteral("Times New Roman"), Trunc(20 * b.s), 700));
  // Divisions has to be at least 1, as it divides the 270 degree sweep; 6 divisions give 7 ticks
  // 45 degrees apart.
  const std::vector<float> angles =
      TickAngles(Divisions + 1, 180.0f, 270.0f / static_cast<float>(Divisions));
  // The index rises by one per tick: a start of -3 with a LabelStep of 10 labels the ticks -30,
  // -20, -10 and so on.
  int k = Trunc(ScaleStart);
  for (float a : angles) {
    p.setPen(QPen(QColor(255, 255, 255), 4 * b.s));
    p.drawLine(PolarPoint(b.cx, b.cy, sc.radius, a), PolarPoint(b.cx, b.cy, sc.tickInner, a));
    const QString text = platform::QFormat("%d", Trunc(k * LabelStep));
    const QPoint at = ManualLabelPoint(b, sc, a, text.size());
    platform::TextOut(p, at.x(), at.y(), text, platform::RGB(255, 255, 255));
    ++k;
  }
}

}  // namespace v9
