#pragma once
// The view of the oxygen-sensor setup: the characteristic grid of the 30
// points over its top, the live AFR dial, the sensor-voltage bar and the
// chart of the characteristic (AFR across, voltage up) below it. It edits
// the frame's OxygenSensorTable through LoadTables and StoreTables.
#include "common/exchange/BoundGridPage.h"
#include "common/oxygen/OxygenSetupView.h"
#include "mini/app/PageInterface.h"
#include "mini/core/FrameModel.h"
#include "mini/grids/CTableEditWnd.h"
#include "mini/live/CGaugeWnd.h"
#include "mini/live/CInfoWnd.h"

namespace mini {

// The grid window of the view: it covers the whole view and lets the view
// paint the dial, the bar and the chart under the table.
using OxygenEditWnd = common::oxygen::PagePaintedGrid<CTableEditWnd>;

// Its first update makes it the grid's owner and loads the table.
class CSetupOxygenView
    : public common::exchange::BoundGridPage<
          common::oxygen::OxygenSetupView<FrameModel, CTableEditWnd, CGaugeAFrWnd, CInfoWnd>>,
      public PageView {
  Q_OBJECT
 public:
  explicit CSetupOxygenView(FrameModel& frame, QWidget* parent = nullptr);

  void LoadTables() override;
  // The table again after a read of its page: a selected range stays.
  void ReloadTables() override;
  void StoreTables() override;
  // Settles a value being typed (clamped to its row) into the table; the
  // range is dropped.
  void CommitSelection() override;
  // The same, keeping the range (before a read of the page).
  void CommitPendingEdit() override;
  void Repaint() override;
  // Fills the selected run of points; without a range nothing happens.
  void Interpolate();

  FrameModel* MainFrame = nullptr;
};

}  // namespace mini
