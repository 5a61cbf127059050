#include "mini/trim/CSetupOxygenView.h"

#include <QPainter>
#include <QResizeEvent>

#include "mini/core/FrameModel.h"
#include "mini/trim/OxygenSetup.h"

namespace mini {

namespace {
constexpr int kGridId = 2009;
}

CSetupOxygenView::CSetupOxygenView(FrameModel& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
  Grid = new OxygenEditWnd(this);
  Grid->setObjectName(QStringLiteral("Grid%1").arg(kGridId));
  Grid->setGeometry(rect());
  if (parent) Grid->setFont(parent->font());
  Grid->ColumnCount = 30;
  Grid->Blocks[0].RowCount = 2;
  // One clamp range per row: volts 0..5, AFR 0..20.
  Grid->ClampMode = 2;
  for (int r = 0; r < 2; ++r) Grid->RowValueRange[r] = {0.0f, kOxygenRowMax[r] / 100.0f};
  Grid->PageCode = 1;
  Grid->Blocks[0].Cell(0, 0) = QStringLiteral("Point");
  Grid->PaintPage = [this](QPainter& p) { OnDraw(p); };
  Grid->show();
  Grid->setFocus();
  GridCreated = true;
}

void CSetupOxygenView::OnInitialUpdate() {
  MainFrame = &frame_;
  Grid->OwnerView = this;
  LoadTables();
}

void CSetupOxygenView::LoadTables() {
  LoadOxygenGrid(frame_.OxygenSensorTable, *Grid);
  frame_.RefreshPageViews();
}

void CSetupOxygenView::StoreTables() { StoreOxygenGrid(*Grid, frame_.OxygenSensorTable); }

void CSetupOxygenView::CommitSelection() {
  if (Grid->RangeSelected) Grid->CommitSelection(true);
  else Grid->CommitCell(true);
}

void CSetupOxygenView::Interpolate() {
  if (!InterpolateOxygenSelection(*Grid)) return;
  Grid->update();
  StoreTables();
}

void CSetupOxygenView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (GridCreated) Grid->setGeometry(0, 0, event->size().width(), event->size().height());
}

void CSetupOxygenView::OnDraw(QPainter& p) {
  p.fillRect(Grid->rect(), Qt::black);
  DrawCharacteristic(p);
  if (GridCreated) Grid->DrawTable(p, Grid->rect());
}

void CSetupOxygenView::DrawCharacteristic(QPainter& p) {
  if (GridCreated) frame_.OxygenDlgOpen = 1;
  const common::oxygen::OxygenLive live =
      GridCreated ? common::oxygen::OxygenLive{frame_.LiveAfr, frame_.LiveAfVolt} : common::oxygen::OxygenLive{};
  common::oxygen::DrawOxygenPage(p, Grid->width(), Grid->height(), AfrGauge, AfVoltBar, live,
                                 frame_.OxygenSensorTable);
}

void CSetupOxygenView::Repaint() {
  if (Grid) Grid->update();
}

}  // namespace mini
