/*
 * Paints a read-only monitor of the manual trims and wraps it in a fixed-size popup window. Each
 * paint starts from the frame's current values: paintEvent fills the background, then DrawMonitor
 * lays out the areas for the current size and draws the panel, the trim chart, three value boxes
 * and five dials. The chart draws its rpm and trim grids first and puts the curves and the live
 * cursor over them. The view writes nothing to the frame, and a new value shows at the next
 * repaint.
 */
#include "v9/trim/CUsManualView.h"

#include <QPainter>

#include "common/curves/CurvePens.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"

namespace v9 {

using common::curves::DrawLine;
using common::curves::kBlack;
using common::curves::kBlue;
using common::curves::kGrey;
using common::curves::kRed;
using platform::COLORREF;
using platform::RGB;

namespace {

constexpr COLORREF kYellow = RGB(255, 255, 0);

QFont CaptionFont(int height) { return platform::MakeFont(QStringLiteral("Cordia New"), height, 700); }

}  // namespace

CUsManualView::CUsManualView(FrameModel& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
  // Qt no longer clears the widget before a paint, so paintEvent has to cover the whole area
  // itself, which its first fillRect does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CUsManualView::OnInitialUpdate() {
  Frame = &frame_;
  Ready = 1;
}

void CUsManualView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), platform::ToQColor(RGB(255, 128, 0)));
  DrawMonitor(p);
}

void CUsManualView::DrawMonitor(QPainter& p) {
  const ManualMonitorLayout m = LayOutManualMonitor(width(), height());
  DrawPanel(p, m.panel);
  DrawTrimChart(p, m.chart);

  struct BoxSpec {
    const char* text;
    double fullScale;
    int twoDecimals;
    COLORREF colour;
    double value;
  };
  // Before the initial update the boxes show 0 instead of live values; the dials and curves do not
  // wait for it.
  const bool ready = Ready != 0;
  const BoxSpec boxes[3] = {
      {"Rpm", 13000, 0, kBlack, ready ? frame_.LiveRpm : 0.0},
      {"Ignition deg.", 60, 1, kRed, ready ? frame_.LiveManualTrim[0] : 0.0},
      {"Injector [%].", 20, 1, kBlue, ready ? frame_.LiveManualTrim[1] : 0.0},
  };
  p.setPen(Qt::white);
  for (int k = 0; k < 3; ++k) {
    CInfoValWnd& box = ValueBoxes[k];
    box.Text = QString::fromUtf8(boxes[k].text);
    box.FullScale = boxes[k].fullScale;
    box.TwoDecimals = boxes[k].twoDecimals;
    box.ScaleDivisor = 1.0;
    box.Colour = boxes[k].colour;
    box.Value = boxes[k].value;
    const Edges& e = m.boxes[k];
    p.setPen(Qt::white);
    box.Draw(p, e.left, e.top, e.right, e.bottom);
  }

  const auto& ign = frame_.ManualTrimPoints[0];
  const auto& inj = frame_.ManualTrimPoints[1];
  // Ignition at 5500 and 9000 rpm, injection at 2000, 5500 and 9000 rpm.
  const float values[5] = {ign[2].value, ign[3].value, inj[1].value, inj[2].value, inj[3].value};
  for (int k = 0; k < 5; ++k) {
    CGuageMnWnd& dial = Dials[k];
    const bool ignition = k < 2;
    // Ignition: red face, -5..5 in ten steps; injection: blue face,
    // -30..30 in six steps of ten.
    dial.FaceFlag1 = ignition ? 0 : 1;
    // Divisions times LabelStep gives Span: 10 x 1 = 10 for ignition and 6 x 10 = 60 for
    // injection. Keep the three in step when changing a scale.
    dial.Divisions = ignition ? 10 : 6;
    dial.LabelStep = ignition ? 1.0f : 10.0f;
    dial.ScaleStart = ignition ? -5.0f : -3.0f;
    dial.Span = ignition ? 10.0f : 60.0f;
    dial.OffsetMode = ignition ? 0 : 3;
    dial.Value = values[k];
    const Edges& e = m.dials[k];
    dial.Draw(p, e.left, e.top, e.right, e.bottom);
  }
}

void CUsManualView::DrawPanel(QPainter& p, const Edges& e) {
  platform::DrawRectangle(p, e.left, e.top, e.right, e.bottom, RGB(255, 255, 255),
                          RGB(255, 255, 255));
}

void CUsManualView::DrawTrimChart(QPainter& p, const Edges& c) {
  p.save();
  DrawRpmGrid(p, c);
  DrawTrimGrid(p, c);
  // Both curves go through the same mapping, so ignition degrees and injection percent share one
  // vertical scale.
  for (int k = 0; k < 9; ++k) {
    const TrimPoint& ig = frame_.ManualTrimPoints[0][k];
    const TrimPoint& in = frame_.ManualTrimPoints[1][k];
    IgnitionPoints[k] = ManualChartPoint(ig.rpm, ig.value, c);
    InjectionPoints[k] = ManualChartPoint(in.rpm, in.value, c);
  }
  auto drawCurve = [&p](const QPoint* points, COLORREF colour) {
    p.setPen(QPen(platform::ToQColor(colour), 2));
    p.drawPolyline(points, 9);
    // The squares mark points 1 to 3, the ones the dials take their values from; point 1 of
    // ignition has a square but no dial.
    for (int k = 1; k <= 3; ++k)
      platform::FillRect(p, points[k].x() - 4, points[k].y() - 4, points[k].x() + 4,
                         points[k].y() + 4, colour);
  };
  drawCurve(IgnitionPoints, kRed);
  drawCurve(InjectionPoints, kBlue);
  if (frame_.LiveValid) {
    const int x = ManualCursorX(frame_.LiveRpm, c);
    DrawLine(p, x, c.top, x, c.bottom, kRed);
  }
  p.setFont(CaptionFont(16));
  // These captions sit at fixed pixel positions, not relative to the chart, which relies on the
  // window keeping its size.
  platform::TextOut(p, 125, 410, QStringLiteral("------------------ Ignition ------------------"), kYellow);
  platform::TextOut(p, 130, 435, QStringLiteral("5,500 rpm"), kYellow);
  platform::TextOut(p, 255, 435, QStringLiteral("9,000 rpm"), kYellow);
  platform::TextOut(p, 355, 410,
                    QStringLiteral("--------------------------------- Injection ---------------------------------"),
                    kBlue);
  platform::TextOut(p, 360, 435, QStringLiteral("<= 2,000 rpm"), kBlue);
  platform::TextOut(p, 495, 435, QStringLiteral("5,500 rpm"), kBlue);
  platform::TextOut(p, 615, 435, QStringLiteral("9,000 rpm"), kBlue);
  p.restore();
}

void CUsManualView::DrawRpmGrid(QPainter& p, const Edges& c) {
  p.save();
  p.setFont(CaptionFont(13));
  // Thirteen lines bound twelve gaps of 1000 rpm. With a chart 600 pixels wide the step is 50, so
  // the 9000 line, i = 9, lands 400 pixels from the left edge.
  const float step = static_cast<float>(c.right - c.left) / 12.0f;
  float x = static_cast<float>(c.left);
  for (int i = 1; i <= 13; ++i) {
    const int xi = static_cast<int>(x);
    platform::TextOut(p, xi - 15, c.bottom + 10, platform::QFormat("%d", i * 1000), kBlack);
    // Solid lines pick out 1000, 2000 and 9000 rpm, and the extra one half a step after i = 5
    // marks 5500, so the speeds of the dials stand out from the dotted grid.
    const bool solid = i == 1 || i == 2 || i == 9;
    if (solid)
      DrawLine(p, xi, c.top, xi, c.bottom + 10, kBlack);
    else
      DrawLine(p, xi, c.top, xi, c.bottom + 10, kGrey, 1, Qt::DotLine);
    if (i == 5) {
      const int half = static_cast<int>(x + step / 2);
      DrawLine(p, half, c.top, half, c.bottom + 10, kBlack);
    }
    x += step;
  }
  p.restore();
}

void CUsManualView::DrawTrimGrid(QPainter& p, const Edges& c) {
  p.save();
  p.setFont(CaptionFont(13));
  // One step per unit of trim, counted up from the bottom: level 0 is -30, level 30 is 0 and level
  // 60 is 30. The position stays in float and is cut to whole pixels just for drawing, so the cuts
  // do not add up.
  const float step = static_cast<float>(c.bottom - c.top) / 60.0f;
  float y = static_cast<float>(c.bottom);
  int value = -30;
  for (int level = 0; level <= 60; ++level, ++value) {
    const int yi = static_cast<int>(y);
    if (level % 10 == 0) {
      platform::TextOut(p, c.left - 30, yi - 5, platform::QFormat("%d", value), kBlack);
      DrawLine(p, c.left - 15, yi, c.left, yi, kBlack);
      if (value == 0)
        DrawLine(p, c.left, yi, c.right, yi, kBlack);
      else
        DrawLine(p, c.left, yi, c.right, yi, kGrey, 1, Qt::DotLine);
    } else {
      DrawLine(p, c.left - 5, yi, c.left, yi, kBlack);
    }
    y -= step;
  }
  platform::TextOut(p, 12, c.top - 28, QStringLiteral("Ignition +- 5 deg, Injection Multiple +- 30 %"), kRed);
  p.restore();
}

// ---------------------------------------------------------------------------

CUsManualWnd::CUsManualWnd(FrameModel& frame, QWidget* owner)
    : PopupFrameWnd(frame, frame.ManualWndOpen, owner) {}

void CUsManualWnd::CreateFrame() {
  // The view must exist before the base class can take it as content, and the fixed size comes
  // last, over any size set before.
  view_ = new CUsManualView(Frame, this);
  PopupFrameWnd::CreateFrame(QStringLiteral("Manual mornitor page view..."), view_);
  view_->OnInitialUpdate();
  setFixedSize(kManualClientWidth, kManualClientHeight);
}

}  // namespace v9
