#pragma once
// The manual trim monitor: the ignition and injection trims that the ECU
// reports drawn as curves over engine speed with the live engine speed as
// a cursor, engine speed and the two live trims in value boxes, and the
// five trim settings on dials. It only displays.
#include <QWidget>

#include "v9/grids/CInfoValWnd.h"
#include "v9/live/CGuageMnWnd.h"
#include "v9/trim/ManualMonitorLayout.h"
#include "v9/trim/PopupFrameWnd.h"

namespace v9 {

class FrameModel;

class CUsManualView : public QWidget {
  Q_OBJECT
 public:
  explicit CUsManualView(FrameModel& frame, QWidget* parent = nullptr);

  void OnInitialUpdate();

  void DrawMonitor(QPainter& p);
  void DrawPanel(QPainter& p, const Edges& panel);
  void DrawTrimChart(QPainter& p, const Edges& chart);
  void DrawRpmGrid(QPainter& p, const Edges& chart);
  void DrawTrimGrid(QPainter& p, const Edges& chart);

  // 0 until the initial update; the value boxes show 0 until then.
  int Ready = 0;
  FrameModel* Frame = nullptr;
  // The curve points of the last paint, 9 of each used.
  QPoint IgnitionPoints[15] = {};
  QPoint InjectionPoints[15] = {};
  CInfoValWnd ValueBoxes[5];
  CGuageMnWnd Dials[8];

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FrameModel& frame_;
};

class CUsManualWnd : public PopupFrameWnd {
  Q_OBJECT
 public:
  CUsManualWnd(FrameModel& frame, QWidget* owner);
  // Creates the view (fixed size: the window cannot be resized).
  void CreateFrame();
  CUsManualView* MonitorView() const { return view_; }

 private:
  CUsManualView* view_ = nullptr;
};

}  // namespace v9
