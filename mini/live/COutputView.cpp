#include "mini/live/COutputView.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "common/gauges/BarMeter.h"
#include "mini/core/FrameModel.h"
#include "mini/res/Resources.h"
#include "platform/Gdi.h"
#include "platform/widgets/Repaint.h"

namespace mini {

OutputLayout ComputeOutputLayout(int w, int h) {
  OutputLayout l;
  const int S = std::max(std::min(w, h), 0);
  const int bw = common::gauges::Trunc(S / 2.83);
  l.S = S;
  l.barWidth = bw;
  auto span = [S](int x, int width) { return QRect(x, 0, width, S); };
  int x = 0;
  l.rpm = span(x, S);
  x = S + 4;
  l.afr = span(x, S);
  x += S + 4;
  l.dividers[0] = x;
  x += 5;
  int bar = 0;
  for (int i = 0; i < 5; ++i) {
    l.bars[bar++] = span(x, bw);
    x += i < 4 ? bw + 2 : bw + 4;
  }
  l.dividers[1] = x;
  x += 5;
  l.bars[bar++] = span(x, bw);
  x += bw + 2;
  l.bars[bar++] = span(x, bw);
  x += bw + 4;
  l.dividers[2] = x;
  x += 5;
  l.bars[bar++] = span(x, bw);
  x += bw + 2;
  l.bars[bar++] = span(x, bw);
  x += bw + 4;
  l.dividers[3] = x;
  x += 5;
  l.status = span(x, bw);
  x += bw + 4;
  l.rowWidth = x;
  return l;
}

COutputView::COutputView(FrameModel& frame, QWidget* parent)
    : CLiveViewBase(parent), Frame(&frame), timers_([this](int id) { OnTimer(id); }) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  struct Bar {
    CInfoWnd* meter;
    const char* caption;
    double max;
    int unit;
    platform::COLORREF colour;
  };
  const Bar bars[] = {
      {&TpsBar, "TPS", 100, 4, platform::RGB(0, 0, 255)},
      {&MapBar, "MAP", 120, 0, platform::RGB(255, 255, 0)},
      {&EctBar, "ECT", 140, 3, platform::RGB(128, 64, 0)},
      {&IatBar, "IAT", 60, 3, platform::RGB(128, 64, 0)},
      {&BatteryBar, "Battery", 18, 1, platform::RGB(255, 0, 255)},
      {&IgnitionBar, "Ignition", 60, 2, platform::RGB(255, 0, 0)},
      {&InjectionBar, "Injection", 25, 5, platform::RGB(255, 0, 0)},
      {&VeBar, "VE", 100, 0, platform::RGB(255, 0, 0)},
      {&TableMeter, "Table", 300, 0, platform::RGB(128, 64, 0)},
  };
  for (const Bar& b : bars) {
    b.meter->Caption = QString::fromLatin1(b.caption);
    b.meter->FullScale = b.max;
    b.meter->UnitKind = b.unit;
    b.meter->Colour = b.colour;
    b.meter->ScaleDivisor = 1.0;
  }
  TableMeter.Mode = 1;
  TableMeter.Offset = 150;
  RpmGauge.Caption = QStringLiteral("RPM x1000");
  RpmGauge.Divisions = 15;
  RpmGauge.LabelDivisor = 1000;
  RpmGauge.ScaleStart = 0;
  RpmGauge.ScaleEnd = 15000;
  AfrGauge.Caption = QStringLiteral("AFR ratio");
  AfrGauge.Divisions = 8;
  AfrGauge.LabelDivisor = 1;
  AfrGauge.ScaleStart = 10;
  AfrGauge.ScaleEnd = 18;
  timers_.SetTimer(0, 1000);
}

void COutputView::OnTimer(int) { BlinkPhase = BlinkPhase == 0 ? 1 : 0; }

void COutputView::SetInstruments() {
  const FrameModel& f = *Frame;
  const bool on = LiveEnabled;
  auto value = [on](float v) { return on ? v : 0.0f; };
  const int status = f.EcuErrorCode;
  auto alarm = [&](int bit) { return on && (status & bit) ? BlinkPhase : 0; };
  RpmGauge.Value = value(f.LiveRpm);
  AfrGauge.Value = value(f.LiveAfr);
  AfrGauge.Alarm = alarm(16);
  TpsBar.Value = value(f.LiveTps);
  TpsBar.Alert = alarm(1);
  MapBar.Value = value(f.LiveMap);
  MapBar.Alert = alarm(2);
  EctBar.Value = value(f.LiveEct);
  EctBar.Alert = alarm(4);
  IatBar.Value = value(f.LiveIat);
  IatBar.Alert = alarm(8);
  BatteryBar.Value = value(f.LiveBattery);
  IgnitionBar.Value = value(f.LiveIgnition);
  IgnitionBar.Alert = alarm(32);
  InjectionBar.Value = value(f.LiveInjection);
  InjectionBar.Alert = alarm(64);
  VeBar.Value = value(f.LiveVe);
  TableMeter.Value = f.LiveTableValue;
  if (on) {
    StatusPanel.SelectedSet = f.MapSet;
    StatusPanel.StatusCode = f.EcuMapSetB;
    StatusPanel.ErrorFlag = f.EcuErrorFlag;
    StatusPanel.ErrorCode = f.EcuErrorCode;
  } else {
    StatusPanel.ErrorFlag = 0;
  }
}

namespace {

std::array<int, 4> Edges(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

std::vector<common::gauges::ShownState> COutputView::ShownStates(const OutputLayout& l) const {
  std::vector<common::gauges::ShownState> shown;
  shown.reserve(12);
  auto add = [&](const auto& instrument, const QRect& r) {
    const auto e = Edges(r);
    shown.push_back(instrument.Shown(e[0], e[1], e[2], e[3]));
  };
  add(RpmGauge, l.rpm);
  add(AfrGauge, l.afr);
  const CInfoWnd* bars[9] = {&TpsBar, &MapBar, &EctBar, &IatBar, &BatteryBar,
                             &IgnitionBar, &InjectionBar, &VeBar, &TableMeter};
  for (int i = 0; i < 9; ++i) add(*bars[i], l.bars[i]);
  add(StatusPanel, l.status);
  return shown;
}

void COutputView::DrawInstruments(QPainter& p) { DrawInstruments(p, QRegion(rect())); }

void COutputView::DrawInstruments(QPainter& p, const QRegion& region) {
  const OutputLayout l = ComputeOutputLayout(width(), height());
  SetInstruments();
  const std::vector<common::gauges::ShownState> shown = ShownStates(l);
  int index = 0;
  // Draws the next instrument when the paint reaches it, and notes what it
  // showed.
  auto draw = [&](auto& instrument, const QRect& r) {
    const int i = index++;
    if (!common::gauges::StripRepaint::Reaches(region, shown[i].area)) return;
    strip_.Painted(i, shown[i]);
    const auto e = Edges(r);
    instrument.Draw(p, e[0], e[1], e[2], e[3]);
  };
  draw(RpmGauge, l.rpm);
  draw(AfrGauge, l.afr);
  CInfoWnd* bars[9] = {&TpsBar, &MapBar, &EctBar, &IatBar, &BatteryBar,
                       &IgnitionBar, &InjectionBar, &VeBar, &TableMeter};
  for (int i = 0; i < 9; ++i) draw(*bars[i], l.bars[i]);
  draw(StatusPanel, l.status);
  for (int x : l.dividers) platform::DrawLine(p, x, 0, x, l.S, platform::RGB(128, 0, 255), 2);
  RowWidth = l.rowWidth;
  if (RowWidth != LastRowWidth) {
    LastRowWidth = RowWidth;
    PreferredWidth = RowWidth;
    // The form lays the view out once this paint is over.
    QMetaObject::invokeMethod(
        this, [this] { if (Relayout) Relayout(); }, Qt::QueuedConnection);
  }
}

QRegion COutputView::ChangedRegion() {
  SetInstruments();
  return strip_.Changed(ShownStates(ComputeOutputLayout(width(), height())));
}

void COutputView::RefreshLive() {
  platform::InvalidateChanged(*this, ChangedRegion());
}

void COutputView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), Qt::black);
  DrawInstruments(p, event->region());
}

void COutputView::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  for (int i = 0; i < 2; ++i) {
    const QPoint c = StatusPanel.MarkerCentre[i];
    if (QRect(c.x() - 18, c.y() - 18, 36, 36).contains(at)) {
      Dragging = 1;
      DragMarker = i;
      setCursor(Qt::PointingHandCursor);
    }
  }
  update();
}

void COutputView::mouseReleaseEvent(QMouseEvent*) {
  if (Dragging != 1) return;
  Dragging = 0;
  unsetCursor();
  update();
  // What is typed goes into the set it was typed for.
  Frame->CommitPendingEdit();
  Frame->MapSet = DragMarker;
  Frame->ShowCurrentPage();
}

void COutputView::contextMenuEvent(QContextMenuEvent* e) {
  setFocus();
  QMenu menu(this);
  for (const minires::MenuItem& item : minires::AfrMeterMenu()) {
    const int id = item.id;
    QAction* a = menu.addAction(item.text, this, [this, id] {
      if (SendCommand) SendCommand(id);
    });
    a->setCheckable(true);
    a->setChecked((id == minires::ID_AFR_INTERNAL) == (Frame->AfrMeterSource == 0));
  }
  menu.exec(e->globalPos());
}

void RegisterOutputView() {
  SetLiveViewFactory([](FrameModel& frame, QWidget* parent) -> CLiveViewBase* {
    return new COutputView(frame, parent);
  });
}

}  // namespace mini
