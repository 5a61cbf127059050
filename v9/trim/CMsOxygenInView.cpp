#include "v9/trim/CMsOxygenInView.h"

#include <QPainter>
#include <QResizeEvent>

#include "v9/core/FrameModel.h"
#include "v9/res/Resources.h"
#include "v9/trim/OxygenExchange.h"

namespace v9 {

CMsOxygenInView::CMsOxygenInView(FrameModel& frame, QWidget* parent)
    : QWidget(parent), frame_(frame) {
  Grid = new OxygenGridWnd(this);
  Grid->setObjectName(QStringLiteral("Grid2009"));
  Grid->setGeometry(rect());
  Grid->ColumnCount = 30;
  Grid->RowCount = 2;
  // Each data row its own limits.
  Grid->RowLimits[0] = {0.0f, 5.0f};
  Grid->RowLimits[1] = {0.0f, 30.0f};
  Grid->Cell(0, 0) = QStringLiteral("Point");
  Grid->PaintPage = [this](QPainter& p) { OnDraw(p); };
  Grid->show();
  Grid->setFocus();
  GridCreated = true;
}

void CMsOxygenInView::OnInitialUpdate() {
  Frame = &frame_;
  Grid->AttachMainFrame(frame_);
  LoadTables();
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
  if (!InterpolateOxygenSelection(*Grid)) return;
  Grid->update();
  StoreTables();
}

void CMsOxygenInView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (GridCreated) Grid->setGeometry(0, 0, event->size().width(), event->size().height());
}

void CMsOxygenInView::OnDraw(QPainter& p) {
  p.fillRect(Grid->rect(), Qt::black);
  DrawCharacteristic(p);
  if (GridCreated) Grid->DrawTable(p, Grid->rect());
}

void CMsOxygenInView::DrawCharacteristic(QPainter& p) {
  if (GridCreated) frame_.OxygenDlgOpen = true;
  const common::oxygen::OxygenLive live =
      GridCreated ? common::oxygen::OxygenLive{frame_.LiveAfr, frame_.LiveAfVolt} : common::oxygen::OxygenLive{};
  common::oxygen::DrawOxygenPage(p, Grid->width(), Grid->height(), AfrDial, AfVoltBar, live,
                                 frame_.OxygenSensorTable);
}

}  // namespace v9
