#pragma once
// The view of the oxygen-sensor setup both programs show: the
// characteristic grid of the 30 points over the whole view, painting the
// live AFR dial, the sensor-voltage bar and the chart of the frame's
// OxygenSensorTable under the table. Each program makes it with its frame,
// its grid window and its dial and bar, then sets the grid's counts and
// limits and adds its exchange.
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>

#include "common/oxygen/OxygenPage.h"

namespace common::oxygen {

template <class Frame, class GridWnd, class DialWnd, class BarWnd>
class OxygenSetupView : public QWidget {
 public:
  using PageGrid = PagePaintedGrid<GridWnd>;

  // The page as the grid window paints it: black, the characteristic, the
  // table over it.
  void OnDraw(QPainter& p) {
    p.fillRect(Grid->rect(), Qt::black);
    DrawCharacteristic(p);
    if (GridCreated) Grid->DrawTable(p, Grid->rect());
  }
  // The dial, the bar and the chart; once the grid exists the frame knows
  // the page is open and the live values are shown.
  void DrawCharacteristic(QPainter& p) {
    if (GridCreated) frame_.OxygenDlgOpen = true;
    const OxygenLive live = GridCreated ? OxygenLive{frame_.LiveAfr, frame_.LiveAfVolt} : OxygenLive{};
    DrawOxygenPage(p, Grid->width(), Grid->height(), AfrDial, AfVoltBar, live, frame_.OxygenSensorTable);
  }

  bool GridCreated = false;
  PageGrid* Grid = nullptr;
  DialWnd AfrDial;
  BarWnd AfVoltBar;

 protected:
  // The grid "Grid2009" over the view, shown and focused; `setUp` gives it
  // its counts, limits and caption before it is shown.
  template <class SetUp>
  OxygenSetupView(Frame& frame, QWidget* parent, SetUp&& setUp) : QWidget(parent), frame_(frame) {
    Grid = new PageGrid(this);
    Grid->setObjectName(QStringLiteral("Grid2009"));
    Grid->setGeometry(rect());
    setUp(*Grid);
    Grid->PaintPage = [this](QPainter& p) { OnDraw(p); };
    Grid->show();
    Grid->setFocus();
    GridCreated = true;
  }

  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (GridCreated) Grid->setGeometry(0, 0, event->size().width(), event->size().height());
  }

  Frame& frame_;
};

}  // namespace common::oxygen
