/*
 * Connects the shared curve views to curves in the frame and draws the speed curve's own axes and
 * live marker. The views keep references, so point edits land directly in the frame's arrays and
 * the frame must outlive them. The pulse-width view only supplies live values and a look, leaving
 * its drawing to the shared rpm view.
 */
#include "v9/trim/CurveEditorView.h"

#include <QPainter>

#include "common/curves/CurvePens.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"

namespace v9 {

using common::curves::kBlack;
using common::curves::kGrey;
using common::curves::kRed;

namespace {

constexpr common::curves::RpmCurveLook kIgnPwLook{15, 0, 1, "Pulse Width [ms]", 50, 2};

}  // namespace

// Defined here because the header only forward-declares FrameModel.
bool CurveEditorView::LiveOn() const { return frame_.LiveValid; }

// ---------------------------------------------------------------------------

CMsIgnPwView::CMsIgnPwView(FrameModel& frame, QWidget* parent)
    : common::curves::RpmCurveView(kIgnPwScale, kIgnPwLook, parent), CurveEditorView(frame, frame.IgnPwCurve) {}

float CMsIgnPwView::LiveX() const { return frame_.LiveRpm; }
float CMsIgnPwView::LiveValue() const { return frame_.LiveIgnitionPw; }

// ---------------------------------------------------------------------------

CMsSpeedCrrView::CMsSpeedCrrView(FrameModel& frame, QWidget* parent)
    : common::curves::CurveView(kSpeedCorrScale, kCurvePoints, parent),
      CurveEditorView(frame, frame.SpeedCorrCurve) {}

void CMsSpeedCrrView::DrawYAxis(QPainter& p) {
  const PlotArea& r = plot_;
  const float step = static_cast<float>(r.bottom - r.top) / 2.0f;
  Line(p, r.left - 9, r.top, r.left, r.top, kBlack);
  platform::TextOut(p, 15, r.top - 6, QStringLiteral("1"), kBlack);
  platform::TextOut(p, 15, r.bottom - 5, QStringLiteral("-1"), kBlack);
  // The middle, where the stored value 100 is labelled 0. The cut to whole pixels comes last: with
  // top 20 and bottom 221 the step is 100.5 and m is 120.
  const int m = static_cast<int>(static_cast<float>(r.bottom) - step);
  platform::TextOut(p, 15, m - 5, QStringLiteral("0"), kBlack);
  Line(p, r.left - 6, m, r.left, m, kBlack);
  Line(p, r.left, m, r.right, m, kGrey, 1, Qt::DotLine);
  // Drawn after the dotted middle line, so the edges lie over its ends.
  DrawPlotEdges(p);
  platform::TextOut(p, 50, 2,
                    platform::QFormat("Multiple. , Speed Input = %.0f Km/Hr",
                                      static_cast<double>(frame_.LiveSpeedInput)),
                    kRed);
  platform::TextOut(p, r.right - 70, 2, QStringLiteral("Speed Input [Km/Hr]"), kRed);
}

void CMsSpeedCrrView::DrawXAxis(QPainter& p) {
  const PlotArea& r = plot_;
  // Twenty steps of 10 km/h. The position is summed as a float and cut only for drawing, so the
  // lost fractions do not add up: a width of 610 gives steps of 30.5 and ticks 30, 61 and 91
  // pixels from the left.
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
  // The last tick uses the edge itself, not the running sum, so it meets the plot's corner
  // exactly.
  Line(p, r.right, r.bottom + 10, r.right, r.bottom, kBlack);
  platform::TextOut(p, r.right - 10, r.bottom + 10, QStringLiteral("200"), kBlack);
}

void CMsSpeedCrrView::DrawLiveMarker(QPainter& p) {
  const int x = common::curves::LiveMarkerX(scale_, plot_, frame_.LiveSpeedInput);
  Line(p, x, plot_.top, x, plot_.bottom, kRed);
}

}  // namespace v9
