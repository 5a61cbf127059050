#pragma once
// The view of a curve editor: the 16 points of one curve of the frame's
// image drawn as a line over a plot with axes and grid, dragged with the
// mouse, and the live operating point over it. The pulse-width and the
// speed-correction editors differ in their scales, texts and live marker.
#include <QWidget>

#include "v9/trim/CurveEditing.h"

namespace v9 {

class FrameModel;

class CurveEditorView : public QWidget {
  Q_OBJECT
 public:
  CurveEditorView(FrameModel& frame, CurveArea& curve, const CurveScale& scale,
                  QWidget* parent = nullptr);

  // Binds the view to the frame (the window calls it after creating it).
  void OnInitialUpdate();

  // Mouse handlers in client pixels.
  void OnLButtonDown(int x, int y);
  void OnMouseMove(int x, int y);
  void OnLButtonUp(int x, int y);

  // The plot area and the points' pixels of the last paint.
  const PlotArea& Plot() const { return plot_; }
  const PixelPoint& PointPixel(int i) const { return pointPixels_[i]; }
  // Works out the plot area and the point pixels for the current size, as
  // a paint does.
  void Layout();

  bool Dragging = false;
  int DragIndex = 0;
  FrameModel* Frame = nullptr;
  const int PointCount = kCurvePoints;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  void DrawArrowHead(QPainter& p);
  virtual void DrawYAxis(QPainter& p) = 0;
  virtual void DrawXAxis(QPainter& p) = 0;
  void DrawCurve(QPainter& p);
  virtual void DrawLiveMarker(QPainter& p) = 0;
  // The plot's dotted red top and right edges.
  void DrawPlotEdges(QPainter& p);

  FrameModel& frame_;
  CurveArea& curve_;
  const CurveScale scale_;
  PlotArea plot_;
  PixelPoint pointPixels_[kCurvePoints];
};

// The ignition pulse-width curve: 600..16000 rpm by 0..15 ms, with a
// cross-hair and value box at the live rpm and pulse width.
class CMsIgnPwView : public CurveEditorView {
  Q_OBJECT
 public:
  CMsIgnPwView(FrameModel& frame, QWidget* parent = nullptr);
  // The live rpm the frame last gave the view.
  float LiveRpmMarker = 0;

 protected:
  void DrawYAxis(QPainter& p) override;
  void DrawXAxis(QPainter& p) override;
  void DrawLiveMarker(QPainter& p) override;
};

// The speed-correction curve: 0..200 km/h by 0..200 (shown as -1..1), with
// a vertical line at the live speed input.
class CMsSpeedCrrView : public CurveEditorView {
  Q_OBJECT
 public:
  CMsSpeedCrrView(FrameModel& frame, QWidget* parent = nullptr);

 protected:
  void DrawYAxis(QPainter& p) override;
  void DrawXAxis(QPainter& p) override;
  void DrawLiveMarker(QPainter& p) override;
};

}  // namespace v9
