#pragma once
// The view of the oxygen-sensor setup: the characteristic grid of the 30
// points over its top, the live AFR dial, the sensor-voltage bar and the
// chart of the characteristic (AFR across, voltage up) below it. It edits
// the frame's OxygenSensorTable through LoadTables and StoreTables.
#include "common/oxygen/OxygenPage.h"
#include "mini/app/PageInterface.h"
#include "mini/grids/CTableEditWnd.h"
#include "mini/live/CGaugeWnd.h"
#include "mini/live/CInfoWnd.h"

namespace mini {

class FrameModel;

// The grid window of the view: it covers the whole view and lets the view
// paint the dial, the bar and the chart under the table.
using OxygenEditWnd = common::oxygen::PagePaintedGrid<CTableEditWnd>;

class CSetupOxygenView : public QWidget, public PageView {
  Q_OBJECT
 public:
  explicit CSetupOxygenView(FrameModel& frame, QWidget* parent = nullptr);

  void OnInitialUpdate();
  void LoadTables() override;
  void StoreTables() override;
  // Settles a value being typed (clamped to its row) into the table.
  void CommitSelection() override;
  QWidget* ViewWidget() override { return Grid; }
  void Repaint() override;
  // Fills the selected run of points; without a range nothing happens.
  void Interpolate();

  void OnDraw(QPainter& p);
  void DrawCharacteristic(QPainter& p);

  bool GridCreated = false;
  FrameModel* MainFrame = nullptr;
  OxygenEditWnd* Grid = nullptr;
  CGaugeAFrWnd AfrGauge;
  CInfoWnd AfVoltBar;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  FrameModel& frame_;
};

}  // namespace mini
