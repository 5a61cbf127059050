#pragma once
// The oxygen-sensor characteristic page: the two-row grid of the 30 points
// (sensor voltage and AFR), the characteristic drawn as a curve, a dial of
// the live AFR and a bar of the live sensor voltage. It edits the frame's
// OxygenSensorTable through LoadTables and StoreTables.
#include "common/exchange/BoundGridPage.h"
#include "common/oxygen/OxygenSetupView.h"
#include "v9/app/PageInterface.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/CTB6Wnd.h"
#include "v9/live/CInfoMeterWnd.h"
#include "v9/live/DialGauges.h"

namespace v9 {

// The grid window of the page: it covers the whole view and lets the view
// paint the page under the table.
using OxygenGridWnd = common::oxygen::PagePaintedGrid<CTB6Wnd>;

// Its first update binds the grid to the frame and loads the table.
class CMsOxygenInView
    : public common::exchange::BoundGridPage<
          common::oxygen::OxygenSetupView<FrameModel, CTB6Wnd, CGaugeAfrWnd, CInfoMeterWnd>>,
      public PageView {
  Q_OBJECT
 public:
  explicit CMsOxygenInView(FrameModel& frame, QWidget* parent = nullptr);

  void LoadTables() override;
  void StoreTables() override;
  void CommitPendingEdit() override;
  QWidget* ViewWidget() override { return Grid; }
  bool OnCommand(int commandId) override;
  // Fills the selected run of points; without a range nothing happens.
  void OnInterpolate();

  FrameModel* Frame = nullptr;
};

}  // namespace v9
