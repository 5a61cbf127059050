/*
 * Connects the oxygen-sensor grid to the frame's OxygenSensorTable. The constructor sets the
 * grid's size and limits, LoadTables and StoreTables copy the table in and out and then refresh
 * the page views, and Interpolate changes the grid first and stores it afterwards.
 */
#include "v9/trim/CMsOxygenInView.h"

#include "v9/core/FrameModel.h"
#include "v9/core/ValueRanges.h"
#include "v9/pages/PageExchange.h"
#include "v9/res/Resources.h"
#include "v9/trim/OxygenExchange.h"

namespace v9 {

CMsOxygenInView::CMsOxygenInView(FrameModel& frame, QWidget* parent)
    : BoundGridPage(frame, parent, [](OxygenGridWnd& grid) {
        grid.ColumnCount = 30;
        grid.RowCount = 2;
        // Each data row its own limits.
        const TableRanges& rows = RangesOf(&ParameterImage::OxygenSensorTable);
        for (int r = 0; r < 2; ++r) grid.RowLimits[r] = ShownLimits(rows.Row(r));
        grid.Cell(0, 0) = QStringLiteral("Point");
      }) {
  BindGridBy([this] {
    Frame = &frame_;
    Grid->AttachMainFrame(frame_);
  });
}

void CMsOxygenInView::LoadTables() {
  LoadOxygenGrid(frame_.OxygenSensorTable, *Grid);
  frame_.RefreshPageViews();
}

void CMsOxygenInView::StoreTables() {
  StoreOxygenGrid(*Grid, frame_.OxygenSensorTable);
  frame_.RefreshPageViews();
}

void CMsOxygenInView::CommitPendingEdit() { Grid->CommitPendingEdit(); }

bool CMsOxygenInView::OnCommand(int commandId) {
  if (commandId != v9res::ID_INTERPOLATE) return false;
  OnInterpolate();
  return true;
}

void CMsOxygenInView::OnInterpolate() {
  // False means that nothing was filled; leaving here avoids a repaint and a store of unchanged
  // data.
  if (!InterpolateOxygenSelection(*Grid)) return;
  Grid->update();
  StoreTables();
}

}  // namespace v9
