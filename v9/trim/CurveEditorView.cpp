#include "v9/trim/CurveEditorView.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"

namespace v9 {

using platform::COLORREF;
using platform::RGB;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);

void Line(QPainter& p, int x1, int y1, int x2, int y2, COLORREF colour, int width = 1,
          Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(platform::ToQColor(colour), width, style);
  p.setPen(pen);
  p.drawLine(x1, y1, x2, y2);
}

}  // namespace

CurveEditorView::CurveEditorView(FrameModel& frame, CurveArea& curve, const CurveScale& scale,
                                 QWidget* parent)
    : QWidget(parent), frame_(frame), curve_(curve), scale_(scale) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void CurveEditorView::OnInitialUpdate() { Frame = &frame_; }

void CurveEditorView::Layout() {
  plot_ = PlotArea::OfClient(width(), height());
  for (int i = 0; i < kCurvePoints; ++i) pointPixels_[i] = PointToPixel(scale_, plot_, curve_[i]);
}

void CurveEditorView::OnLButtonDown(int x, int y) {
  const int hit = HitHandle(pointPixels_, kCurvePoints, x, y);
  if (hit >= 0) {
    Dragging = true;
    DragIndex = hit;
    setCursor(Qt::PointingHandCursor);
  }
  update();
}

void CurveEditorView::OnMouseMove(int x, int y) {
  if (Dragging) DragCurvePoint(curve_, DragIndex, scale_, plot_, x, y);
  update();
}

void CurveEditorView::OnLButtonUp(int, int) {
  if (!Dragging) return;
  Dragging = false;
  unsetCursor();
  update();
}

void CurveEditorView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint pos = event->position().toPoint();
    OnLButtonDown(pos.x(), pos.y());
  }
  QWidget::mousePressEvent(event);
}

void CurveEditorView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  OnMouseMove(pos.x(), pos.y());
}

void CurveEditorView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint pos = event->position().toPoint();
    OnLButtonUp(pos.x(), pos.y());
  }
}

void CurveEditorView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  p.setFont(platform::MakeFont(QStringLiteral("Cordia New"), 12, 700));
  plot_ = PlotArea::OfClient(width(), height());
  DrawArrowHead(p);
  DrawYAxis(p);
  DrawXAxis(p);
  DrawCurve(p);
}

void CurveEditorView::DrawArrowHead(QPainter& p) {
  const PlotArea& r = plot_;
  Line(p, r.left, r.top - 15, r.left, r.bottom + 10, kBlack);
  for (int k = 0; k <= 5; ++k) {
    Line(p, r.left - k, r.top - 15 + k, r.left + k, r.top - 15 + k, kBlack);
    Line(p, r.right + 10 - k, r.bottom - k, r.right + 10 - k, r.bottom + k, kBlack);
  }
  Line(p, r.left - 9, r.bottom, r.right + 10, r.bottom, kBlack);
}

void CurveEditorView::DrawPlotEdges(QPainter& p) {
  const PlotArea& r = plot_;
  Line(p, r.right, r.top, r.left, r.top, kRed, 1, Qt::DotLine);
  Line(p, r.right, r.top, r.right, r.bottom, kRed, 1, Qt::DotLine);
}

void CurveEditorView::DrawCurve(QPainter& p) {
  for (int i = 0; i < kCurvePoints; ++i) pointPixels_[i] = PointToPixel(scale_, plot_, curve_[i]);
  QPolygon line;
  for (const PixelPoint& pt : pointPixels_) line << QPoint(pt.x, pt.y);
  p.setPen(QPen(platform::ToQColor(kBlue), 2));
  p.drawPolyline(line);
  for (const PixelPoint& pt : pointPixels_) platform::FillRect(p, pt.x - 4, pt.y - 4, pt.x + 4, pt.y + 4, kBlue);

  if (Dragging && DragIndex >= 0 && DragIndex < kCurvePoints) {
    const PixelPoint& pt = pointPixels_[DragIndex];
    const PixelPoint at = DragLabelPosition(DragIndex, pt);
    platform::TextOut(p, at.x, at.y, DragLabel(scale_, plot_, pt), kBlack);
    Line(p, 40, pt.y, pt.x, pt.y, kRed, 1, Qt::DotLine);
    Line(p, pt.x, plot_.bottom, pt.x, pt.y, kRed, 1, Qt::DotLine);
  }
  if (frame_.LiveValid) DrawLiveMarker(p);
}

// ---------------------------------------------------------------------------

CMsIgnPwView::CMsIgnPwView(FrameModel& frame, QWidget* parent)
    : CurveEditorView(frame, frame.IgnPwCurve, kIgnPwScale, parent) {}

void CMsIgnPwView::DrawYAxis(QPainter& p) {
  const PlotArea& r = plot_;
  const float step = static_cast<float>(r.bottom - r.top) / 15.0f;
  Line(p, r.left - 9, r.top, r.left, r.top, kBlack);
  platform::TextOut(p, 5, r.top - 6, platform::QFormat("%.0f", 15.0), kBlack);
  float y = static_cast<float>(r.bottom);
  for (int k = 0; k <= 14; ++k) {
    platform::TextOut(p, 5, static_cast<int>(y) - 5, platform::QFormat("%d", k), kBlack);
    y -= step;
    if (k <= 13) {
      const int yi = static_cast<int>(y);
      Line(p, r.left - 9, yi, r.left, yi, kBlack);
      Line(p, r.left, yi, r.right, yi, kGrey, 1, Qt::DotLine);
    }
  }
  DrawPlotEdges(p);
  platform::TextOut(p, 50, 2, QStringLiteral("Pulse Width [ms]"), kRed);
  platform::TextOut(p, r.right, 2, QStringLiteral("Rpm."), kRed);
}

void CMsIgnPwView::DrawXAxis(QPainter& p) {
  const PlotArea& r = plot_;
  const float step = static_cast<float>(r.right - r.left) / 20.0f;
  Line(p, r.left, r.bottom + 10, r.left, r.bottom, kBlack);
  platform::TextOut(p, r.left - 12, r.bottom + 10, QStringLiteral("600"), kBlack);
  float x = static_cast<float>(r.left);
  for (int j = 1; j <= 19; ++j) {
    x += step;
    const int xi = static_cast<int>(x);
    Line(p, xi, r.bottom + 10, xi, r.bottom, kBlack);
    platform::TextOut(p, xi - 15, r.bottom + 10, platform::QFormat("%d", 600 + 770 * j), kBlack);
  }
  Line(p, r.right, r.bottom + 10, r.right, r.bottom, kBlack);
  platform::TextOut(p, r.right - 15, r.bottom + 10, QStringLiteral("16000"), kBlack);
}

void CMsIgnPwView::DrawLiveMarker(QPainter& p) {
  const PlotArea& r = plot_;
  const int x = LiveMarkerX(scale_, r, frame_.LiveRpm);
  const int y = LiveMarkerY(scale_, r, frame_.LiveIgnitionPw);
  Line(p, x, r.top, x, r.bottom, kRed);
  Line(p, r.left, y, r.right, y, kRed);
  platform::DrawRectangle(p, x - 5, y - 5, x + 5, y + 5, kRed, kRed);

  const LiveValueBox box = LiveValueBoxAt(x, y);
  const QColor boxColour = platform::ToQColor(RGB(120, 120, 180));
  p.setPen(boxColour);
  p.setBrush(boxColour);
  p.drawRoundedRect(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top), 1, 1);
  p.setBrush(Qt::NoBrush);
  const QFont old = p.font();
  const QString text = platform::QFormat("%.2f", static_cast<double>(frame_.LiveIgnitionPw));
  if (QFontInfo(platform::MakeFont(QStringLiteral("AngsanaUPC"), 70, 700)).family() ==
      QStringLiteral("AngsanaUPC")) {
    p.setFont(platform::MakeFont(QStringLiteral("AngsanaUPC"), 70, 700));
    platform::TextOut(p, box.textX, box.textY, text, RGB(255, 255, 255));
  } else {
    // The tall-cell face draws its digits inside the box; a stand-in face
    // of ordinary proportions is fitted into the box instead.
    p.setFont(platform::MakeFont(QStringLiteral("Tahoma"), 26, 700));
    p.setPen(Qt::white);
    p.drawText(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top),
               Qt::AlignCenter, text);
  }
  p.setFont(old);
}

// ---------------------------------------------------------------------------

CMsSpeedCrrView::CMsSpeedCrrView(FrameModel& frame, QWidget* parent)
    : CurveEditorView(frame, frame.SpeedCorrCurve, kSpeedCorrScale, parent) {}

void CMsSpeedCrrView::DrawYAxis(QPainter& p) {
  const PlotArea& r = plot_;
  const float step = static_cast<float>(r.bottom - r.top) / 2.0f;
  Line(p, r.left - 9, r.top, r.left, r.top, kBlack);
  platform::TextOut(p, 15, r.top - 6, QStringLiteral("1"), kBlack);
  platform::TextOut(p, 15, r.bottom - 5, QStringLiteral("-1"), kBlack);
  const int m = static_cast<int>(static_cast<float>(r.bottom) - step);
  platform::TextOut(p, 15, m - 5, QStringLiteral("0"), kBlack);
  Line(p, r.left - 6, m, r.left, m, kBlack);
  Line(p, r.left, m, r.right, m, kGrey, 1, Qt::DotLine);
  DrawPlotEdges(p);
  platform::TextOut(p, 50, 2,
                    platform::QFormat("Multiple. , Speed Input = %.0f Km/Hr",
                                      static_cast<double>(frame_.LiveSpeedInput)),
                    kRed);
  platform::TextOut(p, r.right - 70, 2, QStringLiteral("Speed Input [Km/Hr]"), kRed);
}

void CMsSpeedCrrView::DrawXAxis(QPainter& p) {
  const PlotArea& r = plot_;
  const float step = static_cast<float>(r.right - r.left) / 20.0f;
  Line(p, r.left, r.bottom + 10, r.left, r.bottom, kBlack);
  platform::TextOut(p, r.left - 3, r.bottom + 10, QStringLiteral("0"), kBlack);
  float x = static_cast<float>(r.left);
  for (int j = 1; j <= 19; ++j) {
    x += step;
    const int xi = static_cast<int>(x);
    Line(p, xi, r.bottom + 10, xi, r.bottom, kBlack);
    platform::TextOut(p, xi - 10, r.bottom + 10, platform::QFormat("%d", 10 * j), kBlack);
  }
  Line(p, r.right, r.bottom + 10, r.right, r.bottom, kBlack);
  platform::TextOut(p, r.right - 10, r.bottom + 10, QStringLiteral("200"), kBlack);
}

void CMsSpeedCrrView::DrawLiveMarker(QPainter& p) {
  const int x = LiveMarkerX(scale_, plot_, frame_.LiveSpeedInput);
  Line(p, x, plot_.top, x, plot_.bottom, kRed);
}

}  // namespace v9
