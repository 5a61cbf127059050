/*
 * Shapes the two-row oxygen grid and moves its texts to and from the frame's OxygenSensorTable.
 * The constructor sets the grid's size and limits first, then BindGridBy supplies the step that
 * links grid, view and frame. Loads, stores and Interpolate all work on that one grid and table.
 */
#include "mini/trim/CSetupOxygenView.h"

#include "mini/core/FrameModel.h"
#include "mini/trim/OxygenSetup.h"

namespace mini {

CSetupOxygenView::CSetupOxygenView(FrameModel& frame, QWidget* parent)
    : BoundGridPage(frame, parent, [parent](OxygenEditWnd& grid) {
        if (parent) grid.setFont(parent->font());
        grid.ColumnCount = 30;
        grid.Blocks[0].RowCount = 2;
        // One clamp range per row: volts 0..5, AFR 0..20.
        grid.ClampMode = 2;
        // The row maxima are held in hundredths while the clamp takes shown units, so a maximum of
        // 500 gives the range 0 to 5.0.
        for (int r = 0; r < 2; ++r) grid.RowValueRange[r] = {0.0f, kOxygenRowMax[r] / 100.0f};
        grid.PageCode = 1;
        grid.Blocks[0].Cell(0, 0) = QStringLiteral("Point");
      }) {
  BindGridBy([this] {
    MainFrame = &frame_;
    Grid->OwnerView = this;
  });
}

void CSetupOxygenView::LoadTables() {
  LoadOxygenGrid(frame_.OxygenSensorTable, *Grid);
  frame_.RefreshPageViews();
}

void CSetupOxygenView::ReloadTables() {
  Grid->ReloadKeepingRange([this] { LoadTables(); });
  Repaint();
}

void CSetupOxygenView::StoreTables() { StoreOxygenGrid(*Grid, frame_.OxygenSensorTable); }

void CSetupOxygenView::CommitSelection() {
  if (Grid->RangeSelected) Grid->CommitSelection(true);
  else Grid->CommitCell(true);
}

void CSetupOxygenView::CommitPendingEdit() { Grid->CommitPendingEdit(); }

void CSetupOxygenView::Interpolate() {
  // False means no range was selected, so the table is not rewritten.
  if (!InterpolateOxygenSelection(*Grid)) return;
  Grid->update();
  StoreTables();
}

void CSetupOxygenView::Repaint() {
  if (Grid) Grid->update();
}

}  // namespace mini
