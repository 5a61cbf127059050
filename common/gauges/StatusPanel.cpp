/*
 * Draws the panel in two layers: a face with the box and both markers, kept under a key, and the
 * error code's line over it. Arrange and ArrangeMarker hold the geometry, which Draw, Paint and
 * LiveArea share so that painted and reported places agree. Shown and LiveArea describe the same
 * picture for partial repaints. MarkerAt works from the centres the last Draw recorded, so a click
 * can be matched only after a Draw.
 */
#include "common/gauges/StatusPanel.h"

#include <QPainter>
#include <algorithm>

#include "platform/NumberText.h"
#include "common/gauges/BarMeter.h"

namespace common::gauges {

using platform::RGB;

// For the rectangle 0, 0, 100, 248 the inner height H is 240: the font is 20 high, the box runs
// from y = 40 + 3 * 48 = 184 to 244, and the texts start at 204 (no error), 196 (error) and 214
// (code). The markers' side is min(91, 244) = 91, which puts their centres at (49, 47) and (49,
// 138).
StatusPanel::Layout StatusPanel::Arrange(int left, int top, int right, int bottom) {
  Layout L{};
  const int l = left + 4, t = top + 4, r = right - 4, b = bottom - 4;
  const int H = b - t;
  L.fontHeight = Trunc(H / 12.0);
  L.boxLeft = l;
  L.boxTop = Trunc(H / 6.0) + 3 * (b / 5);
  L.boxRight = r;
  L.boxBottom = b;
  L.noError = QPoint(l, b - Trunc(H / 6.0));
  L.error = QPoint(l, b - Trunc(H / 5.0));
  L.code = QPoint(l, b - Trunc(H / 8.0));

  const float l2 = static_cast<float>(left + 2), t2 = static_cast<float>(top + 2),
              r2 = static_cast<float>(right - 2), b2 = static_cast<float>(bottom - 2);
  const float x = l2 + 2, w = (r2 - l2) - 5, h = b2 - t2;
  L.d = std::min(w, h);
  // The markers stand from y = 0 of the owner's coordinates.
  L.markerBox[0] = QRectF(x, 0, L.d, L.d);
  L.markerBox[1] = QRectF(x, L.d, L.d, L.d);
  L.centre[0] = QPoint(Trunc(x + L.d / 2), Trunc(L.d / 2) + 2);
  L.centre[1] = QPoint(Trunc(x + L.d / 2), Trunc(L.d + L.d / 2) + 2);
  return L;
}

// A box at (4, 0) with side 91 gives a ring at (6, 2) with side 87, a disc 2 further in with side
// 83, and a frame from (6, 2) to (95, 91). The frame ends 2 pixels beyond the ring at the right
// and bottom, so the red shows behind it.
StatusPanel::Marker StatusPanel::ArrangeMarker(const QRectF& box) {
  const double x = box.x() + 2, y = box.y() + 2, w = box.width() - 4, h = box.height() - 4;
  Marker m{};
  m.frameLeft = Trunc(x);
  m.frameTop = Trunc(y);
  m.frameRight = Trunc(w) + 2 + Trunc(x);
  m.frameBottom = Trunc(h) + 2 + Trunc(y);
  m.ring = QRectF(x, y, w, h);
  m.disc = QRectF(x + 2, y + 2, w - 4, h - 4);
  m.label = QPointF(x + w / 2 + h / 20, y);
  m.labelPoints = h / 1.5;
  return m;
}

void StatusPanel::Draw(QPainter& p, int left, int top, int right, int bottom) {
  const Layout L = Arrange(left, top, right, bottom);
  // Recorded here and not in Paint, which does not run when the kept face is reused.
  MarkerCentre[0] = L.centre[0];
  MarkerCentre[1] = L.centre[1];
  // The markers hang from y = 0 whatever `top` is, and two of them can reach below `bottom` in a
  // wide, low rectangle. The face's area is stretched to hold them, as it would otherwise cut them
  // off.
  const int reach = std::max(bottom, Trunc(2 * L.d) + 4);
  const QRect area(left - 2, std::min(top, 0) - 2, right - left + 6, reach - std::min(top, 0) + 4);
  // The code line changes with every new code: it goes over the face, so
  // that a new code does not paint the markers' gradients again.
  Face.Draw(p, area, FaceKeyFor(left, top, right, bottom), [&](QPainter& fp) { Paint(fp, L, left, top, right, bottom); });
  if (ErrorFlag == 0) return;
  p.save();
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(CodeFont(L));
  platform::TextOut(p, L.code.x(), L.code.y(), platform::QFormat(codeFormat_, ErrorCode),
                    RGB(255, 255, 255));
  p.restore();
}

void StatusPanel::Paint(QPainter& p, const Layout& L, int left, int top, int right,
                        int bottom) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // The grey panel and the status box.
  WideRectangle(p, left, top, right, bottom, RGB(255, 255, 255), 2, RGB(192, 192, 192));
  p.setFont(platform::MakeFont(QStringLiteral("Arial"), L.fontHeight, 700));
  if (ErrorFlag == 0) {
    WideRectangle(p, L.boxLeft, L.boxTop, L.boxRight, L.boxBottom, RGB(0, 0, 255), 2,
                        RGB(0, 0, 255));
    platform::TextOut(p, L.noError.x(), L.noError.y(), QStringLiteral(" No Error."),
                      RGB(255, 255, 255));
  } else {
    WideRectangle(p, L.boxLeft, L.boxTop, L.boxRight, L.boxBottom, RGB(255, 0, 0), 2,
                        RGB(255, 0, 0));
    platform::TextOut(p, L.error.x(), L.error.y(), QStringLiteral(" Error"),
                      RGB(255, 255, 255));
  }

  // The set markers.
  for (int set = 0; set < 2; ++set) {
    // Each marker is built from back to front: frame, ring, disc, label. Smoothing is switched off
    // again for the square frame because the previous round left it on for the ellipses.
    const Marker m = ArrangeMarker(L.markerBox[set]);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (SelectedSet == set)
      WideRectangle(p, m.frameLeft, m.frameTop, m.frameRight, m.frameBottom,
                          RGB(255, 0, 0), 2, RGB(255, 0, 0));
    p.setRenderHint(QPainter::Antialiasing, true);
    FillEllipseGradient(p, m.ring, m.ring, QColor(255, 255, 224), QColor(50, 50, 44),
                              Gradient::Diagonal);
    // The disc follows StatusCode and the frame SelectedSet, independently: with SelectedSet 1 and
    // StatusCode 0, marker "2" is framed while marker "1" is lit.
    if (StatusCode == set)
      FillEllipseGradient(p, m.disc, m.disc, QColor(250, 0, 0), QColor(0, 38, 210),
                                Gradient::Diagonal);
    else
      FillEllipseGradient(p, m.disc, m.disc, QColor(0, 0, 0), QColor(222, 222, 222),
                                Gradient::Across);
    CentredText(p, set == 0 ? QStringLiteral("1") : QStringLiteral("2"), m.label,
                      m.labelPoints, QColor(255, 255, 255));
  }
  p.restore();
}

// Must cover every field that Paint reads, or a stale face would be shown. ErrorFlag is reduced to
// 0 or 1, since all non-zero flags paint alike, and ErrorCode stays out because its line is not
// part of the face.
FaceKey StatusPanel::FaceKeyFor(int left, int top, int right, int bottom) const {
  return {{static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
           static_cast<double>(bottom), ErrorFlag != 0 ? 1.0 : 0.0, static_cast<double>(SelectedSet),
           static_cast<double>(StatusCode)},
          {}};
}

QFont StatusPanel::CodeFont(const Layout& l) { return platform::MakeFont(QStringLiteral("Arial"), l.fontHeight, 700); }

// Without an error the live value is held at 0, so a changing ErrorCode that nobody sees causes no
// repaint.
ShownState StatusPanel::Shown(int left, int top, int right, int bottom) const {
  // The code line shows only with an error.
  return {InstrumentArea(left, top, right, bottom), FaceKeyFor(left, top, right, bottom),
          {ErrorFlag != 0 ? static_cast<double>(ErrorCode) : 0.0},
          QString()};
}

// The band spans the rows of the code line and does not depend on the code itself, so it can be
// kept under the face's key. Returning nothing without an error is enough: a flag that turns on or
// off changes the face, and that repaints the whole rectangle.
LiveAreas StatusPanel::LiveArea(int left, int top, int right, int bottom) const {
  if (ErrorFlag == 0) return {};
  return {codeBand_.For(FaceKeyFor(left, top, right, bottom), 0, [&] {
            const Layout L = Arrange(left, top, right, bottom);
            return TextBand(InstrumentArea(left, top, right, bottom), LineRows(CodeFont(L), L.code.y()));
          }),
          {}};
}

// With a centre at (49, 47) the square takes x from 31 to 66 and y from 29 to 64. The loop does
// not stop at the first hit, which is what lets the later marker win an overlap.
int StatusPanel::MarkerAt(QPoint p) const {
  int hit = -1;
  for (int marker = 0; marker < 2; ++marker) {
    const QPoint c = MarkerCentre[marker];
    // The square's right and bottom edges are outside it.
    if (p.x() >= c.x() - 18 && p.x() < c.x() + 18 && p.y() >= c.y() - 18 && p.y() < c.y() + 18)
      hit = marker;
  }
  return hit;
}

}  // namespace common::gauges
