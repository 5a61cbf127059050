#include "mini/trim/CSetupOxygenView.h"

#include <QPainter>
#include <QResizeEvent>

#include "mini/core/FrameModel.h"
#include "mini/trim/OxygenSetup.h"
#include "platform/Gdi.h"

namespace mini {

using platform::RGB;

namespace {
constexpr int kGridId = 2009;
}

void OxygenEditWnd::paintEvent(QPaintEvent* event) {
  if (!PaintPage) {
    CTableEditWnd::paintEvent(event);
    return;
  }
  QPainter p(this);
  PaintPage(p);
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
  const int W = Grid->width(), H = Grid->height();
  if (GridCreated) frame_.OxygenDlgOpen = 1;
  const common::oxygen::OxygenPageLayout layout = common::oxygen::LayOutOxygenPage(W, H);

  AfrGauge.Caption = QStringLiteral("AFR ratio");
  AfrGauge.ScaleStart = 10;
  AfrGauge.Divisions = 8;
  AfrGauge.ScaleEnd = 18;
  AfrGauge.LabelDivisor = 1;
  AfrGauge.Value = GridCreated ? frame_.LiveAfr : 0.0f;
  const QRect& d = layout.dial;
  AfrGauge.Draw(p, d.left(), d.top(), d.right(), d.bottom());

  AfVoltBar.Mode = 0;
  AfVoltBar.UnitKind = 1;
  AfVoltBar.Caption = QStringLiteral("AF adc");
  AfVoltBar.FullScale = 5.0;
  AfVoltBar.ScaleDivisor = 1.0;
  AfVoltBar.Colour = RGB(255, 0, 0);
  AfVoltBar.Value = GridCreated ? frame_.LiveAfVolt : 0.0;
  const QRect& b = layout.bar;
  AfVoltBar.Draw(p, b.left(), b.top(), b.right(), b.bottom());

  const QRect& chart = layout.chart;
  common::oxygen::DrawOxygenChart(
      p, chart, OxygenChartPoints(frame_.OxygenSensorTable, chart.left(), chart.top(), chart.right(), chart.bottom()));
}

void CSetupOxygenView::Repaint() {
  if (Grid) Grid->update();
}

}  // namespace mini
