#include "v9/trim/CMsOxygenInView.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "v9/core/FrameModel.h"
#include "v9/pages/PendingEdit.h"
#include "v9/res/Resources.h"
#include "v9/trim/OxygenExchange.h"

namespace v9 {

using platform::RGB;

void OxygenGridWnd::paintEvent(QPaintEvent* event) {
  if (!PaintPage) {
    CTB6Wnd::paintEvent(event);
    return;
  }
  QPainter p(this);
  PaintPage(p);
}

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

void CMsOxygenInView::CommitPendingEdit() { CommitPendingCell(*Grid); }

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
  const int W = Grid->width(), H = Grid->height();
  if (GridCreated) frame_.OxygenDlgOpen = true;

  AfrDial.Caption = QStringLiteral("AFR ratio");
  AfrDial.ScaleStart = 10;
  AfrDial.ScaleEnd = 18.0f;
  AfrDial.Divisions = 8;
  AfrDial.LabelDivisor = 1.0f;
  AfrDial.Value = GridCreated ? frame_.LiveAfr : 0.0f;
  const OxygenPageLayout layout = LayOutOxygenPage(W, H);
  const QRect& d = layout.dial;
  AfrDial.Draw(p, d.left(), d.top(), d.right(), d.bottom());

  AfVoltBar.Caption = QStringLiteral("AF adc");
  AfVoltBar.Mode = 0;
  AfVoltBar.FullScale = 5.0;
  AfVoltBar.ScaleDivisor = 1.0;
  AfVoltBar.Colour = RGB(255, 0, 0);
  AfVoltBar.UnitKind = 1;
  AfVoltBar.Value = GridCreated ? frame_.LiveAfVolt : 0.0;
  const QRect& b = layout.bar;
  AfVoltBar.DrawBar(p, b.left(), b.top(), b.right(), b.bottom());

  const QRect& chart = layout.chart;
  common::oxygen::DrawOxygenChart(
      p, chart, OxygenChartPoints(frame_.OxygenSensorTable, chart.left(), chart.top(), chart.right(), chart.bottom()));
}

}  // namespace v9
