/*
 * Paints a curve editor and turns mouse events into edits of its points. A press looks for a
 * handle among the stored pixels, a move turns the mouse position into a limited point for
 * SetPoint, and a release ends the drag. The repaint that follows reads the points back through
 * PointAt and stores the pixels the next press is tested against, so a paint or Layout has to come
 * before the first press. RpmCurveView adds the axes and the live cross-hair to this cycle, while
 * the curve and the live values come from its subclasses.
 */
#include "common/curves/CurveView.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>

#include "common/curves/CurvePens.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"

namespace common::curves {

void DrawLine(QPainter& p, int x1, int y1, int x2, int y2, platform::COLORREF colour, int width,
              Qt::PenStyle style) {
  p.setPen(QPen(platform::ToQColor(colour), width, style));
  p.drawLine(x1, y1, x2, y2);
}

void CurveView::Line(QPainter& p, int x1, int y1, int x2, int y2, unsigned colour, int width,
                     Qt::PenStyle style) {
  DrawLine(p, x1, y1, x2, y2, colour, width, style);
}

// The count is held to 1 .. kMaxPoints because pointPixels_ has a fixed size and the loops here
// run to PointCount: 20 becomes 16 and 0 becomes 1, so PointAt must be able to answer for index 0.
CurveView::CurveView(const CurveScale& scale, int pointCount, QWidget* parent)
    : QWidget(parent),
      PointCount(pointCount < 1 ? 1 : (pointCount > kMaxPoints ? kMaxPoints : pointCount)),
      scale_(scale) {
  // Qt no longer clears the background before a paint, so paintEvent has to fill the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves now arrive with no button held too; OnMouseMove then only asks for a repaint.
  setMouseTracking(true);
}

const PixelPoint& CurveView::PointPixel(int i) const {
  // An index outside the curve reads the nearest end: of 16 points, -1 gives point 0 and 16 gives
  // point 15.
  return pointPixels_[i < 0 ? 0 : (i >= PointCount ? PointCount - 1 : i)];
}

// Lets handles be hit before anything was painted. It calls the pure virtual PointAt, so it must
// not run from this class's constructor.
void CurveView::Layout() {
  plot_ = PlotArea::OfClient(width(), height());
  for (int i = 0; i < PointCount; ++i) pointPixels_[i] = PointToPixel(scale_, plot_, PointAt(i));
}

void CurveView::OnLButtonDown(int x, int y) {
  // The test uses the pixels of the last paint or Layout, so a press is matched with the handles
  // as they were drawn, even if the curve has changed since.
  const int hit = HitHandle(pointPixels_, PointCount, x, y);
  if (hit >= 0) {
    Dragging = true;
    DragIndex = hit;
    setCursor(Qt::PointingHandCursor);
  }
  update();
}

void CurveView::OnMouseMove(int x, int y) {
  if (Dragging) {
    const int i = DragIndex;
    // The 0 for a missing neighbour is never used as a limit, since DraggedPoint reads prevX and
    // nextX for inner points only.
    const double prevX = i > 0 ? PointAt(i - 1).x : 0;
    const double nextX = i + 1 < PointCount ? PointAt(i + 1).x : 0;
    Point moved;
    // Before the first paint or Layout plot_ has right and bottom 0, so DraggedPoint returns false
    // and the curve is left alone.
    if (DraggedPoint(scale_, plot_, i, PointCount, prevX, nextX, x, y, moved)) SetPoint(i, moved);
  }
  update();
}

void CurveView::OnLButtonUp(int, int) {
  // A release after a press that hit no handle has nothing to end.
  if (!Dragging) return;
  Dragging = false;
  unsetCursor();
  update();
}

void CurveView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint pos = event->position().toPoint();
    OnLButtonDown(pos.x(), pos.y());
  }
  QWidget::mousePressEvent(event);
}

void CurveView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  OnMouseMove(pos.x(), pos.y());
}

void CurveView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint pos = event->position().toPoint();
    OnLButtonUp(pos.x(), pos.y());
  }
}

void CurveView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  p.setFont(platform::MakeFont(QStringLiteral("Cordia New"), 12, 700));
  // The axis and curve steps below all read plot_, so it must follow the current size before the
  // first of them runs.
  plot_ = PlotArea::OfClient(width(), height());
  DrawArrowHead(p);
  DrawYAxis(p);
  DrawXAxis(p);
  DrawCurve(p);
}

void CurveView::DrawArrowHead(QPainter& p) {
  const PlotArea& r = plot_;
  Line(p, r.left, r.top - 15, r.left, r.bottom + 10, kBlack);
  // Six lines, each two pixels longer than the one before, build each solid arrow head: k = 0 is
  // the tip and k = 5 the base, 10 pixels wide.
  for (int k = 0; k <= 5; ++k) {
    Line(p, r.left - k, r.top - 15 + k, r.left + k, r.top - 15 + k, kBlack);
    Line(p, r.right + 10 - k, r.bottom - k, r.right + 10 - k, r.bottom + k, kBlack);
  }
  Line(p, r.left - 9, r.bottom, r.right + 10, r.bottom, kBlack);
}

void CurveView::DrawPlotEdges(QPainter& p) {
  const PlotArea& r = plot_;
  Line(p, r.right, r.top, r.left, r.top, kRed, 1, Qt::DotLine);
  Line(p, r.right, r.top, r.right, r.bottom, kRed, 1, Qt::DotLine);
}

void CurveView::DrawCurve(QPainter& p) {
  // Worked out again on each paint, so the handles follow changes made outside a drag and the next
  // press finds them where they are drawn.
  for (int i = 0; i < PointCount; ++i) pointPixels_[i] = PointToPixel(scale_, plot_, PointAt(i));
  QPolygon line;
  for (int i = 0; i < PointCount; ++i) line << QPoint(pointPixels_[i].x, pointPixels_[i].y);
  p.setPen(QPen(platform::ToQColor(kBlue), 2));
  p.drawPolyline(line);
  for (int i = 0; i < PointCount; ++i) {
    const PixelPoint& pt = pointPixels_[i];
    // The drawn square reaches 4 pixels from the point, while HitHandle accepts presses up to 10
    // pixels away.
    platform::FillRect(p, pt.x - 4, pt.y - 4, pt.x + 4, pt.y + 4, kBlue);
  }

  // The label and the two guide lines start from the point's own pixel, not the mouse, so they
  // show the position after the limits were applied.
  if (Dragging && DragIndex >= 0 && DragIndex < PointCount) {
    const PixelPoint& pt = pointPixels_[DragIndex];
    const PixelPoint at = DragLabelPosition(DragIndex, pt);
    platform::TextOut(p, at.x, at.y, DragLabel(scale_, plot_, pt), kBlack);
    Line(p, 40, pt.y, pt.x, pt.y, kRed, 1, Qt::DotLine);
    Line(p, pt.x, plot_.bottom, pt.x, pt.y, kRed, 1, Qt::DotLine);
  }
  // Drawn last so that it lies over the curve.
  if (LiveShown()) DrawLiveMarker(p);
}

// ---------------------------------------------------------------------------

RpmCurveView::RpmCurveView(const CurveScale& scale, const RpmCurveLook& look, QWidget* parent)
    : CurveView(scale, kMaxPoints, parent), look_(look) {}

void RpmCurveView::DrawYAxis(QPainter& p) {
  const PlotArea& r = plot_;
  // At least one division, or the step below would divide by zero.
  const int n = look_.divisions < 1 ? 1 : look_.divisions;
  const float step = static_cast<float>(r.bottom - r.top) / static_cast<float>(n);
  Line(p, r.left - 9, r.top, r.left, r.top, kBlack);
  platform::TextOut(p, 5, r.top - 6,
                    platform::QFormat("%.0f", static_cast<double>(look_.firstLabel + n * look_.labelStep)),
                    kBlack);
  for (int c = 0; c < n; ++c) {
    // Each y is counted from the bottom rather than from the previous one, so rounding does not
    // add up: with bottom 420, top 20 and 5 divisions, c = 2 gives 420 - 2 * 80 = 260.
    const int y = static_cast<int>(static_cast<float>(r.bottom) - static_cast<float>(c) * step);
    platform::TextOut(p, 5, y - 5, platform::QFormat("%d", look_.firstLabel + c * look_.labelStep), kBlack);
  }
  // Only the n - 1 inner divisions get a grid line; the bottom is the axis and the top has its
  // tick and the red edge. One division gives none.
  for (int c = 0; c + 1 < n; ++c) {
    const int y = static_cast<int>(static_cast<float>(r.bottom) - static_cast<float>(c + 1) * step);
    Line(p, r.left - 9, y, r.left, y, kBlack);
    Line(p, r.left, y, r.right, y, kGrey, 1, Qt::DotLine);
  }
  DrawPlotEdges(p);
  platform::TextOut(p, look_.valueTitleX, 2, QString::fromUtf8(look_.valueTitle), kRed);
  platform::TextOut(p, r.right, 2, QStringLiteral("Rpm."), kRed);
}

void RpmCurveView::DrawXAxis(QPainter& p) {
  const PlotArea& r = plot_;
  // Twenty steps across the scale's speeds, each labelled in whole rpm.
  const float step = static_cast<float>(r.right - r.left) / 20.0f;
  const int low = static_cast<int>(scale_.XMin), high = static_cast<int>(scale_.XMax());
  // For 600 to 16000 this is 15400 / 20 = 770, so the labels run 1370, 2140 and on to 15230. The
  // right end is labelled from XMax itself, so a remainder of this division does not show there.
  const int labelStep = static_cast<int>(scale_.XSpan) / 20;
  Line(p, r.left, r.bottom + 10, r.left, r.bottom, kBlack);
  platform::TextOut(p, r.left - 12, r.bottom + 10, platform::QFormat("%d", low), kBlack);
  for (int k = 1; k <= 19; ++k) {
    const int x = r.left + static_cast<int>(static_cast<float>(k) * step);
    Line(p, x, r.bottom + 10, x, r.bottom, kBlack);
    platform::TextOut(p, x - 15, r.bottom + 10, platform::QFormat("%d", low + labelStep * k), kBlack);
  }
  Line(p, r.right, r.bottom + 10, r.right, r.bottom, kBlack);
  platform::TextOut(p, r.right - 15, r.bottom + 10, platform::QFormat("%d", high), kBlack);
}

void RpmCurveView::DrawLiveMarker(QPainter& p) {
  const PlotArea& r = plot_;
  // Read once, so the horizontal line and the text in the box show the same value.
  const float value = LiveValue();
  const int x = LiveMarkerX(scale_, r, LiveX());
  const int y = LiveMarkerY(scale_, r, value);
  Line(p, x, r.top, x, r.bottom, kRed);
  Line(p, r.left, y, r.right, y, kRed);
  platform::DrawRectangle(p, x - 5, y - 5, x + 5, y + 5, kRed, kRed);

  const LiveValueBox box = LiveValueBoxAt(x, y);
  const QColor boxColour = platform::ToQColor(platform::RGB(120, 120, 180));
  p.setPen(boxColour);
  p.setBrush(boxColour);
  p.drawRoundedRect(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top), 1, 1);
  p.setBrush(Qt::NoBrush);
  const QFont old = p.font();
  const QString text =
      platform::QFormat("%.*f", look_.liveDecimals, static_cast<double>(value + scale_.LabelOffset));
  // Qt silently replaces a missing font; QFontInfo reports the family really used, so this
  // comparison tells whether the face is installed.
  if (QFontInfo(platform::MakeFont(QStringLiteral("AngsanaUPC"), 70, 700)).family() ==
      QStringLiteral("AngsanaUPC")) {
    p.setFont(platform::MakeFont(QStringLiteral("AngsanaUPC"), 70, 700));
    platform::TextOut(p, box.textX, box.textY, text, platform::RGB(255, 255, 255));
  } else {
    // The tall-cell face draws its digits inside the box; a stand-in face
    // of ordinary proportions is fitted into the box instead.
    p.setFont(platform::MakeFont(QStringLiteral("Tahoma"), 26, 700));
    p.setPen(Qt::white);
    p.drawText(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top),
               Qt::AlignCenter, text);
  }
  // Puts back the font set in paintEvent, so later text on this painter does not take the large
  // one.
  p.setFont(old);
}

}  // namespace common::curves
