#pragma once
// The view of a curve editor: the points of one curve drawn as a line over
// a plot with axes and grid, dragged with the mouse, and the live operating
// point over it. An editor supplies the curve (PointAt, SetPoint), whether
// the live values are current and its scales; the engine-speed editors
// (600 .. 16000 rpm with a cross-hair and a value box) share RpmCurveView.
#include <QString>
#include <QWidget>

#include "common/curves/CurveGeometry.h"

namespace common::curves {

class CurveView : public QWidget {
  Q_OBJECT
 public:
  CurveView(const CurveScale& scale, int pointCount, QWidget* parent = nullptr);

  // Mouse handlers in client pixels.
  void OnLButtonDown(int x, int y);
  void OnMouseMove(int x, int y);
  void OnLButtonUp(int x, int y);

  // The plot area and the points' pixels of the last paint.
  const PlotArea& Plot() const { return plot_; }
  const PixelPoint& PointPixel(int i) const;
  // Works out the plot area and the point pixels for the current size, as
  // a paint does.
  void Layout();

  bool Dragging = false;
  int DragIndex = 0;
  const int PointCount;

 protected:
  virtual Point PointAt(int i) const = 0;
  virtual void SetPoint(int i, const Point& p) = 0;
  // The live marker is drawn only while this holds.
  virtual bool LiveShown() const = 0;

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

  static void Line(QPainter& p, int x1, int y1, int x2, int y2, unsigned colour, int width = 1,
                   Qt::PenStyle style = Qt::SolidLine);

  const CurveScale scale_;
  PlotArea plot_;
  PixelPoint pointPixels_[kMaxPoints];
};

// How an engine-speed editor labels its value scale and shows its live
// value.
struct RpmCurveLook {
  // The value scale: `divisions` steps labelled "%d" from firstLabel by
  // labelStep, the top labelled "%.0f" of firstLabel + divisions x step.
  int divisions;
  int firstLabel;
  int labelStep;
  // The red title of the value scale and its x.
  const char* valueTitle;
  int valueTitleX;
  // The decimals of the live value box's text, which shows the live value
  // plus the scale's LabelOffset.
  int liveDecimals;
};

// A curve over 600 .. 16000 rpm: value scale and rpm scale with ticks,
// grid lines and labels, and the live cross-hair with its value box.
class RpmCurveView : public CurveView {
  Q_OBJECT
 public:
  RpmCurveView(const CurveScale& scale, const RpmCurveLook& look, QWidget* parent = nullptr);

 protected:
  // The live speed and value the cross-hair stands at.
  virtual float LiveX() const = 0;
  virtual float LiveValue() const = 0;

  void DrawYAxis(QPainter& p) override;
  void DrawXAxis(QPainter& p) override;
  void DrawLiveMarker(QPainter& p) override;

  const RpmCurveLook look_;
};

}  // namespace common::curves
